// The canvas at a device pixel ratio above 1: every logical edge on the physical grid, dots and
// hatch in logical pixels, text at the physical size, and the area a host has to copy.

#include "platform/canvas/Canvas.h"
#include "platform/pixels/Color.h"
#include "platform/pixels/PixelScale.h"
#include "platform/pixels/Surface.h"
#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/Resample.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

// Checks that Edge(x) is x * r rounded to the nearest integer. At 1.5 the products 1.5, 3, 4.5, 6
// and 7.5 give 2, 3, 5, 6 and 8, so neighbouring logical pixels are 2, 1, 2, 1 and 2 physical
// pixels wide.
TEST(PixelScale, EdgesLandOnRoundedMultiples) {
    struct Case {
        double R;
        std::vector<long> Edges; // Edge(0), Edge(1), ...
    } cases[] = {
        {1.0, {0, 1, 2, 3, 4}},
        {1.25, {0, 1, 3, 4, 5, 6, 8}}, // 1.25, 2.5, 3.75, 5, 6.25, 7.5:
                                       // halves go up
        {1.5, {0, 2, 3, 5, 6, 8}},
        {2.0, {0, 2, 4, 6}},
        {3.0, {0, 3, 6}},
    };
    for (const Case& c : cases) {
        const TPixelScale m(c.R);
        for (std::size_t x = 0; x < c.Edges.size(); ++x)
            EXPECT_EQ(m.Edge(static_cast<long>(x)), c.Edges[x]) << "r " << c.R << " edge " << x;
    }
}

// Halves round towards plus infinity, not away from zero: std::round would turn -1.5 into -2. At
// 1.5 logical pixel -2 then covers physical -3 and -2, and pixel -1 covers -1 alone, so the widths
// 2, 1, 2, 1 run on unbroken through the origin.
TEST(PixelScale, NegativeEdgesRoundHalvesUpToo) {
    EXPECT_EQ(TPixelScale(1.5).Edge(-1), -1); // -1.5
    EXPECT_EQ(TPixelScale(1.5).Edge(-2), -3);
    EXPECT_EQ(TPixelScale(2.0).Edge(-2), -4);
}

// PixelOf undoes Edge: logical pixel x owns the physical pixels from Edge(x) up to, but not
// including, Edge(x + 1). The edges 0, 2, 3, 5, 6, 8 at 1.5 give the owners listed here by hand,
// and the loop below holds the two methods against each other for more ratios.
TEST(PixelScale, EveryPhysicalPixelBelongsToTheLogicalPixelThatCoversIt) {
    const TPixelScale m15(1.5);
    const long owners15[] = {0, 0, 1, 2, 2, 3, 4, 4};
    for (long p = 0; p < 8; ++p) EXPECT_EQ(m15.PixelOf(p), owners15[p]) << p;
    for (double r : {1.0, 1.25, 1.333, 1.5, 1.75, 2.0, 2.5, 3.0, 7.9})
        for (long x = 0; x < 3000; ++x) {
            const TPixelScale m(r);
            for (long p = m.Edge(x); p < m.Edge(x + 1); ++p)
                ASSERT_EQ(m.PixelOf(p), x) << "r " << r << " physical " << p;
        }
}

// The ratio is clamped to 1..8. NaN needs its own care, since it compares false with both bounds
// and an ordinary clamp would let it through; it has to come out as 1.
TEST(PixelScale, RatiosOutsideOneToEightAreHeldThere) {
    EXPECT_EQ(TPixelScale(0.5).Ratio(), 1.0);
    EXPECT_EQ(TPixelScale(-3).Ratio(), 1.0);
    EXPECT_EQ(TPixelScale(std::numeric_limits<double>::quiet_NaN()).Ratio(), 1.0);
    EXPECT_EQ(TPixelScale(20).Ratio(), 8.0);
    EXPECT_EQ(TPixelScale(std::numeric_limits<double>::infinity()).Ratio(), 8.0);
    EXPECT_TRUE(TPixelScale(1.0).IsUnit());
    EXPECT_FALSE(TPixelScale(1.5).IsUnit());
}

