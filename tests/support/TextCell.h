#pragma once
// Text placement checked exactly: the expected text is drawn at the expected cell on a scratch
// canvas, and the pixels of that cell must be the same on the surface under test.
//
//   EXPECT_TRUE(TextCellIs(ruler.Surface(), *ruler.Font(), "9:00", 2 + 2, 22, kBack));

#include "platform/canvas/Canvas.h"
#include "platform/glyphs/Font.h"
#include "platform/pixels/Color.h"
#include "platform/pixels/Surface.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace vcl::testing {

// A surface of the given size in `background`, with `text` drawn by TextOut at (x, y) in `font`
// on a solid `background` brush. `cell` receives the text's cell.
inline TSurface TextPicture(int width, int height, TColor background, const TFont& font,
                            std::string_view text, int x, int y, TRect* cell = nullptr) {
    TSurface s(width, height, RGBToPixel(background));
    TCanvas c(s);
    c.Font.Assign(&font);
    c.Brush.Color = background;
    c.Brush.Style = bsSolid;
    c.TextOut(x, y, text);
    if (cell) *cell = Rect(x, y, x + c.TextWidth(text), y + c.TextHeight(text));
    return s;
}

// The text's width in the font, as the canvas measures it.
inline int WidthOf(const TFont& font, std::string_view text) {
    TSurface s(1, 1);
    TCanvas c(s);
    c.Font.Assign(&font);
    return c.TextWidth(text);
}

// The cell of `text` drawn at (x, y) in `font` on `background` shows exactly that. On a
// mismatch it says where nearby the cell would match, if anywhere: "one row lower" is a fault
// of its own.
inline ::testing::AssertionResult TextCellIs(const TSurface& s, const TFont& font,
                                             std::string_view text, int x, int y,
                                             TColor background) {
    TRect cell;
    const TSurface expected =
        TextPicture(s.Width(), s.Height(), background, font, text, x, y, &cell);
    auto result = SameArea(s, expected, cell);
    if (result) return result;
    result << " (\"" << std::string(text) << "\" at " << x << "," << y << ")";
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            if (dx == 0 && dy == 0) continue;
            TRect moved;
            const TSurface there =
                TextPicture(s.Width(), s.Height(), background, font, text, x + dx, y + dy, &moved);
            if (SameArea(s, there, moved))
                return result << "; it stands " << dx << " columns and " << dy << " rows off";
        }
    return result;
}

} // namespace vcl::testing
