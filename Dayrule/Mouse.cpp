// Mouse range selection: the rubber band follows the pointer, the release commits the range.
#include "Dayrule/Dayrule.h"
#include "platform/pixels/Geometry.h"

#include <algorithm>

namespace vcl {

// The drag works on the time axis: the pointer's column goes through the geometry first, and
// the band it shows comes back through it. The host's events keep the control's columns.
void TDayrule::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A press of a second button during a drag starts again: take the old band off first. A
    // pending key selection gives way to the mouse the same way.
    HideBand();
    FKeySelecting = false;
    const RulerGeometry g = Geometry();
    const int axis = g.AxisColumn(x);
    if (FReadOnly) {
        // Only the caret goes where the press was, so the keys read on from there.
        if (PressStartsDrag(x, y) && g.HasGrid()) SetCaret(g.QuarterAt(axis));
        TPaintBox::MouseDown(button, shift, x, y);
        return;
    }
    FDragStartX = FDragEndX = Clamp16(axis);
    // Blocked time takes no press: nothing may be stored there.
    if (PressStartsDrag(x, y) && PressOnAxis(axis, y, button).Action != TPressAction::None)
        FDragging = true;
    BeginEdit(button, axis, y);
    TPaintBox::MouseDown(button, shift, x, y);
}

void TDayrule::MouseMove(TShiftState shift, int x, int y) {
    const int axis = Geometry().AxisColumn(x);
    if (FDragging && !TrackEdit(axis)) {
        int end = std::max(axis, 2);
        end = std::min(end, Width() - 2);
        FDragEndX = Clamp16(HeldDragX(end));
        const RulerGeometry g = Geometry();
        ShowBand({FDragStartX, g.DragTop(), FDragEndX, g.DragBottom()});
    }
    TPaintBox::MouseMove(shift, x, y);
}

void TDayrule::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!FDragging) {
        TPaintBox::MouseUp(button, shift, x, y);
        return;
    }
    FDragging = false;
    HideBand();
    // A handler of what the release stores may free the ruler; then nothing of it is touched.
    if (FEdit.Action != TPressAction::None) {
        if (!FinishEdit(Geometry().AxisColumn(x), y)) return;
    } else {
        // The caret follows the pointer, so the keys go on from where the mouse left off.
        FCaret = Clamp16(CellOf(Geometry().QuarterAt(FDragEndX)));
        if (!CommitSelection(FDragStartX, FDragEndX, (shift & ssCtrl) != 0)) return;
    }
    TPaintBox::MouseUp(button, shift, x, y);
}

// Escape during a drag, or an edit: the band goes and nothing is stored, so the surface is as
// it was before the press.
void TDayrule::CancelDrag() {
    FDragging = false;
    FEdit = {};
    HideBand();
}

} // namespace vcl