TEST(ScaledSurface, HasThePhysicalSizeOfItsLogicalPicture) {
    TSurface s(10, 7, 0x123456);
    s.SetScale(TPixelScale(1.5), 0x123456);
    EXPECT_EQ(s.LogicalWidth(), 10);
    EXPECT_EQ(s.LogicalHeight(), 7);
    EXPECT_EQ(s.Width(), 15);
    EXPECT_EQ(s.Height(), 11); // 10.5 rounds up
    // Resize takes logical sizes and keeps the scale: 4 x 2 at 1.5 makes 6 x 3 physical pixels.
    s.Resize(4, 2);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.Height(), 3);
    s.SetScale(TPixelScale(1.0));
    EXPECT_EQ(s.Width(), 4);
    EXPECT_EQ(s.At(3, 1), 0x123456u) << "pixels that still fit are kept";
}

// Figures drawn on a 1x surface and on one of scale r, both starting white.
struct Figure {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
};

void Prepare(TCanvas& c) {
    c.Pen = TPen{clBlack};
    c.Brush = TBrush{clRed};
}

class ScaledFigures : public ::testing::TestWithParam<Figure> {};

// Draws the figure once at scale 1 and once per ratio on a new surface, then compares. The scale
// is made without a line rule, so this also pins the default to widening lines like everything
// else. The odd size 37 x 23 gives rounded physical sizes, 56 x 35 at 1.5.
TEST_P(ScaledFigures, AreThe1xPictureEnlargedByTheEdgeMap) {
    TSurface one(37, 23, 0xFFFFFF);
    TCanvas c1(one);
    Prepare(c1);
    GetParam().Draw(c1);
    for (double r : {1.25, 1.5, 2.0, 3.0}) {
        TSurface scaled(37, 23, 0xFFFFFF);
        scaled.SetScale(TPixelScale(r), 0xFFFFFF);
        TCanvas c(scaled);
        Prepare(c);
        GetParam().Draw(c);
        EXPECT_TRUE(SameAsEnlarged(scaled, one)) << "r " << r;
    }
}

// Text has no figure here: it is rasterised at the physical size, so it would not equal the
// enlarged 1x picture.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ScaledFigures,
    ::testing::Values(Figure{"fill", [](TCanvas& c) { c.FillRect(Rect(3, 2, 30, 19)); }},
                      Figure{"fill off the edges",
                             [](TCanvas& c) { c.FillRect(Rect(-5, 20, 50, 40)); }},
                      Figure{"rectangle",
                             [](TCanvas& c) {
                                 c.Rectangle(2, 1, 35, 22);
                                 c.Rectangle(30, 5, 4, 9);
                             }},
                      Figure{"wide vertical and horizontal lines",
                             [](TCanvas& c) {
                                 c.Pen.Width = 3;
                                 c.MoveTo(5, 2);
                                 c.LineTo(5, 20);
                                 c.MoveTo(36, 11);
                                 c.LineTo(1, 11);
                             }},
                      Figure{"sloped lines",
                             [](TCanvas& c) {
                                 c.MoveTo(1, 1);
                                 c.LineTo(33, 20);
                                 c.Pen.Width = 2;
                                 c.MoveTo(30, 2);
                                 c.LineTo(20, 22);
                             }},
                      Figure{"dotted line",
                             [](TCanvas& c) {
                                 c.Pen.Style = psDot;
                                 c.MoveTo(2, 3);
                                 c.LineTo(35, 15);
                             }},
                      Figure{"the rubber band: dotted, hatched, inverted",
                             [](TCanvas& c) {
                                 c.FillRect(Rect(0, 0, 20, 23));
                                 c.Pen = TPen{clBlack, pmNot, psDot};
                                 c.Brush.Style = bsBDiagonal;
                                 c.Rectangle(3, 4, 31, 19);
                             }},
                      Figure{"hatch and dots with a solid brush behind the gaps",
                             [](TCanvas& c) {
                                 c.Pen.Style = psDot;
                                 c.Rectangle(1, 1, 36, 22);
                                 c.Brush.Style = bsBDiagonal;
                                 c.FillRect(Rect(5, 5, 25, 18));
                             }},
                      Figure{"pixels",
                             [](TCanvas& c) {
                                 for (int i = 0; i < 20; ++i)
                                     c.SetPixel(i * 2 % 37, i, RGB(i * 10, 0, 255));
                             }}),
    CaseName{});

