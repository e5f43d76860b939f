/*
 * Turns a Qt key event into what a control's key handler takes, a virtual-key code found by range
 * arithmetic or a switch, and a shift state joining the event's modifiers with the application's
 * current mouse buttons.
 */
#include "platform/qt/KeyCodes.h"

#include "platform/qt/GraphicHost.h"

#include <QGuiApplication>

namespace vcl {

std::optional<Word> VirtualKeyOf(int qtKey) {
    // Qt numbers these keys by their ASCII characters, Key_A being 0x41, so the value passes
    // through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<Word>(qtKey);
    // VK_F1 is 0x70, and the classic keyboard has keys up to F24.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<Word>(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the Shift itself still arrives through KeyShiftState.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return std::nullopt;
    }
}

TShiftState KeyShiftState(const QKeyEvent& event) {
    return ShiftStateOf(event.modifiers(), QGuiApplication::mouseButtons());
}

} // namespace vcl
