/*
 * Draws one line of text by walking its code points with a pen that starts at x, fetching each
 * glyph from the cache and blending its coverage into the surface. Underline and strike-out come
 * last, because they span from x to wherever the pen ended. Positions are 64-bit, so text far off
 * the surface is clipped rather than overflowing int.
 */
#include "platform/glyphs/GlyphBlend.h"

#include "platform/glyphs/Utf8.h"
#include "platform/pixels/Surface.h"

#include <algorithm>

namespace vcl::glyphs {
namespace {

using i64 = std::int64_t;

// One glyph's coverage at (gx, gy), the bitmap's top-left. Callers skip glyphs off the surface.
void BlendGlyph(TSurface& s, const TGlyph& g, i64 gx, i64 gy, std::uint32_t pixel) {
    // With gx = -3 and a Width of 8, x0 is 0 and x1 is 5, so surface columns 0 to 4 show bitmap
    // columns 3 to 7.
    const int x0 = static_cast<int>(std::max<i64>(gx, 0));
    const int x1 = static_cast<int>(std::min<i64>(gx + g.Width, s.Width()));
    const int y0 = static_cast<int>(std::max<i64>(gy, 0));
    const int y1 = static_cast<int>(std::min<i64>(gy + g.Rows, s.Height()));
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* cov =
            g.Coverage.data() + static_cast<std::size_t>(row - gy) * g.Width - gx;
        std::uint32_t* dst = s.Row(row);
        for (int col = x0; col < x1; ++col)
            if (const unsigned a = cov[col]) dst[col] = Blend(dst[col], pixel, a);
    }
}

// A rule across the text's advance from x to `pen`, `thickness` rows from `top`.
void Rule(TSurface& s, i64 x, i64 pen, i64 top, int thickness, std::uint32_t pixel) {
    const i64 r0 = std::max<i64>(top, 0);
    const i64 r1 = std::min<i64>(top + thickness, s.Height());
    const i64 c0 = std::max<i64>(x, 0);
    const i64 c1 = std::min<i64>(pen, s.Width());
    // Empty text leaves pen equal to x, and a rule wholly off one side gives c0 > c1; std::fill
    // needs an ordered range.
    if (c0 >= c1) return;
    for (i64 row = r0; row < r1; ++row)
        std::fill(s.Row(static_cast<int>(row)) + c0, s.Row(static_cast<int>(row)) + c1, pixel);
}

} // namespace

void DrawText(TSurface& s, TGlyphCache& cache, TSizedFace& f, int x, int y, std::string_view utf8,
              std::uint32_t pixel, TFontStyles style) {
    // Glyph lookup renders through the face, so a null one must stop here.
    if (!f.Face || s.Empty()) return;
    const i64 baseline = i64{y} + f.Metrics.Ascent;
    const i64 w = s.Width();
    const i64 h = s.Height();
    i64 pen = x;
    for (std::size_t i = 0; i < utf8.size();) {
        const TGlyph& g = cache.Glyph(f, NextCodePoint(utf8, i));
        const i64 gx = pen + g.Left;
        const i64 gy = baseline - g.Top;
        // The pen moves before the skip below, so blanks and clipped glyphs still place what
        // follows and lengthen the rules.
        pen += g.Advance;
        if (g.Width == 0 || gx >= w || gy >= h || gx + g.Width <= 0 || gy + g.Rows <= 0) continue;
        BlendGlyph(s, g, gx, gy, pixel);
    }
    // With y = 10, Ascent 9 and UnderlineOffset 1, the baseline is row 19 and the underline starts
    // at row 20.
    if (style & fsUnderline)
        Rule(s, x, pen, baseline + f.UnderlineOffset, f.UnderlineThickness, pixel);
    if (style & fsStrikeOut)
        Rule(s, x, pen, baseline - f.StrikeOffset, f.UnderlineThickness, pixel);
}

} // namespace vcl::glyphs