// pmNot undoes itself only when the second pass touches exactly the pixels of the first. Pen,
// brush and corners stay as they are between the two calls, so the dots start at the same place
// both times.
TEST(ScaledCanvas, InvertingTwiceRestoresTheSurface) {
    TSurface s(40, 20, 0x336699);
    s.SetScale(TPixelScale(1.5), 0x336699);
    TCanvas c(s);
    c.FillRect(Rect(0, 0, 17, 20));
    const TSurface before = s;
    c.Pen = TPen{clBlack, pmNot, psDot};
    c.Brush.Style = bsBDiagonal;
    c.Rectangle(3, 2, 33, 17);
    EXPECT_GT(CountDiff(s, before), 0);
    c.Rectangle(3, 2, 33, 17);
    EXPECT_TRUE(SameAs(s, before));
}

TEST(ScaledCanvas, ReadsAndLayoutStayLogical) {
    TSurface s(40, 20, 0xFFFFFF);
    s.SetScale(TPixelScale(2.0), 0xFFFFFF);
    TCanvas c(s);
    c.Brush.Color = clBlue;
    // One logical pixel: at 2.0 its edges 10..11 and 5..6 become 20..22 and 10..12, which is the
    // block of four physical pixels checked below.
    c.FillRect(Rect(10, 5, 11, 6));
    EXPECT_EQ(c.Pixel(10, 5), clBlue);
    EXPECT_EQ(c.Pixel(11, 5), clWhite);
    // Physical column 40 exists, as the surface is 80 physical pixels wide, but the bounds of
    // Pixel are logical and end at 40.
    EXPECT_EQ(c.Pixel(40, 0), -1) << "outside the logical picture";
    EXPECT_TRUE(AreaIs(s, Rect(20, 10, 22, 12), clBlue)) << "the logical pixel's 2x2 block";
    EXPECT_EQ(CountColor(s, clBlue), 4);

    TSurface flat(40, 20);
    TCanvas c1(flat);
    c.Font.SetName("Arial");
    c1.Font.SetName("Arial");
    EXPECT_EQ(c.TextWidth("12:00 PM"), c1.TextWidth("12:00 PM"));
    EXPECT_EQ(c.TextHeight("x"), c1.TextHeight("x"));
    c.TextOut(3, 4, "ab");
    EXPECT_EQ(c.PenPos(), (TPoint{3 + c1.TextWidth("ab"), 4}));
}

TEST(ScaledCanvas, TextIsRasterisedAtThePhysicalSizeNotEnlarged) {
    TSurface one(60, 20, 0xFFFFFF);
    TSurface two(60, 20, 0xFFFFFF);
    two.SetScale(TPixelScale(2.0), 0xFFFFFF);
    for (TSurface* s : {&one, &two}) {
        TCanvas c(*s);
        c.Font.SetName("Arial");
        c.Font.SetHeight(-11);
        c.Font.SetColor(clBlack);
        c.Brush = TBrush{clYellow};
        c.TextOut(4, 3, "Hg8");
    }
    TCanvas c1(one);
    c1.Font.SetName("Arial");
    c1.Font.SetHeight(-11);
    const TRect cell = Rect(4, 3, 4 + c1.TextWidth("Hg8"), 3 + c1.TextHeight("Hg8"));
    const TRect cell2 = Rect(2 * cell.Left, 2 * cell.Top, 2 * cell.Right, 2 * cell.Bottom);
    // The cell's background is the 1x cell enlarged: yellow there and nowhere else.
    EXPECT_GT(CountColor(two, clYellow, cell2), 0);
    // Equal counts for the whole surface and for the cell mean that no yellow lies outside it; the
    // two corner checks then show that the fill reaches both ends of the cell.
    EXPECT_EQ(CountColor(two, clYellow), CountColor(two, clYellow, cell2));
    EXPECT_EQ(PixelAt(two, cell2.Left, cell2.Top), clYellow);
    EXPECT_EQ(PixelAt(two, cell2.Right - 1, cell2.Bottom - 1), clYellow);
    // The ink lies within the enlarged cell, and it is not made of 2x2 blocks.
    const TRect ink1 = InkBounds(one, clYellow, cell);
    const TRect ink2 = InkBounds(
        two, clYellow, Rect(2 * cell.Left, 2 * cell.Top, 2 * cell.Right, 2 * cell.Bottom));
    ASSERT_LT(ink1.Left, ink1.Right);
    ASSERT_LT(ink2.Left, ink2.Right);
    // Glyphs rasterised afresh at the double size need not be exactly twice as tall, hence the
    // margin of three physical pixels.
    EXPECT_NEAR(ink2.Bottom - ink2.Top, 2 * (ink1.Bottom - ink1.Top), 3);
    EXPECT_FALSE(
        BlocksUniform(two, Rect(2 * cell.Left, 2 * cell.Top, 2 * cell.Right, 2 * cell.Bottom), 2));
}

