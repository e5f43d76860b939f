#pragma once
// Glyphs through FreeType, with fontconfig choosing the face for a font name. Faces and rendered
// glyphs are cached; the same text in the same font always has the same width.
//
// Sizes: a negative TFont height is the em size in pixels. A positive height is the cell height
// (ascender to descender): the em is scaled from the face's design ascender and descender and
// then made smaller until the hinted cell fits. Height 0 means the default em of 11 pixels. The
// em is kept within 1..256 pixels.
//
// Names: fontconfig's substitution picks the face, so "Arial" becomes a metric-compatible face
// such as Liberation Sans. The classic raster names ("MS Sans Serif", "Small Fonts", "System",
// "MS Serif", "Courier") fall back to the matching outline family first, so they get similar
// proportions rather than the desktop's default sans. fsBold and fsItalic ask for weight and
// slant; when the chosen file lacks them, fontconfig's synthetic emboldening and slant apply.
// fsUnderline and fsStrikeOut draw lines across the text's advance.
//
// Text is UTF-8. Each byte that does not start a valid sequence reads as U+FFFD; NUL and other
// control characters go through the face's character map like any other code point. A code
// point the face does not have draws the face's missing-glyph box with its advance. Widths are
// the sum of hinted integer advances, without kerning, so they add up exactly over pieces of
// text. When no face can be found at all, text draws nothing and is 0 wide; the cell then keeps
// a nominal height (four fifths ascent, one fifth descent of the em) so layouts stay sane.
//
// Scale: at a device pixel ratio r the text is rasterised at the physical size, from a face at
// PhysicalFontHeight(height, r); layout (widths and cell heights) stays in logical pixels.
//
// Rendering is tuned for small UI text: glyphs are hinted vertically (FreeType's light target)
// and drawn with grey coverage, darkened by a gamma of 1.5, blended between the pixel under them
// and the text colour.

#include "Font.h"
#include "FontMetrics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vcl {

class TSurface;

TFontMetrics FontMetrics(const TFont& font);
int GlyphTextWidth(const TFont& font, std::string_view utf8);

// The TFont height a font is rendered at on a surface of scale r: the em (negative heights and
// 0) or the cell (positive heights) times r, rounded; r = 1 gives the height itself.
int PhysicalFontHeight(int height, double scale);

// Draws the text's glyphs with the cell's top-left at (x, y) in `pixel` (0x00RRGGBB), clipped to
// the surface. x and y are surface pixels; the glyphs are those of the font at `scale`.
// Backgrounds are the caller's.
void DrawGlyphs(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                std::uint32_t pixel, double scale = 1.0);

// The engine shares fontconfig's current configuration (the one Qt's font database loads and
// frees) instead of loading a configuration of its own: a host that uses fontconfig itself calls
// this at start-up, before the first text is measured or drawn, so the font configuration is
// loaded once. Without it (headless, no Qt) the engine loads and frees a configuration of its
// own. A call after the engine was created changes nothing.
void ShareCurrentFontConfiguration();

// The glyph engine owns the FreeType library, a reference to fontconfig's configuration, every
// face opened and every glyph rendered. Instance() is the process-wide engine behind the
// functions above: it is created on first use, lives until the process exits and is the text path's
// only mutable global. Lookups are cached per (name, height, style), so after the first use of a
// font and of a character, measuring and drawing text allocates nothing. Calls are serialised by a
// mutex.
class TGlyphEngine {
public:
    static TGlyphEngine& Instance();

    // An engine whose fontconfig configuration holds no fonts at all, to exercise the path
    // where no face can be found.
    struct NoFonts {};
    explicit TGlyphEngine(NoFonts);

    ~TGlyphEngine();
    TGlyphEngine(const TGlyphEngine&) = delete;
    TGlyphEngine& operator=(const TGlyphEngine&) = delete;

    TFontMetrics Metrics(const TFont& font);
    int TextWidth(const TFont& font, std::string_view utf8);
    void Draw(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
              std::uint32_t pixel, double scale = 1.0);

    // "Family Style" of the face chosen for the font ("Liberation Sans Bold"), empty when none.
    std::string FaceName(const TFont& font);
    // The em size in pixels the font is rendered at (0 when no face was found).
    int EmPixels(const TFont& font);

private:
    TGlyphEngine();

    struct TImpl;
    explicit TGlyphEngine(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> FImpl;
};

} // namespace vcl
