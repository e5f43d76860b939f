// Mouse range selection: the rubber band, snapping and the commit of a range.
#include "Dayrule.h"
#include "Dayrule/Ticks.h"

#include <algorithm>

namespace vcl {

using namespace dayrule_detail;

// ---- mouse selection -----------------------------------------------------------------------

// The rubber band: a dotted, hatched rectangle drawn by inverting, so drawing it again over
// itself removes it. FBandShown says whether it is on the surface now.
// The band's settings stay on the canvas for the rest of the drag.
void TDayrule::DrawBand() {
    TCanvas& c = *Canvas();
    c.Pen = TPen{c.Pen.Color, pmNot, psDot, 1};
    c.Brush.Style = bsBDiagonal;
    c.Rectangle(FDragStartX, FDragTop, FDragEndX, FDragBottom);
}

void TDayrule::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A press of a second button during a drag starts again: take the old band off first.
    if (FBandShown) {
        DrawBand();
        FBandShown = false;
    }
    const RulerGeometry g = Geometry();
    FDragStartX = FDragEndX = Clamp16(x);
    FDragTop = Clamp16(g.DragTop());
    FDragBottom = Clamp16(g.DragBottom());
    if (y > g.BandHeight() && 1 < x && x < g.Width() - 1) FDragging = true;
    TPaintBox::MouseDown(button, shift, x, y);
}

void TDayrule::MouseMove(TShiftState shift, int x, int y) {
    if (FDragging) {
        if (FBandShown) DrawBand();
        int end = std::max(x, 2);
        end = std::min(end, Width() - 2);
        FDragEndX = Clamp16(end);
        DrawBand();
        FBandShown = true;
    }
    TPaintBox::MouseMove(shift, x, y);
}

void TDayrule::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!FDragging) {
        TPaintBox::MouseUp(button, shift, x, y);
        return;
    }
    FDragging = false;
    if (FBandShown) {
        DrawBand();
        FBandShown = false;
    }
    // The commit draws with the resting pen and a solid brush.
    TCanvas& c = *Canvas();
    c.Pen = TPen{c.Pen.Color};
    c.Brush.Style = bsSolid;

    const RulerGeometry g = Geometry();
    const bool append = (shift & ssCtrl) != 0;
    // Without one pixel per quarter there is no grid to snap to: store nothing.
    if (g.HasGrid()) {
        const int w = g.Width();
        if (!append) {
            c.Brush.Color = FColor;
            c.FillRect({2, FDragTop, w, FDragBottom});
            // The wipe runs over the right bevel line; put those pixels back.
            c.Pen = TPen{FHighlightColor};
            VLine(c, w - 1, FDragTop, FDragBottom);
        }
        int start = FDragStartX, end = FDragEndX;
        SnapToGrid(start, end);
        const int step = FHalfHourIncrements ? g.HalfWidth() : g.QuarterWidth();
        int left = 0, right = 0;
        if (end > start) {
            end += step;
            left = start;
            right = end;
        } else {
            start += step;
            left = end;
            right = start;
        }
        FDragStartX = Clamp16(start);
        FDragEndX = Clamp16(end);
        FillRange({left, FDragTop + 1, right, FDragBottom - 1});
        if (!append) {
            FSelectedStart->Clear();
            FSelectedEnd->Clear();
        }
        FSelectedStart->Add(QuarterToTimeText(Clamp16(g.QuarterAt(left))));
        FSelectedEnd->Add(QuarterToTimeText(Clamp16(g.QuarterAt(right))));
        DrawBandTicks();
    }
    TPaintBox::MouseUp(button, shift, x, y);
}

// Moves both ends to the nearest grid point at or left of them, walking the slot edges and
// redrawing each slot's band ticks on the way (the wipe took them off).
void TDayrule::SnapToGrid(int& start, int& end) {
    TCanvas& c = *Canvas();
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), top = h - g.BandHeight();
    const int slot = g.SlotWidth(), quarter = g.QuarterWidth(), half = g.HalfWidth();
    c.Pen = TPen{FLineSelectColor};
    for (int x = 2; x < w - 1; x += slot) {
        const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
        for (int i = 0; i < ticks.Count; ++i) VLine(c, ticks.X[i], top, h - 2);
        auto snap = [&](int& v) {
            if (v < x || v >= x + slot) return;
            if (FHalfHourIncrements) {
                v = v < x + half ? x : x + half;
            } else if (v < x + quarter) {
                v = x;
            } else if (v < x + half) {
                v = x + quarter;
            } else if (v < x + half + quarter) {
                v = x + half;
            } else {
                v = x + half + quarter;
            }
        };
        snap(start);
        snap(end);
    }
}

} // namespace vcl
