#include "platform/canvas/Canvas.h"

#include "platform/glyphs/Glyphs.h"
#include "platform/pixels/Surface.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace vcl {
namespace {

using i64 = std::int64_t;
// Line stepping multiplies two 33-bit deltas; the product needs more than 64 bits.
__extension__ typedef __int128 i128;

// What a figure does to each pixel it touches.
enum class TRasterOp : std::uint8_t { Copy, Invert };

struct TInk {
    TRasterOp Op = TRasterOp::Copy;
    std::uint32_t Pixel = 0;
};

constexpr std::uint32_t kInvertMask = 0xFFFFFF;
constexpr int kDotRun = 3; // psDot: three on, three off
constexpr int kDotPeriod = 6;
constexpr int kHatchPeriod = 8; // bsBDiagonal: (x + y) % 8 == 0

// The one per-pixel routine that applies a raster op.
inline void ApplyPixel(std::uint32_t& px, TInk ink) {
    if (ink.Op == TRasterOp::Copy)
        px = ink.Pixel;
    else
        px ^= kInvertMask;
}

// The one per-span routine: pixels x0..x1-1 of a row. Callers clip.
inline void ApplySpan(std::uint32_t* row, int x0, int x1, TInk ink) {
    std::uint32_t* p = row + x0;
    std::uint32_t* const end = row + x1;
    if (ink.Op == TRasterOp::Copy) {
        std::fill(p, end, ink.Pixel);
    } else {
        for (; p != end; ++p) *p ^= kInvertMask;
    }
}

// The hatch pixels of row y between x0 and x1-1: those on a diagonal x + y = 8k, which rise to
// the right and line up across figures because they are anchored to the surface origin. Callers
// clip (so x and y are not negative).
inline void ApplyHatchSpan(std::uint32_t* row, int y, int x0, int x1, TInk ink) {
    const int phase = (x0 + y) % kHatchPeriod;
    for (int x = x0 + (phase == 0 ? 0 : kHatchPeriod - phase); x < x1; x += kHatchPeriod)
        ApplyPixel(row[x], ink);
}

// A rectangle [X0, X1) x [Y0, Y1) clipped to the surface, in int range.
struct TClipped {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};

// Intersects [x0, x1) x [y0, y1), given in 64 bits, with the surface's logical picture; false
// when nothing is left.
bool ClipRect(const TSurface& s, i64 x0, i64 y0, i64 x1, i64 y1, TClipped& out) {
    x0 = std::max<i64>(x0, 0);
    y0 = std::max<i64>(y0, 0);
    x1 = std::min<i64>(x1, s.LogicalWidth());
    y1 = std::min<i64>(y1, s.LogicalHeight());
    if (x0 >= x1 || y0 >= y1) return false;
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
    return true;
}

// The physical pixels of a clipped logical area: every edge mapped onto the physical grid.
TClipped Physical(const TSurface& s, const TClipped& c) {
    const TPixelScale& m = s.Scale();
    if (m.IsUnit()) return c;
    auto edge = [&](int v, int size) {
        return static_cast<int>(std::clamp<i64>(m.Edge(v), 0, size));
    };
    return {edge(c.X0, s.Width()), edge(c.Y0, s.Height()), edge(c.X1, s.Width()),
            edge(c.Y1, s.Height())};
}

void TouchArea(TSurface& s, const TClipped& c) {
    const TClipped p = Physical(s, c);
    s.Touch(p.X0, p.Y0, p.X1, p.Y1);
}

// Every pixel of a physical area. Callers clip.
void SolidPhysical(TSurface& s, const TClipped& p, TInk ink) {
    for (int y = p.Y0; y < p.Y1; ++y) ApplySpan(s.Row(y), p.X0, p.X1, ink);
}

// A solid area, every physical pixel of it. Callers clip.
void SolidArea(TSurface& s, const TClipped& c, TInk ink) {
    SolidPhysical(s, Physical(s, c), ink);
}

// Physical pixels [x0, x1) x [y0, y1), given in 64 bits, clipped to the surface.
TClipped ClipPhysical(const TSurface& s, i64 x0, i64 y0, i64 x1, i64 y1) {
    auto in = [](i64 v, int size) { return static_cast<int>(std::clamp<i64>(v, 0, size)); };
    return {in(x0, s.Width()), in(y0, s.Height()), in(x1, s.Width()), in(y1, s.Height())};
}

void SolidPhysical(TSurface& s, i64 x0, i64 y0, i64 x1, i64 y1, TInk ink) {
    SolidPhysical(s, ClipPhysical(s, x0, y0, x1, y1), ink);
}

// A rectangle [l, r) along one axis on the physical grid: its outline on the low side [A, B),
// its inside [B, C), its outline on the high side [C, D). A and D are the logical edges' places;
// the outline is the first and last logical pixel's own, or floor(r) wide with even lines (on a
// rectangle at least 3 wide, so a narrower one stays all outline).
struct TSplit {
    i64 A, B, C, D;
};

TSplit Split(const TPixelScale& m, i64 l, i64 r) {
    const i64 a = m.Edge(l), d = m.Edge(r);
    if (m.EvenLines() && r - l > 2) return {a, a + m.LineUnit(), d - m.LineUnit(), d};
    return {a, m.Edge(l + 1), m.Edge(r - 1), d};
}

// One logical pixel: at a scale above 1, the block of physical pixels it covers. Callers clip.
inline void Plot(TSurface& s, int x, int y, TInk ink) {
    if (s.Scale().IsUnit())
        ApplyPixel(s.At(x, y), ink);
    else
        SolidArea(s, {x, y, x + 1, y + 1}, ink);
}

// Solid or hatched fill of a clipped area. The hatch is a pattern of logical pixels, so at any
// scale it is the 1x pattern with each pixel enlarged. Callers clip.
void FillArea(TSurface& s, const TClipped& c, TBrushStyle style, TInk ink) {
    if (style == bsClear) return;
    if (style == bsSolid) {
        SolidArea(s, c, ink);
        return;
    }
    if (s.Scale().IsUnit()) {
        for (int y = c.Y0; y < c.Y1; ++y) ApplyHatchSpan(s.Row(y), y, c.X0, c.X1, ink);
        return;
    }
    // Each hatch pixel of a logical row becomes a span in every physical row of that row.
    const TPixelScale& m = s.Scale();
    for (int y = c.Y0; y < c.Y1; ++y) {
        const TClipped rows = Physical(s, {c.X0, y, c.X1, y + 1});
        const int phase = (c.X0 + y) % kHatchPeriod;
        const int first = c.X0 + (phase == 0 ? 0 : kHatchPeriod - phase);
        std::uint32_t* const top = s.Row(rows.Y0);
        const std::ptrdiff_t stride = s.Width();
        for (int x = first; x < c.X1; x += kHatchPeriod) {
            const auto x0 = static_cast<int>(m.Edge(x)), x1 = static_cast<int>(m.Edge(x + 1));
            std::uint32_t* row = top;
            for (int py = rows.Y0; py < rows.Y1; ++py, row += stride) ApplySpan(row, x0, x1, ink);
        }
    }
}

TInk PenInk(const TPen& pen) {
    return {pen.Mode == pmNot ? TRasterOp::Invert : TRasterOp::Copy, ColorToPixel(pen.Color)};
}

// Dotted figures touch their gaps only with a solid brush, and then through the pen's mode:
// the brush colour with pmCopy, an inversion with pmNot (so drawing twice still restores).
bool GapsPainted(const TPen& pen, const TBrush& brush) {
    return pen.Style == psDot && brush.Style == bsSolid;
}

TInk GapInk(const TPen& pen, const TBrush& brush) {
    return {pen.Mode == pmNot ? TRasterOp::Invert : TRasterOp::Copy, ColorToPixel(brush.Color)};
}

int SaturateToInt(i64 v) {
    return static_cast<int>(std::clamp<i64>(v, INT_MIN, INT_MAX));
}

// The pixels of a straight outline edge, walked from (x, y) in unit steps (dx, dy) for `count`
// pixels, the first one at position `index` of the dot pattern. Only the visible steps are
// walked.
struct TEdgeWalk {
    i64 X, Y;
    int Dx, Dy;
    i64 Count;
    i64 Index;
};

// The physical pixels an outline edge covers at a scale above 1: [AlongFirst, AlongLast) along
// it and [AcrossFirst, AcrossLast) across it. A run of the pattern takes its physical pixels
// along the edge from its logical ones, and the edge's first and last runs reach its ends.
struct TEdgeStrip {
    i64 AlongFirst, AlongLast;
    i64 AcrossFirst, AcrossLast;
};

void DotEdge(TSurface& s, const TEdgeWalk& e, const TEdgeStrip& strip, TInk on, TInk gap,
             bool gaps) {
    if (e.Count <= 0) return;
    // Visible steps t in [tlo, thi]: each coordinate that moves must stay inside its axis, the
    // one that does not must already be inside.
    i64 tlo = 0, thi = e.Count - 1;
    auto limit = [&](i64 start, int step, i64 size) {
        if (step == 0) {
            if (start < 0 || start >= size) thi = -1;
        } else if (step > 0) {
            tlo = std::max(tlo, -start);
            thi = std::min(thi, size - 1 - start);
        } else {
            tlo = std::max(tlo, start - (size - 1));
            thi = std::min(thi, start);
        }
    };
    limit(e.X, e.Dx, s.LogicalWidth());
    limit(e.Y, e.Dy, s.LogicalHeight());
    if (tlo > thi) return;
    int x = static_cast<int>(e.X + e.Dx * tlo);
    int y = static_cast<int>(e.Y + e.Dy * tlo);
    int phase = static_cast<int>((e.Index + tlo) % kDotPeriod);
    if (s.Scale().IsUnit()) {
        // Straight along the pixels: one step is a fixed distance in the buffer.
        std::uint32_t* p = &s.At(x, y);
        const std::ptrdiff_t step = e.Dx + static_cast<std::ptrdiff_t>(e.Dy) * s.Width();
        for (i64 t = tlo; t <= thi; ++t, p += step) {
            if (phase < kDotRun)
                ApplyPixel(*p, on);
            else if (gaps)
                ApplyPixel(*p, gap);
            if (++phase == kDotPeriod) phase = 0;
        }
        return;
    }
    // At a scale above 1 the pixels of one run of the pattern (dots or painted gaps) make one
    // block: their logical pixels' physical ones along the edge, the strip's across it.
    const TPixelScale& m = s.Scale();
    const bool alongX = e.Dx != 0;
    const i64 firstAlong = alongX ? std::min(e.X, e.X + e.Dx * (e.Count - 1))
                                  : std::min(e.Y, e.Y + e.Dy * (e.Count - 1));
    const i64 lastAlong = firstAlong + e.Count - 1;
    while (tlo <= thi) {
        const bool dot = phase < kDotRun;
        const i64 run = std::min<i64>((dot ? kDotRun : kDotPeriod) - phase, thi - tlo + 1);
        if (dot || gaps) {
            const i64 a0 = alongX ? std::min<i64>(x, x + e.Dx * (run - 1))
                                  : std::min<i64>(y, y + e.Dy * (run - 1));
            const i64 a1 = a0 + run - 1;
            const i64 p0 = a0 == firstAlong ? strip.AlongFirst : m.Edge(a0);
            const i64 p1 = a1 == lastAlong ? strip.AlongLast : m.Edge(a1 + 1);
            if (alongX)
                SolidPhysical(s, p0, strip.AcrossFirst, p1, strip.AcrossLast, dot ? on : gap);
            else
                SolidPhysical(s, strip.AcrossFirst, p0, strip.AcrossLast, p1, dot ? on : gap);
        }
        x += static_cast<int>(e.Dx * run);
        y += static_cast<int>(e.Dy * run);
        tlo += run;
        phase = static_cast<int>((phase + run) % kDotPeriod);
    }
}

} // namespace

