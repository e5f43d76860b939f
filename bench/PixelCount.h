#pragma once
// How many pixels one paint of the demo ruler writes, worked out from the paint's own drawing
// calls: every fill, rectangle, tick, line and text cell in the order the paint makes them, each
// clipped to the surface, plus the glyph pixels of every text (the pixels its glyphs cover with
// some ink, counted by drawing it once on a scratch surface). Pixels written twice count twice,
// because the paint pays for both writes. This is the work that the floor benchmark does with
// plain fills.
//
// It follows the demo's configuration: 24-hour labels at the hour (no CenterTime), quarter ticks
// (no HalfHourIncrements), a ruler that has settled its width.

#include "Dayrule/Dayrule.h"
#include "platform/Canvas.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vcl::bench {

struct TPixelWrites {
    long long Fills = 0;  // background, frame, date band, blocks, label and caption cells
    long long Lines = 0;  // ticks, clearing strokes, separators, bevels
    long long Glyphs = 0; // inked glyph pixels
    long long Total() const { return Fills + Lines + Glyphs; }
};

class TPixelCounter {
public:
    TPixelCounter(int width, int height) : FW(width), FH(height) {}

    // A filled rectangle [l, r) x [t, b), normalised and clipped.
    long long Area(long long l, long long t, long long r, long long b) const {
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        l = std::max(l, 0LL), t = std::max(t, 0LL);
        r = std::min<long long>(r, FW), b = std::min<long long>(b, FH);
        return l < r && t < b ? (r - l) * (b - t) : 0;
    }
    // A vertical line at x from y0 to y1 (y1 left out), `width` pixels wide, centred.
    long long VLine(int x, int y0, int y1, int width = 1) const {
        const int lo = (width - 1) / 2, hi = width / 2;
        const long long top = y0 <= y1 ? y0 : y1 + 1;
        const long long bottom = y0 <= y1 ? y1 : y0 + 1;
        return Area(x - lo, top, x + hi + 1, bottom);
    }
    // A horizontal line at y from x0 to x1 (x1 left out), one pixel wide.
    long long HLine(int x0, int x1, int y) const {
        const long long l = x0 <= x1 ? x0 : x1 + 1;
        const long long r = x0 <= x1 ? x1 : x0 + 1;
        return Area(l, y, r, y + 1);
    }

private:
    int FW, FH;
};

// The glyph pixels of `text` in `font` drawn with the cell's top-left at (x, y) on a surface of
// the ruler's size: those that change when drawn in black on white.
inline long long InkedPixels(int width, int height, const TFont& font, int x, int y,
                             const std::string& text) {
    TSurface scratch(width, height, 0xFFFFFF);
    TCanvas c(scratch);
    c.Font.Assign(&font);
    c.Font.SetColor(clBlack);
    c.Brush.Style = bsBDiagonal; // TextOut fills the cell only with a solid brush
    c.TextOut(x, y, text);
    long long n = 0;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) n += scratch.At(col, row) != 0xFFFFFF;
    return n;
}

inline TPixelWrites PixelWritesPerPaint(const TDayrule& r) {
    const RulerGeometry g = r.Geometry();
    const int w = g.Width(), h = g.Height(), band = g.BandHeight(), bottom = h - band;
    const int slot = g.SlotWidth();
    const TPixelCounter px(w, h);
    TPixelWrites n;

    TSurface scratch(1, 1);
    TCanvas measure(scratch);

    // Background and frame (the frame touches each of its pixels once).
    n.Fills += px.Area(0, 0, w, h);
    n.Fills += px.Area(2, 1, w - 1, h - 1);

    int hour = r.StartHour();
    for (int x = 2; slot > 0 && x < w - 2; x += slot, ++hour) {
        const int ticks[4] = {x, g.FirstQuarterTick(x), g.HalfHourTick(x), g.ThirdQuarterTick(x)};
        n.Lines += px.VLine(ticks[0], band, bottom);
        n.Lines += px.VLine(ticks[1], band + h / 4, bottom);
        n.Lines += px.VLine(ticks[2], band + h / 6, bottom);
        n.Lines += px.VLine(ticks[3], band + h / 4, bottom);
        if (r.StartHour() < r.TimeSlots() || hour < 24) {
            const std::string label = std::to_string(hour % 24) + ":00";
            measure.Font.Assign(r.Font());
            const int top = bottom + r.Font()->Height() - h / 6;
            n.Fills += px.Area(x + 2, top, x + 2 + measure.TextWidth(label),
                               top + measure.TextHeight(label));
            n.Glyphs += InkedPixels(w, h, *r.Font(), x + 2, top, label);
        }
        for (int t : ticks) n.Lines += px.VLine(t, bottom, h - 2);
    }

    // Date band and caption.
    n.Fills += px.Area(3, 2, w, band);
    measure.Font.Assign(r.DateTextFont());
    const int cw = measure.TextWidth(r.Date());
    const int left = r.StartHour() < r.TimeSlots() ? w / 2 - cw / 2 : w / 2 - w / 4 - cw / 2;
    if (!r.Date().empty()) {
        n.Fills += px.Area(left, 4, left + cw, 4 + measure.TextHeight(r.Date()));
        n.Glyphs += InkedPixels(w, h, *r.DateTextFont(), left, 4, r.Date());
    }

    // Separators and bevels.
    n.Lines += px.HLine(1, w - 2, band) + px.HLine(1, w - 2, band - 1) + px.HLine(1, w - 2, bottom);
    n.Lines += px.VLine(w - 1, 1, h - 1) + px.HLine(w - 1, 1, h - 1);
    n.Lines += px.HLine(0, w - 1, 0) + px.VLine(1, 1, h - 1);

    // Ranges and the band's ticks.
    const TTimeList& starts = *r.SelectedStart();
    const TTimeList& ends = *r.SelectedEnd();
    if (starts.Count() != ends.Count()) return n;
    const int dragTop = g.DragTop(), dragBottom = g.DragBottom();
    if (g.HasGrid()) {
        for (int i = 0; i < starts.Count(); ++i) {
            const int s = r.TimeTextToQuarter(starts[i]);
            int e = r.TimeTextToQuarter(ends[i]);
            if (s > e) e = g.QuarterCount();
            n.Fills += px.Area(g.QuarterX(s), dragTop + 1, g.QuarterX(e), dragBottom - 1);
        }
        for (int x = 2; x < w - 1; x += slot) {
            const int ticks[4] = {x, g.FirstQuarterTick(x), g.HalfHourTick(x),
                                  g.ThirdQuarterTick(x)};
            for (int t : ticks) n.Lines += px.VLine(t, bottom + 1, h - 4, 3);
            for (int t : ticks) n.Lines += px.VLine(t, bottom, h - 2);
        }
    }
    n.Lines += px.VLine(1, bottom, h) + px.HLine(1, w - 2, bottom);
    return n;
}

} // namespace vcl::bench
