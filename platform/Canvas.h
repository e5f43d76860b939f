#pragma once
// TCanvas draws on a TSurface in client pixels, clipped to the surface. Pen, brush, font and the
// current position are plain state on the canvas and keep their values between calls.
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

#include "Color.h"
#include "Font.h"
#include "Geometry.h"

#include <string_view>

namespace vcl {

class TSurface;

enum class TPenMode : std::uint8_t { pmCopy, pmNot };
enum class TPenStyle : std::uint8_t { psSolid, psDot };
enum class TBrushStyle : std::uint8_t { bsSolid, bsBDiagonal };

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

    // Pixels[x][y] as a TColor (RGB); outside the surface it reads as -1 and writes nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    TSurface& Surface() { return *FSurface; }
    const TSurface& Surface() const { return *FSurface; }

private:
    TSurface* FSurface;
    TPoint FPenPos;
};

} // namespace vcl