// Bresenham from the old position to (x, y), the end point excluded. The line is clipped by
// working out which steps land on the surface before stepping, so a line between far-away
// points costs no more than one across the surface. Steps are counted along the major axis;
// the minor offset at step t is floor((2*t*dminor + dmajor) / (2*dmajor)), which rounds halves
// away from the start, and the incremental error term reproduces exactly that from any step.
namespace {

// How a pen of width w widens a line across it: minor coordinates m - lo .. m + hi, so x-1..x+1
// for w = 3 and x..x+1 for w = 2.
struct TWidening {
    i64 Lo;
    i64 Hi;
};

// A plain horizontal or vertical line, the ruler's bread and butter: one clipped rectangle, from
// the start point up to the end point.
void AxisLine(TSurface& s, TPoint from, i64 dx, i64 dy, TWidening w, TInk ink) {
    const bool vertical = dx == 0;
    const i64 d = vertical ? dy : dx;
    const i64 a = vertical ? from.Y : from.X; // along the line
    const i64 b = vertical ? from.X : from.Y; // across it
    const i64 first = d > 0 ? a : a + d + 1;
    const i64 last = d > 0 ? a + d : a + 1;
    TClipped c;
    const bool visible = vertical ? ClipRect(s, b - w.Lo, first, b + w.Hi + 1, last, c)
                                  : ClipRect(s, first, b - w.Lo, last, b + w.Hi + 1, c);
    if (!visible) return;
    TClipped p = Physical(s, c);
    if (s.Scale().EvenLines()) {
        const TPixelScale::TSpan across = s.Scale().LineAcross(b, w.Lo, w.Hi, vertical);
        int& lo = vertical ? p.X0 : p.Y0;
        int& hi = vertical ? p.X1 : p.Y1;
        lo = static_cast<int>(std::max<i64>(lo, across.First));
        hi = static_cast<int>(std::min<i64>(hi, across.Last));
        if (lo >= hi) return;
    }
    s.Touch(p.X0, p.Y0, p.X1, p.Y1);
    SolidPhysical(s, p, ink);
}

// Any other line as steps t = 0 .. da - 1 along its longer (major) axis; the offset on the other
// axis rounds halves away from the start.
struct TLineSteps {
    bool XMajor;
    i64 A0, B0; // the start point on the major and minor axes
    i64 Da, Db; // the line's extent on both
    int Sa, Sb; // and its direction
    i64 MajorSize, MinorSize;
    TWidening W;

