#pragma once
// TCanvas draws on a TSurface in client pixels, clipped to the surface. Pen, brush, font and the
// current position are plain state on the canvas and keep their values between calls.
//
// Client pixels are the surface's logical pixels. At a surface scale r above 1 every edge of a
// figure lands at round(edge * r) on the physical grid, so fills and lines stay sharp; dots and
// hatch keep their pattern in logical pixels (each logical pixel of it becomes a block); text is
// rasterised at the physical size while TextWidth and TextHeight stay logical. At r = 1 logical
// and physical pixels are the same.
//
// Rules every call follows:
// - LineTo paints its start point and not its end point; a pen wider than one pixel widens the
//   line sideways only (a vertical line of width 3 at x covers x-1..x+1, same rows).
// - Rectangle and FillRect normalise their rectangle, cover the left and top edges and not the
//   right and bottom ones, and draw nothing when it is empty. Rectangle draws a one-pixel outline
//   with the pen inside the rectangle and the interior strictly inside it with the brush; no
//   pixel is touched twice in one call.
// - pmCopy writes the pen colour; pmNot inverts every pixel the figure touches, so the same
//   figure drawn twice restores the surface. FillRect always copies the brush.
// - psDot: three pixels on, three off, running on along a rectangle's outline; the gaps get the
//   brush colour only with a bsSolid brush.
// - bsBDiagonal: one-pixel hatch lines rising to the right on every eighth diagonal, anchored to
//   the surface origin; only the lines are painted.
// - psClear draws no line and no outline, bsClear no interior: a Rectangle with one of them draws
//   exactly the part of the full figure that the other draws, so a figure drawn by inversion can
//   be drawn in parts (the outline, and the interior in column spans) with the same pixels.
//
// How the rules are pinned down where they leave a choice:
// - A sloped line steps along its longer axis; the offset on the other axis rounds halves away
//   from the start. Widening goes along the shorter axis (rows for lines closer to horizontal,
//   exactly 45 degrees included). A width below 1 counts as 1.
// - The Rectangle outline is one pixel wide whatever Pen.Width. A dotted outline is walked
//   clockwise from the top-left corner: top edge left to right, right edge down, bottom edge
//   right to left, left edge up. A dotted LineTo counts its pattern from the start point.
// - With pmNot, everything a figure touches is inverted: dots, the gaps of a dotted pen when the
//   brush is solid, a solid interior, or the hatch lines of a hatched one.
// - A pixel is on the bsBDiagonal hatch when (x + y) % 8 == 0.
// - TextOut copies whatever the pen mode. TextHeight is the font's cell height for any text.
// - Coordinates are worked out in 64 bits; a position after TextOut saturates at the int range.
// - Every call that may change pixels bumps the surface's generation; a line, rectangle or fill
//   entirely off the surface leaves it alone.

#include "../glyphs/Font.h"
#include "../pixels/Color.h"
#include "../pixels/Geometry.h"

#include <string_view>

namespace vcl {

class TSurface;

enum class TPenMode : std::uint8_t { pmCopy, pmNot };
enum class TPenStyle : std::uint8_t { psSolid, psDot, psClear };
enum class TBrushStyle : std::uint8_t { bsSolid, bsBDiagonal, bsClear };

using enum TPenMode;
using enum TPenStyle;
using enum TBrushStyle;

struct TPen {
    TColor Color = clBlack;
    TPenMode Mode = pmCopy;
    TPenStyle Style = psSolid;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
    explicit TCanvas(TSurface& surface) : FSurface(&surface) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return FPenPos; }

    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);

    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Pixels[x][y] as a TColor (RGB); outside the surface it reads as -1 and writes nothing. At a
    // scale above 1 it reads the physical pixel at the logical pixel's top-left and writes its
    // whole block.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    TSurface& Surface() { return *FSurface; }
    const TSurface& Surface() const { return *FSurface; }

private:
    TSurface* FSurface;
    TPoint FPenPos;
};

} // namespace vcl
