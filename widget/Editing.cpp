// Editing the ranges in place: the two switches, and the cursor that shows what a press does.
#include "WidgetPrivate.h"
#include "platform/qt/GraphicHost.h"

#include <QCursor>
#include <optional>

namespace {

using vcl::TPressAction;

// A horizontal resize shape at an edge, an open hand over a block to move, a closed one while
// moving it; elsewhere the widget's own cursor.
std::optional<Qt::CursorShape> CursorFor(TPressAction action, bool pressed) {
    switch (action) {
    case TPressAction::ResizeLeft:
    case TPressAction::ResizeRight:
        return Qt::SizeHorCursor;
    case TPressAction::Move:
        return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    default:
        return std::nullopt;
    }
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

void DayruleWidgetPrivate::FollowPointer(int x, int y) {
    const vcl::TPressHit gesture = FRuler->Gesture();
    const bool pressed = gesture.Action != TPressAction::None;
    const auto shape = CursorFor(pressed ? gesture.Action : FRuler->PressAt(x, y).Action, pressed);
    if (shape) {
        FHost->setCursor(*shape);
    } else {
        FHost->unsetCursor();
    }
}

// ---- the widget ----------------------------------------------------------------------------

bool DayruleWidget::editRanges() const {
    return d->Ruler().EditRanges();
}
bool DayruleWidget::mergeRanges() const {
    return d->Ruler().MergeRanges();
}

void DayruleWidget::setEditRanges(bool on) {
    if (on == editRanges()) return;
    d->Ruler().SetEditRanges(on);
    emit editRangesChanged(on);
}

void DayruleWidget::setMergeRanges(bool on) {
    if (on == mergeRanges()) return;
    d->Ruler().SetMergeRanges(on);
    emit mergeRangesChanged(on);
}