    TLineSteps(const TSurface& s, TPoint from, i64 dx, i64 dy, TWidening w)
        : XMajor(std::abs(dx) >= std::abs(dy)), A0(XMajor ? from.X : from.Y),
          B0(XMajor ? from.Y : from.X), Da(std::abs(XMajor ? dx : dy)),
          Db(std::abs(XMajor ? dy : dx)), Sa((XMajor ? dx : dy) > 0 ? 1 : -1),
          Sb((XMajor ? dy : dx) >= 0 ? 1 : -1),
          MajorSize(XMajor ? s.LogicalWidth() : s.LogicalHeight()),
          MinorSize(XMajor ? s.LogicalHeight() : s.LogicalWidth()), W(w) {}

    i64 MinorAt(i64 t) const {
        const i128 off = (i128{2} * t * Db + Da) / (i128{2} * Da);
        return B0 + Sb * static_cast<i64>(off);
    }
    // Whether the widened span of step t reaches the surface on its low or its high side.
    bool SpanVisible(i64 t, bool lowSide) const {
        const i64 b = MinorAt(t);
        return lowSide ? b + W.Hi >= 0 : b - W.Lo <= MinorSize - 1;
    }
    // The steps that can touch the surface, as [tlo, thi]; false when there are none.
    bool VisibleSteps(i64& tlo, i64& thi) const;
    // Paints steps tlo..thi, dotted from the start point when asked.
    void Walk(TSurface& s, i64 tlo, i64 thi, bool dotted, bool gaps, TInk ink, TInk gapInk) const;
};

bool TLineSteps::VisibleSteps(i64& tlo, i64& thi) const {
    // Steps whose major coordinate is on the surface.
    tlo = 0;
    thi = Da - 1;
    if (Sa > 0) {
        tlo = std::max(tlo, -A0);
        thi = std::min(thi, MajorSize - 1 - A0);
    } else {
        tlo = std::max(tlo, A0 - (MajorSize - 1));
        thi = std::min(thi, A0);
    }
    if (tlo > thi) return false;
    // Steps whose widened minor span reaches the surface. The minor coordinate is monotonic in
    // t, so each bound is a binary search for the first t in [l, h] where pred holds, for a pred
    // that goes from false to true.
    auto firstTrue = [](i64 l, i64 h, auto pred) {
        while (l < h) {
            const i64 m = l + (h - l) / 2;
            if (pred(m))
                h = m;
            else
                l = m + 1;
        }
        return l;
    };
    // Moving up the minor axis (sb > 0) the span first has to climb onto the surface, and may
    // later leave it past the far side; moving down, the other way round.
    const bool enterLow = Sb > 0;
    if (!SpanVisible(tlo, enterLow))
        tlo = firstTrue(tlo, thi, [&](i64 t) { return SpanVisible(t, enterLow); });
    if (!SpanVisible(tlo, enterLow) || !SpanVisible(tlo, !enterLow)) return false;
    if (!SpanVisible(thi, !enterLow))
        thi = firstTrue(tlo, thi, [&](i64 t) { return !SpanVisible(t, !enterLow); }) - 1;
    return tlo <= thi;
}

void TLineSteps::Walk(TSurface& s, i64 tlo, i64 thi, bool dotted, bool gaps, TInk ink,
                      TInk gapInk) const {
    // The widened span of each step, stepping the error term incrementally.
    const i128 twoDa = i128{2} * Da;
    const i128 num = i128{2} * tlo * Db + Da;
    i64 b = B0 + Sb * static_cast<i64>(num / twoDa);
    i64 err = static_cast<i64>(num % twoDa);
    const i64 errStep = 2 * Db;
    const i64 errWrap = 2 * Da;
    i64 a = A0 + Sa * tlo;
    int phase = static_cast<int>(tlo % kDotPeriod);
    // A dotted line along an axis has one width with even lines, as a solid one has.
    const TPixelScale& scale = s.Scale();
    const bool evenAcross = Db == 0 && scale.EvenLines();
    const TPixelScale::TSpan across = scale.LineAcross(B0, W.Lo, W.Hi, !XMajor);
    for (i64 t = tlo; t <= thi; ++t) {
        const bool on = !dotted || phase < kDotRun;
        if (on || gaps) {
            const TInk use = on ? ink : gapInk;
            const i64 m0 = std::max<i64>(b - W.Lo, 0);
            const i64 m1 = std::min<i64>(b + W.Hi, MinorSize - 1);
            const int major = static_cast<int>(a);
            if (evenAcross) {
                const i64 a0 = scale.Edge(a), a1 = scale.Edge(a + 1);
                const i64 c0 = std::max(across.First, scale.Edge(m0));
                const i64 c1 = std::min(across.Last, scale.Edge(m1 + 1));
                if (XMajor)
                    SolidPhysical(s, a0, c0, a1, c1, use);
                else
                    SolidPhysical(s, c0, a0, c1, a1, use);
            } else if (XMajor) {
                for (i64 m = m0; m <= m1; ++m) Plot(s, major, static_cast<int>(m), use);
            } else if (m0 <= m1) {
                SolidArea(s, {static_cast<int>(m0), major, static_cast<int>(m1) + 1, major + 1},
                          use);
            }
        }
        a += Sa;
        err += errStep;
        if (err >= errWrap) {
            err -= errWrap;
            b += Sb;
        }
        if (++phase == kDotPeriod) phase = 0;
    }
}

} // namespace

