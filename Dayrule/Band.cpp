// The range band's own drawing: a block filled, the band's ticks and edge lines over the blocks,
// the band wiped back to the background, and the band drawn again from the lists. The paint
// (Paint.cpp) draws the band's ticks into the cached layers with these; the kinds and blocked
// time go over the band in BandKinds.cpp; the rubber band over it in Marks.cpp.
#include "Dayrule/Dayrule.h"
#include "Dayrule/TickLines.h"

namespace vcl {

using namespace dayrule_detail;

void TDayrule::FillRange(const TRect& rect) {
    FillRange(*Canvas(), rect);
}

void TDayrule::FillRange(TCanvas& c, const TRect& rect) {
    c.Brush.Color = FSelectedColor;
    c.FillRect(rect);
}

void TDayrule::DrawBandTicks() {
    DrawBandTicks(*Canvas());
}

// Every tick inside a block stands in a 3-pixel gap of background, so blocks look divided at
// every tick; then the band's left and top edge lines.
void TDayrule::DrawBandTicks(TCanvas& c) {
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), top = h - g.BandHeight();
    const int slot = g.SlotWidth();
    if (g.HasGrid()) {
        for (int x = 2; x < w - 1; x += slot) {
            const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
            c.Pen = TPen{FColor, pmCopy, psSolid, 3};
            for (int i = 0; i < ticks.Count; ++i) AxisVLine(c, g, ticks.X[i], top + 1, h - 4);
            c.Pen = TPen{FLineSelectColor};
            for (int i = 0; i < ticks.Count; ++i) AxisVLine(c, g, ticks.X[i], top, h - 2);
        }
    }
    c.Pen = TPen{FShadowColor};
    VLine(c, 1, top, h);
    c.Pen.Color = FLineColor;
    c.MoveTo(1, top);
    c.LineTo(w - 2, top);
}

// The band's rows back to the background, with a solid brush and a copying pen whatever drew
// last. The wipe runs over the right bevel line; those pixels are put back.
void TDayrule::WipeBand() {
    TCanvas& c = *Canvas();
    const RulerGeometry g = Geometry();
    const int w = g.Width();
    c.Pen = {FHighlightColor, pmCopy, psSolid, 1};
    c.Brush = {FColor, bsSolid};
    c.FillRect({2, g.DragTop(), w, g.DragBottom()});
    VLine(c, w - 1, g.DragTop(), g.DragBottom());
}

// The band as the lists say, as a paint would draw it; the rest of the picture is left as it is.
void TDayrule::RedrawBand() {
    WipeBand();
    ComposeFromLayers();
}

} // namespace vcl
