/*
 * Turns a Qt key event into the key code and shift state that the ruler's key handler takes; the
 * two functions share no state and neither needs the other called first.
 */
#include "widget/Keys.h"

#include "platform/qt/GraphicHost.h"

#include <QGuiApplication>

namespace dayrule_widget {

using vcl::Word;

std::optional<Word> VirtualKeyOf(int qtKey) {
    // The highest value here is Key_Z, 0x5A, so the cast to Word loses nothing.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<Word>(qtKey);
    // VK_F1 is 0x70, and the classic keyboard has keys up to F24.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<Word>(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vcl::VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab; both give VK_TAB, and the Shift shows in
    // KeyShiftState's result instead.
    case Qt::Key_Backtab:
        return vcl::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vcl::VK_RETURN;
    case Qt::Key_Escape:
        return vcl::VK_ESCAPE;
    case Qt::Key_Space:
        return vcl::VK_SPACE;
    case Qt::Key_PageUp:
        return vcl::VK_PRIOR;
    case Qt::Key_PageDown:
        return vcl::VK_NEXT;
    case Qt::Key_End:
        return vcl::VK_END;
    case Qt::Key_Home:
        return vcl::VK_HOME;
    case Qt::Key_Left:
        return vcl::VK_LEFT;
    case Qt::Key_Up:
        return vcl::VK_UP;
    case Qt::Key_Right:
        return vcl::VK_RIGHT;
    case Qt::Key_Down:
        return vcl::VK_DOWN;
    case Qt::Key_Delete:
        return vcl::VK_DELETE;
    default:
        return std::nullopt;
    }
}

vcl::TShiftState KeyShiftState(const QKeyEvent& event) {
    // A key event carries modifiers but no mouse buttons, so those are asked of the application.
    return vcl::ShiftStateOf(event.modifiers(), QGuiApplication::mouseButtons());
}

} // namespace dayrule_widget