TEST(Dirty, DrawingMarksThePhysicalPixelsItMayChange) {
    TSurface s(50, 30);
    s.SetScale(TPixelScale(2.0));
    (void)s.TakeDirtyArea();
    TCanvas c(s);
    c.FillRect(Rect(3, 4, 10, 6));
    c.MoveTo(20, 1);
    c.LineTo(20, 8);
    // The union of both calls in physical pixels: the fill gives 6..20 by 8..12, the line in
    // column 20 gives 40..42 by 2..16. Reading the area also empties it, so the next call starts
    // from nothing.
    EXPECT_EQ(s.TakeDirtyArea(), Rect(6, 2, 42, 16));
    EXPECT_EQ(s.TakeDirtyArea(), TRect{}) << "taken";
    c.FillRect(Rect(60, 0, 70, 5));
    EXPECT_EQ(s.TakeDirtyArea(), TRect{}) << "nothing on the surface";
    const auto generation = s.Generation();
    c.Pen = TPen{clBlack, pmNot, psDot};
    c.Brush.Style = bsBDiagonal;
    c.Rectangle(40, 20, 5, 25);
    // The corners arrive flipped and are put in order: 5..40 by 20..25 doubles to 10..80 by
    // 40..50. The area is the figure's whole box, although dots and hatch change only some pixels
    // in it.
    EXPECT_EQ(s.TakeDirtyArea(), Rect(10, 40, 80, 50));
    EXPECT_GT(s.Generation(), generation);
}

// ---- even lines ----------------------------------------------------------------------------

