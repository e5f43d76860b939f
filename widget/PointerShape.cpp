#include "widget/PointerShape.h"

#include "platform/qt/Cursors.h"

namespace dayrule_widget {

using vcl::TPressAction;

std::optional<Qt::CursorShape> ActionShape(TPressAction action, bool pressed) {
    switch (action) {
    case TPressAction::NewRange:
        // Selecting a stretch by dragging across it, as in text and in sound editors.
        return Qt::IBeamCursor;
    case TPressAction::ResizeLeft:
    case TPressAction::ResizeRight:
        return Qt::SizeHorCursor;
    case TPressAction::Move:
        return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case TPressAction::Remove:
    case TPressAction::None:
        break;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> PointerShapeAt(const vcl::TDayrule& ruler, int x, int y) {
    if (ruler.Cursor() != vcl::crDefault) return vcl::QtCursorShape(ruler.Cursor());
    const vcl::TPressHit gesture = ruler.Gesture();
    if (gesture.Action != TPressAction::None) return ActionShape(gesture.Action, true);
    const TPressAction action = ruler.PressAt(x, y).Action;
    // Blocked time takes no press, and says so where the blocks go.
    if (action == TPressAction::None && ruler.InSelectionBand(x, y) && ruler.BlockedAt(x).End > 0)
        return Qt::ForbiddenCursor;
    // A press anywhere below the date band starts a new range, but the pointer says so over the
    // band where the blocks go, and leaves the hour labels their plain pointer.
    if (action == TPressAction::NewRange && !ruler.InSelectionBand(x, y)) return std::nullopt;
    return ActionShape(action, false);
}

} // namespace dayrule_widget
