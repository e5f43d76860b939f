// The band's blocked time and the blocks of kinds with colours of their own, drawn over the band
// the layers gave (Paint.cpp) whenever either is there; without them the band is the layers'.
//
// Blocked time is a hatch over the band's block rows: a faint tint of the line colour with
// diagonal lines (the canvas' hatch) of a stronger one, both mixed from the ruler's own
// background and line colours,
// so it reads as unavailable on a light palette and a dark one alike, and never as a block. Then
// every block is filled in its kind's colour, in list order (the last added on top, as the
// designed band draws them), and the band's ticks go over all of it with their gaps, as over the
// designed blocks.
#include "Dayrule/Dayrule.h"
#include "platform/canvas/CanvasState.h"

#include <algorithm>

namespace vcl {

namespace {

// The tint under blocked time and its hatch lines: an eighth and half of the way from the
// background to the line colour.
constexpr int kTint = 32;
constexpr int kHatch = 128;

// `part` 256ths of the way from a to b, channel by channel.
TColor Mix(TColor a, TColor b, int part) {
    const TColor x = ColorToRGB(a), y = ColorToRGB(b);
    auto channel = [&](int shift) {
        const int p = (x >> shift) & 0xFF, q = (y >> shift) & 0xFF;
        return p + (q - p) * part / 256;
    };
    return RGB(channel(0), channel(8), channel(16));
}

} // namespace

void TDayrule::PaintKindsAndBlocked() {
    const RulerGeometry g = Geometry();
    if (!g.HasGrid() || (FRules.Blocked.none() && !KindsShown())) return;
    TCanvas& c = *Canvas();
    const TCanvasStateSaver kept(c);
    const int top = g.BlockTop(), bottom = g.BlockBottom();
    c.Pen.Mode = pmCopy;
    for (int q = 0; q < g.QuarterCount();) {
        if (!QuarterBlocked(q)) {
            ++q;
            continue;
        }
        int end = q;
        while (end < g.QuarterCount() && QuarterBlocked(end)) ++end;
        // Mirrored, the run shows where the control shows its quarters.
        const TRect run = g.ScreenRect({g.QuarterX(q), top, g.QuarterX(end), bottom});
        c.Brush = {Mix(FColor, FLineColor, kTint), bsSolid};
        c.FillRect(run);
        c.Brush = {Mix(FColor, FLineColor, kHatch), bsBDiagonal};
        c.FillRect(run);
        q = end;
    }
    for (int i = 0; i < RangeCount(); ++i) {
        // A range that shows no block has an empty rectangle, which fills nothing.
        c.Brush = {KindColor(RangeKind(i)), bsSolid};
        c.FillRect(RangeRect(i));
    }
    DrawBandTicks(c);
}

} // namespace vcl
