// Keyboard selection: a caret on the grid, Shift to extend a pending selection, Enter or Space
// to store it through the same commit as a mouse release, Escape to cancel, Delete to remove.
#include "Dayrule/Dayrule.h"
#include "Dayrule/Rules.h"
#include "Dayrule/Snap.h"
#include "platform/pixels/Geometry.h"

#include <algorithm>

namespace vcl {

using namespace dayrule_detail;

namespace {

bool IsRulerKey(Word key) {
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_RETURN:
    case VK_SPACE:
    case VK_ESCAPE:
    case VK_DELETE:
    case VK_BACK:
        return true;
    default:
        return false;
    }
}

} // namespace

int TDayrule::CaretStep() const {
    return GridStepQuarters(FHalfHourIncrements);
}

// The step that holds quarter q, clamped to the ruler's steps.
int TDayrule::CellOf(int quarter) const {
    const int step = CaretStep();
    const int last = std::max(4 * FTimeSlots - step, 0);
    const int q = std::clamp(quarter, 0, last);
    return q - q % step;
}

int TDayrule::Caret() const {
    return CellOf(FCaret);
}

int TDayrule::Anchor() const {
    return CellOf(FKeySelecting ? FAnchor : FCaret);
}

void TDayrule::SetCaret(int quarter) {
    FCaret = Clamp16(CellOf(quarter));
    if (FKeySelecting) ShowBand(KeyBandRect());
    UpdateFocusMarks();
}

// The steps from the anchor's to the caret's, both included: what Enter would store.
TRect TDayrule::KeyBandRect() const {
    const RulerGeometry g = Geometry();
    const int a = Anchor(), c = Caret();
    return {g.QuarterX(std::min(a, c)), g.DragTop(), g.QuarterX(std::max(a, c) + CaretStep()),
            g.DragBottom()};
}

void TDayrule::MoveCaret(int quarter, TShiftState shift) {
    if ((shift & ssShift) != 0) {
        if (!FKeySelecting) FAnchor = Clamp16(Caret());
        FKeySelecting = true;
        // The selection stops at blocked time (Rules.h).
        quarter = HoldCaret(BlockedOnRuler(FRules.Blocked, FStartHour), Anchor(), CellOf(quarter),
                            CaretStep());
    } else {
        CancelKeySelection();
    }
    SetCaret(quarter);
}

void TDayrule::CancelKeySelection() {
    if (!FKeySelecting) return;
    FKeySelecting = false;
    HideBand();
}

// As a press at the anchor's grid point and a release at the caret's would store it.
bool TDayrule::CommitKeySelection(bool append) {
    const RulerGeometry g = Geometry();
    const int from = g.QuarterX(Anchor()), to = g.QuarterX(Caret());
    CancelKeySelection();
    FDragStartX = FDragEndX = Clamp16(from);
    return CommitSelection(from, to, append);
}

// A drag owns the ruler until it is released or cancelled: it takes every key of the ruler's.
// Escape with nothing to cancel is the host's (a dialog closes on it).
bool TDayrule::WouldTakeKey(Word key, TShiftState shift) const {
    if (key == 0 || (shift & ssAlt) != 0 || !IsRulerKey(key)) return false;
    if (FDragging) return true;
    if (!Geometry().HasGrid()) return false;
    // Read only, the keys that change the ranges are the host's.
    if (FReadOnly) return key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END;
    return key != VK_ESCAPE || FKeySelecting;
}

void TDayrule::KeyDown(Word& key, TShiftState shift) {
    const TComponentWatch watch(*this);
    TPaintBox::KeyDown(key, shift);
    // A handler that freed the ruler has had the key: nothing of the ruler is touched.
    if (!watch.Alive() || !WouldTakeKey(key, shift)) return;
    if (FDragging) {
        if (key == VK_ESCAPE) CancelDrag();
        key = 0;
        return;
    }
    // Read only, the caret keys move the caret alone.
    if (FReadOnly) shift = static_cast<TShiftState>(shift & ~ssShift);
    // Left and Right go the way the caret is seen to go: on in time when the axis is mirrored.
    const int step = CaretStep();
    const int right = FRightToLeft ? -step : step;
    switch (key) {
    case VK_LEFT:
        MoveCaret(Caret() - right, shift);
        break;
    case VK_RIGHT:
        MoveCaret(Caret() + right, shift);
        break;
    case VK_HOME:
        MoveCaret(0, shift);
        break;
    case VK_END:
        MoveCaret(4 * FTimeSlots, shift);
        break;
    case VK_RETURN:
    case VK_SPACE:
        // Only the caller's key is written after these: a handler may have freed the ruler.
        static_cast<void>(CommitKeySelection((shift & ssCtrl) != 0));
        break;
    case VK_ESCAPE:
        CancelKeySelection();
        break;
    default:
        static_cast<void>(DeleteRangeAtCaret());
        break;
    }
    key = 0;
}

// Of several ranges under the caret the last added: the one drawn on top.
int TDayrule::RangeUnderCaret() const {
    return RangeOver(Caret(), Caret() + CaretStep());
}

bool TDayrule::DeleteRangeAtCaret() {
    return DeleteRange(RangeUnderCaret());
}

TRect TDayrule::CaretRect() const {
    const RulerGeometry g = Geometry();
    if (!g.HasGrid()) return {};
    const int q = Caret();
    return g.ScreenRect(
        {g.QuarterX(q), g.BlockTop(), g.QuarterX(q + CaretStep()), g.BlockBottom()});
}

} // namespace vcl
