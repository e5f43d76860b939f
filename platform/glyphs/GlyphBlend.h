#pragma once
// Blending: a text's rendered glyphs drawn onto a surface, coverage blended between the pixel
// under them and the text colour, and the underline and strike-out rules. Part of the glyph
// engine; callers serialise.

#include "platform/glyphs/GlyphCache.h"

#include <cstdint>
#include <string_view>

namespace vcl {
class TSurface;
}

namespace vcl::glyphs {

// Blends coverage a (0..255) of `fg` over `bg`, per channel.
inline std::uint32_t Blend(std::uint32_t bg, std::uint32_t fg, unsigned a) {
    if (a == 255) return fg;
    const unsigned inv = 255 - a;
    auto mix = [&](int shift) {
        const unsigned b = (bg >> shift) & 0xFF;
        const unsigned f = (fg >> shift) & 0xFF;
        return ((f * a + b * inv + 127) / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

// Draws the text with the cell's top-left at (x, y) in surface pixels, clipped to the surface;
// `style` adds the underline and strike-out rules.
void DrawText(TSurface& s, TGlyphCache& cache, TSizedFace& face, int x, int y,
              std::string_view utf8, std::uint32_t pixel, TFontStyles style);

} // namespace vcl::glyphs
