// Saving and restoring a canvas's settings as one value.

#include "platform/canvas/CanvasState.h"
#include "platform/pixels/Surface.h"

#include <gtest/gtest.h>

using namespace vcl;

// The saver takes the settings when it is built and puts them back when the inner block ends, so
// the checks after the block see the outer values. Inside, each setting is given a different
// value.
TEST(CanvasStateSaver, PutsBackPenBrushFontAndPosition) {
    TSurface s(10, 10);
    TCanvas c(s);
    c.Pen = TPen{clRed, pmCopy, psSolid, 3};
    c.Brush = TBrush{clBlue, bsSolid};
    c.Font.SetName("Arial");
    c.Font.SetHeight(-13);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clGreen);
    c.MoveTo(4, 7);
    const TFont font = c.Font;
    {
        const TCanvasStateSaver keep(c);
        c.Pen = TPen{clBlack, pmNot, psDot, 1};
        c.Brush = TBrush{clWhite, bsBDiagonal};
        c.Font.SetName("Courier New");
        c.Font.SetHeight(-8);
        c.Font.SetStyle(0);
        c.Font.SetColor(clYellow);
        c.MoveTo(1, 1);
        c.LineTo(9, 1);
        // Even after MoveTo and LineTo have moved the pen to (9, 1), the saved position is the one
        // from the moment the saver was built.
        EXPECT_EQ(keep.Saved().PenPos, (TPoint{4, 7}));
    }
    EXPECT_EQ(c.Pen.Color, clRed);
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Pen.Width, 3);
    EXPECT_EQ(c.Brush.Color, clBlue);
    EXPECT_EQ(c.Brush.Style, bsSolid);
    EXPECT_TRUE(c.Font == font);
    EXPECT_EQ(c.PenPos(), (TPoint{4, 7}));
}
