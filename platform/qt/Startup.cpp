#include "platform/qt/Startup.h"

#include "platform/components/Beep.h"
#include "platform/glyphs/Glyphs.h"
#include "platform/qt/GraphicHost.h"
#include "platform/qt/Palette.h"
#include "platform/qt/SurfaceView.h"
#include "platform/text/FormatSettings.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace vcl {

namespace {

// Follows the application's palette: a desktop theme switch or QApplication::setPalette reloads
// the colour table, and every control repaints in the colours it resolves to now.
class PaletteWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange) {
            LoadSystemColors(QGuiApplication::palette());
            TSurfaceView::NotifySystemColors();
        }
        return false;
    }
};

struct PlatformState {
    // The application the platform was started for (a QApplication, or the QGuiApplication of a
    // Qt Quick program); cleared by Qt when it goes.
    QPointer<QCoreApplication> App;
    QPointer<PaletteWatch> Watch;
    BeepSink PreviousBeep;
    bool Running = false;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

} // namespace

bool StartPlatform() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return false;
    PlatformState& s = State();
    if (s.App == app) return true;
    if (!s.Running) {
        // A beep may come after the application ended (a headless ruler later in the program).
        // QApplication::beep() rings through the platform integration, which any GUI
        // application has.
        s.PreviousBeep = SetBeepSink([](unsigned) {
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QApplication::beep();
        });
        s.Running = true;
    }
    s.App = app;
    // Qt's font database and the glyph engine load one font configuration between them.
    ShareCurrentFontConfiguration();
    LoadFormatSettingsFromLocale();
    LoadSystemColors(QGuiApplication::palette());
    s.Watch = new PaletteWatch(app);
    app->installEventFilter(s.Watch);
    InstallPaintPump();
    return true;
}

void StopPlatform() {
    PlatformState& s = State();
    if (!s.Running) return;
    RemovePaintPump();
    delete s.Watch;
    SetBeepSink(std::move(s.PreviousBeep));
    s.PreviousBeep = nullptr;
    s.App = nullptr;
    s.Running = false;
}

} // namespace vcl