void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    TSurface& s = *FSurface;
    if (s.Empty() || Pen.Style == psClear) return;

    const i64 dx = i64{x} - from.X;
    const i64 dy = i64{y} - from.Y;
    if (dx == 0 && dy == 0) return;

    const i64 width = std::max(Pen.Width, 1);
    const TWidening w{(width - 1) / 2, width / 2};
    const TInk ink = PenInk(Pen);
    if (Pen.Style == psSolid && (dx == 0 || dy == 0)) {
        AxisLine(s, from, dx, dy, w, ink);
        return;
    }

    const TLineSteps steps(s, from, dx, dy, w);
    i64 tlo = 0, thi = 0;
    if (!steps.VisibleSteps(tlo, thi)) return;
    // Everything the visible steps can reach: the line's box, widened and clipped.
    TClipped box;
    if (!ClipRect(s, std::min<i64>(from.X, x) - w.Lo, std::min<i64>(from.Y, y) - w.Lo,
                  std::max<i64>(from.X, x) + w.Hi + 1, std::max<i64>(from.Y, y) + w.Hi + 1, box))
        return;
    TouchArea(s, box);
    steps.Walk(s, tlo, thi, Pen.Style == psDot, GapsPainted(Pen, Brush), ink, GapInk(Pen, Brush));
}

