#pragma once
// Starting the platform inside a running QApplication, or the QGuiApplication of a Qt Quick
// program: the user's locale into FormatSettings, the desktop palette into the system colour
// table (again whenever the application's palette changes, and then every shown control is
// repainted), MessageBeep to the desktop bell, and the paint pump on Qt's event loop.
//
// Once per application: a second call for the same application does nothing, so the
// application object and every widget or item that needs the platform may call it. An
// application made after an earlier one ended is started afresh. This is part of the platform's
// documented global state, like the colour table and FormatSettings themselves.

namespace vcl {

// Returns false, and does nothing, when no GUI application (QGuiApplication or QApplication) is
// running.
bool StartPlatform();
// Takes the paint pump and the palette watch off and gives MessageBeep its previous sink back.
// Does nothing when the platform is not started.
void StopPlatform();

} // namespace vcl
