#include "PointerShape.h"

#include "platform/qt/Cursors.h"

namespace dayrule_widget {

PressAction PressActionAt(const vcl::TDayrule& ruler, int x, int y) {
    return ruler.InSelectionBand(x, y) ? PressAction::Select : PressAction::None;
}

std::optional<Qt::CursorShape> ActionShape(PressAction action) {
    switch (action) {
    case PressAction::Select:
        // Selecting a stretch by dragging across it, as in text and in sound editors.
        return Qt::IBeamCursor;
    case PressAction::None:
        break;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> PointerShapeAt(const vcl::TDayrule& ruler, int x, int y) {
    if (ruler.Cursor() != vcl::crDefault) return vcl::QtCursorShape(ruler.Cursor());
    if (ruler.Dragging()) return ActionShape(PressAction::Select);
    return ActionShape(PressActionAt(ruler, x, y));
}

} // namespace dayrule_widget