// The outline is one pixel wide whatever Pen.Width: the width rule applies to lines only.
// A dotted outline is walked clockwise from the top-left corner (top edge left to right, right
// edge down, bottom edge right to left, left edge up), its pattern running on round the corners.
void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    TSurface& s = *FSurface;
    const i64 l = std::min(left, right);
    const i64 r = std::max(left, right);
    const i64 t = std::min(top, bottom);
    const i64 b = std::max(top, bottom);
    if (l == r || t == b || s.Empty()) return;
    TClipped whole;
    if (!ClipRect(s, l, t, r, b, whole)) return;
    TouchArea(s, whole);

    const TInk pen = PenInk(Pen);
    const i64 w = r - l;
    const i64 h = b - t;
    const TPixelScale& m = s.Scale();
    // The outline's sides and the inside on the physical grid (the logical pixels at scale 1).
    const TSplit x = Split(m, l, r), y = Split(m, t, b);

    if (Pen.Style == psClear) {
        // No outline: the interior alone, as the full figure draws it.
    } else if (Pen.Style == psDot) {
        const bool gaps = GapsPainted(Pen, Brush);
        const TInk gap = GapInk(Pen, Brush);
        DotEdge(s, {l, t, 1, 0, w, 0}, {x.A, x.D, y.A, y.B}, pen, gap, gaps);
        DotEdge(s, {r - 1, t + 1, 0, 1, h - 1, w}, {y.B, y.D, x.C, x.D}, pen, gap, gaps);
        if (w >= 2) {
            DotEdge(s, {r - 2, b - 1, -1, 0, h >= 2 ? w - 1 : 0, w + h - 1}, {x.A, x.C, y.C, y.D},
                    pen, gap, gaps);
            DotEdge(s, {l, b - 2, 0, -1, h - 2, 2 * w + h - 2}, {y.B, y.C, x.A, x.B}, pen, gap,
                    gaps);
        }
    } else {
        SolidPhysical(s, x.A, y.A, x.D, y.B, pen);
        if (h >= 2) SolidPhysical(s, x.A, y.C, x.D, y.D, pen);
        // The side columns between the top and bottom rows.
        SolidPhysical(s, x.A, y.B, x.B, y.C, pen);
        if (w >= 2) SolidPhysical(s, x.C, y.B, x.D, y.C, pen);
    }

    if (w > 2 && h > 2 && Brush.Style != bsClear) {
        const TInk brush{pen.Op, ColorToPixel(Brush.Color)};
        TClipped inner;
        if (Brush.Style == bsSolid)
            SolidPhysical(s, x.B, y.B, x.C, y.C, brush);
        else if (ClipRect(s, l + 1, t + 1, r - 1, b - 1, inner))
            FillArea(s, inner, Brush.Style, brush);
    }
}