// A line one logical pixel wide covers floor(r) physical pixels from round(x * r) (from its
// column's right edge when mirrored); three pixels wide, three times as many, centred on them.
// Worked out by hand: at 1.25 column 1 is physical 1..2 and column 5 is 6; at 1.5 column 2 is
// 3..4; at 1.75 column 3 is 5..6 and column 2 is 4.
TEST(EvenLineRule, GivesEveryLineOfOneWidthOnePhysicalWidth) {
    struct Case {
        double R;
        TLineRule Rule;
        int X;
        int PenWidth;
        int First;    // the line's first physical column
        int FirstRow; // and row (rows keep to their top edge also when mirrored)
        int Width;
    } cases[] = {
        {1.25, TLineRule::Enlarged, 1, 1, 1, 1, 2},     {1.25, TLineRule::Even, 1, 1, 1, 1, 1},
        {1.25, TLineRule::EvenMirrored, 1, 1, 2, 1, 1}, {1.25, TLineRule::Even, 5, 3, 5, 5, 3},
        {1.5, TLineRule::Enlarged, 2, 1, 3, 3, 2},      {1.5, TLineRule::Even, 2, 1, 3, 3, 1},
        {1.75, TLineRule::Even, 3, 1, 5, 5, 1},         {1.75, TLineRule::Even, 3, 3, 4, 4, 3},
        {1.75, TLineRule::EvenMirrored, 3, 3, 5, 4, 3}, {2.0, TLineRule::Even, 3, 3, 4, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("r " + std::to_string(c.R) + " x " + std::to_string(c.X) + " width " +
                     std::to_string(c.PenWidth) + " rule " + std::to_string(int(c.Rule)));
        // Both directions run through the same case, because mirroring moves vertical lines only:
        // at 1.25 with the mirrored rule column 1 is drawn at physical 2, but row 1 still at 1.
        for (const bool vertical : {true, false}) {
            TSurface s(12, 12, 0xFFFFFF);
            s.SetScale(TPixelScale(c.R, c.Rule), 0xFFFFFF);
            TCanvas canvas(s);
            canvas.Pen = TPen{clBlack, pmCopy, psSolid, c.PenWidth};
            if (vertical) {
                canvas.MoveTo(c.X, 2);
                canvas.LineTo(c.X, 9);
            } else {
                canvas.MoveTo(2, c.X);
                canvas.LineTo(9, c.X);
            }
            const int first = vertical ? c.First : c.FirstRow;
            // Edge(5) lies between the line's ends at 2 and 9, so the scan crosses its middle and
            // not an end. The surface is square, which lets Width bound the scan either way.
            const int mid = static_cast<int>(TPixelScale(c.R).Edge(5));
            long across = 0;
            int at = -1;
            for (int i = 0; i < s.Width(); ++i) {
                const bool ink = PixelAt(s, vertical ? i : mid, vertical ? mid : i) == clBlack;
                across += ink;
                if (ink && at < 0) at = i;
            }
            EXPECT_EQ(at, first) << (vertical ? "vertical" : "horizontal");
            EXPECT_EQ(across, c.Width) << (vertical ? "vertical" : "horizontal");
        }
    }
}

// A rectangle from (1, 1) to (5, 4) at 1.5 covers physical columns 2..7 and rows 2..5 (its edges
// at 1.5, 7.5, 1.5 and 6, halves up); with even lines its outline is one physical pixel on every
// side, the brush inside.
TEST(EvenLineRule, ARectangleKeepsItsEdgesAndGetsAnEvenOutline) {
    TSurface s(6, 5, 0xFFFFFF);
    s.SetScale(TPixelScale(1.5, TLineRule::Even), 0xFFFFFF);
    TCanvas c(s);
    c.Pen = TPen{clBlack};
    c.Brush = TBrush{clRed};
    // Enlarged lines would make the left side one physical pixel wide and the right side, logical
    // column 4, two (6 and 7). The even rule keeps only 7, and the brush takes over column 6.
    c.Rectangle(1, 1, 5, 4);
    const Rows expected{
        ".........", //
        ".........", //
        "..######.", //
        "..#oooo#.", //
        "..#oooo#.", //
        "..######.", //
        ".........", //
        ".........", //
    };
    EXPECT_EQ(Picture(s, {{clWhite, '.'}, {clBlack, '#'}, {clRed, 'o'}}), expected);
}

// The dots and the gaps of a dotted outline (with a solid brush, which paints the gaps) cover
// exactly the solid outline's pixels, and an inverting figure drawn twice restores the surface.
TEST(EvenLineRule, DotsCoverTheOutlineAndInversionsUndoThemselves) {
    for (double r : {1.25, 1.5, 1.75})
        for (TLineRule rule : {TLineRule::Even, TLineRule::EvenMirrored}) {
            SCOPED_TRACE("r " + std::to_string(r));
            auto draw = [&](TPenStyle style) {
                TSurface s(40, 20, 0xFFFFFF);
                s.SetScale(TPixelScale(r, rule), 0xFFFFFF);
                TCanvas c(s);
                c.Pen = TPen{clBlack, pmCopy, style};
                // Black like the pen, so the gaps of the dotted outline come out in the same
                // colour as the dots and the dotted and solid drawings can be compared directly.
                c.Brush = TBrush{clBlack};
                c.Rectangle(3, 2, 33, 17);
                c.Brush = TBrush{clWhite};
                c.FillRect(Rect(4, 3, 32, 16)); // the logical inside
                return s;
            };
            EXPECT_TRUE(SameAs(draw(psDot), draw(psSolid)));

            TSurface s(40, 20, 0x336699);
            s.SetScale(TPixelScale(r, rule), 0x336699);
            TCanvas c(s);
            c.FillRect(Rect(0, 0, 17, 20));
            const TSurface before = s;
            // Pen and brush are set again in each pass, since the body changes both; only an
            // identical second pass can undo the first. The figures overlap, which does no harm
            // because inversions cancel in whatever order they come.
            for (int twice = 0; twice < 2; ++twice) {
                c.Pen = TPen{clBlack, pmNot, psDot};
                c.Brush.Style = bsBDiagonal;
                c.Rectangle(3, 2, 33, 17);
                c.Brush.Style = bsSolid;
                c.Pen.Style = psSolid;
                c.Rectangle(6, 12, 9, 15); // a caret
                c.Pen.Style = psDot;
                c.MoveTo(2, 1);
                c.LineTo(30, 1);
                c.LineTo(30, 18);
                // Reads as two checks: after the first pass the surfaces must differ, after the
                // second they must be equal.
                EXPECT_NE(CountDiff(s, before) == 0, twice == 0) << "drawn " << twice + 1;
            }
        }
}

// A position times the ratio falls on a physical pixel, and the owner of that pixel is the answer.
// Rounding 0.8 down alone would give logical 0, though the pixel there is physical 1 and belongs
// to logical 1.
TEST(PixelScale, ThePointerLandsOnTheLogicalPixelDrawnUnderIt) {
    // At 1.25 logical 1 covers physical 1 and 2, which Qt reports at 0.8 and 1.6.
    const TPixelScale m(1.25);
    EXPECT_EQ(m.PixelUnder(0.0), 0);
    EXPECT_EQ(m.PixelUnder(0.79), 0);
    EXPECT_EQ(m.PixelUnder(1 / 1.25), 1);
    EXPECT_EQ(m.PixelUnder(2 / 1.25), 1);
    EXPECT_EQ(m.PixelUnder(3 / 1.25), 2);
    // Just left of the surface has to be -1; truncating towards zero would report pixel 0.
    EXPECT_EQ(m.PixelUnder(-0.1), -1);
    EXPECT_EQ(TPixelScale(1.0).PixelUnder(7.9), 7);
    // Converting so large a double to an integer is undefined in C++, so the result is held at a
    // fixed bound.
    EXPECT_EQ(TPixelScale(2.0).PixelUnder(1e300), 1'000'000'000'000'000) << "held far off";
}

TEST(Compose, TakesTheRunsFromTheOverlayWithinTheBand) {
    // The overlay holds the band's rows only: rows 1 and 2.
    TSurface base(10, 4, 0x000001), over(10, 2, 0x000002), out(10, 4, 0);
    // Half-open column ranges, clipped to the surface: they take columns 0..1, 4..5 and 8..9 from
    // the overlay.
    const TColumnRun runs[] = {{-3, 2}, {4, 6}, {8, 30}};
    out.Compose(base, over, 1, 3, runs);
    const Rows expected{"bbbbbbbbbb", "oobboobboo", "oobboobboo", "bbbbbbbbbb"};
    EXPECT_EQ(Picture(out, {{PixelToRGB(1), 'b'}, {PixelToRGB(2), 'o'}}), expected);

    // At scale 1.5 the same picture, enlarged by the edge map: rows 1 and 2 are physical rows 2
    // to 4 (round(1.5) = 2, round(4.5) = 5), and the overlay is those three rows at full width.
    TSurface base15, out15;
    for (TSurface* s : {&base15, &out15}) s->SetScale(TPixelScale(1.5));
    base15.Resize(10, 4, 1);
    out15.Resize(10, 4, 0);
    // Built at scale 1 with physical sizes, 10 * 1.5 = 15 columns; the band and the runs passed to
    // Compose stay logical.
    const TSurface over15(15, 3, 2);
    out15.Compose(base15, over15, 1, 3, runs);
    EXPECT_TRUE(SameAsEnlarged(out15, out));
}

} // namespace
