#pragma once
// Qt's keys as the ruler's key handler receives them: classic virtual-key codes and the shift
// state.

#include "platform/components/Events.h"

#include <QKeyEvent>
#include <optional>

namespace dayrule_widget {

// The virtual-key code of a Qt key: the editing and moving keys, letters and digits (whose codes
// are their capitals' and digits' character codes) and F1 to F24; nothing for any other key.
// The keypad's keys read as the main keyboard's (its Enter as Return).
std::optional<vcl::Word> VirtualKeyOf(int qtKey);

// The shift state of a key event (Shift, Ctrl, Alt), with the mouse buttons held now.
vcl::TShiftState KeyShiftState(const QKeyEvent& event);

} // namespace dayrule_widget
