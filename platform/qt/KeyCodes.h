#pragma once
// Qt's keys as a control's key handler receives them: classic virtual-key codes and the shift
// state.

#include "platform/components/Events.h"

#include <QKeyEvent>
#include <optional>

namespace vcl {

// The virtual-key code of a Qt key: the editing and moving keys, letters and digits (whose codes
// are their capitals' and digits' character codes) and F1 to F24; nothing for any other key.
// The keypad's keys read as the main keyboard's (its Enter as Return).
std::optional<Word> VirtualKeyOf(int qtKey);

// The shift state of a key event (Shift, Ctrl, Alt), with the mouse buttons held now.
TShiftState KeyShiftState(const QKeyEvent& event);

} // namespace vcl