void TCanvas::FillRect(const TRect& rect) {
    TSurface& s = *FSurface;
    const i64 l = std::min(rect.Left, rect.Right);
    const i64 r = std::max(rect.Left, rect.Right);
    const i64 t = std::min(rect.Top, rect.Bottom);
    const i64 b = std::max(rect.Top, rect.Bottom);
    TClipped c;
    if (!ClipRect(s, l, t, r, b, c)) return;
    TouchArea(s, c);
    FillArea(s, c, Brush.Style, {TRasterOp::Copy, ColorToPixel(Brush.Color)});
}

// Text is never inverted: the background (solid brush only) and the glyphs are copied whatever
// the pen mode. The position after the text saturates at the int range.
void TCanvas::TextOut(int x, int y, std::string_view text) {
    const int width = TextWidth(text);
    FPenPos = {SaturateToInt(i64{x} + width), y};
    TSurface& s = *FSurface;
    if (s.Empty() || text.empty()) return;
    s.Touch();
    if (Brush.Style == bsSolid) {
        TClipped c;
        const i64 height = TextHeight(text);
        if (ClipRect(s, x, y, i64{x} + width, i64{y} + height, c))
            FillArea(s, c, bsSolid, {TRasterOp::Copy, ColorToPixel(Brush.Color)});
    }
    // Glyphs may overhang the cell, so they are clipped to the surface only. They are rasterised
    // at the physical size, from the cell's top-left on the physical grid.
    const TPixelScale& m = s.Scale();
    DrawGlyphs(s, Font, SaturateToInt(m.Edge(x)), SaturateToInt(m.Edge(y)), text,
               ColorToPixel(Font.Color()), m.Ratio());
}

int TCanvas::TextWidth(std::string_view text) const {
    return GlyphTextWidth(Font, text);
}

// The cell height of the font, whatever the text (an empty text too).
int TCanvas::TextHeight(std::string_view) const {
    return FontMetrics(Font).Height();
}

TColor TCanvas::Pixel(int x, int y) const {
    const TSurface& s = *FSurface;
    if (x < 0 || y < 0 || x >= s.LogicalWidth() || y >= s.LogicalHeight()) return -1;
    const TPixelScale& m = s.Scale();
    return PixelToRGB(s.At(static_cast<int>(m.Edge(x)), static_cast<int>(m.Edge(y))));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    TSurface& s = *FSurface;
    TClipped c;
    if (!ClipRect(s, x, y, i64{x} + 1, i64{y} + 1, c)) return;
    TouchArea(s, c);
    SolidArea(s, c, {TRasterOp::Copy, ColorToPixel(color)});
}

} // namespace vcl
