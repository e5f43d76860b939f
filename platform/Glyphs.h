#pragma once
// Glyphs through FreeType, with fontconfig choosing the face for a font name. Faces and rendered
// glyphs are cached; the same text in the same font always has the same width.

#include "Font.h"

#include <string_view>

namespace vcl {

class TSurface;

struct TFontMetrics {
    int Ascent = 0;  // pixels above the baseline
    int Descent = 0; // pixels below the baseline
    int Height() const { return Ascent + Descent; }
};

TFontMetrics FontMetrics(const TFont& font);
int GlyphTextWidth(const TFont& font, std::string_view utf8);

// Draws the text's glyphs with the cell's top-left at (x, y) in `pixel` (0x00RRGGBB), clipped to
// the surface. Backgrounds are the caller's.
void DrawGlyphs(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                std::uint32_t pixel);

} // namespace vcl
