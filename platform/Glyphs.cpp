#include "Glyphs.h"
// Placeholder until the FreeType renderer lands.
namespace vcl {
TFontMetrics FontMetrics(const TFont& font) {
    const int em = font.Height() < 0 ? -font.Height() : font.Height();
    return {em, em / 4};
}
int GlyphTextWidth(const TFont& font, std::string_view utf8) {
    const int em = font.Height() < 0 ? -font.Height() : font.Height();
    return static_cast<int>(utf8.size()) * (em / 2);
}
void DrawGlyphs(TSurface&, const TFont&, int, int, std::string_view, std::uint32_t) {}
} // namespace vcl
