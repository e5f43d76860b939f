/*
 * Draws lines, rectangles, fills and text on a small surface at scale 1 and checks the pixels
 * against hand-written pictures, lists of covered areas or a second drawing of the same figure.
 * What a call paints depends on the pen, brush and font the canvas holds, so the tests set these
 * before drawing, usually from Prepare's black pen and red brush. Tables of cases feed the
 * parameterised tests, and figures kept as functions are replayed on several canvases to compare
 * clipped with unclipped and copied with inverted drawing. Coordinates go up to the ends of the
 * int range, where differences no longer fit an int.
 */
#include "platform/canvas/Canvas.h"
#include "platform/pixels/Color.h"
#include "platform/pixels/Surface.h"
#include "support/CaseName.h"
#include "support/Pixels.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

constexpr TColor kPaper = clWhite;
constexpr TColor kInk = clBlack;
constexpr TColor kFill = clRed;
const std::vector<std::pair<TColor, char>> kLegend = {{kPaper, '.'}, {kInk, '#'}, {kFill, 'r'}};

constexpr int kW = 40;
constexpr int kH = 30;

// Resets the pen and brush completely but leaves the font and the pen position alone. The
// inversion test relies on this reset to undo what a figure changed before drawing it again.
void Prepare(TCanvas& c) {
    c.Pen = TPen{};
    c.Pen.Color = kInk;
    c.Brush = TBrush{};
    c.Brush.Color = kFill;
}

// A white 40x30 surface with a black pen and a red solid brush.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() { Prepare(Canvas); }
    long Count(TColor c) const { return CountColor(Surface, c); }

    // Has to be declared before Canvas: members are built in the order of their declaration, and
    // the canvas is built on this surface.
    TSurface Surface{kW, kH, RGBToPixel(kPaper)};
    TCanvas Canvas{Surface};
};

// Areas that overlap would be counted twice, so the lists passed in must be disjoint; LineToTest
// depends on that when it compares the sum with a pixel count.
long AreaSum(const std::vector<TRect>& areas) {
    long n = 0;
    for (const TRect& r : areas) n += long{r.Right - r.Left} * (r.Bottom - r.Top);
    return n;
}

TRect Px(int x, int y) {
    return Rect(x, y, x + 1, y + 1);
}

using vcl::testing::CaseName;
using vcl::testing::PrintTo;

// ---- LineTo -------------------------------------------------------------------------------

struct LineCase {
    const char* Name;
    TPoint From, To;
    // A pen of width w reaches (w - 1) / 2 pixels, rounded down, before the line's own column or
    // row, and the rest after it: at 10, width 2 covers 10..11, width 3 covers 9..11 and width 4
    // covers 9..12.
    int Width;
    std::vector<TRect> Covered; // exactly these pixels are painted
};
// The start pixel is painted and the end pixel is not, so (2, 5) to (7, 5) covers columns 2..6 and
// the reverse 3..7. A sloped line takes one step per pixel along its longer axis and rounds the
// other coordinate: from (0, 0) to (4, 2) the rows are 0, 0.5, 1 and 1.5, giving 0, 1, 1 and 2.
// From (5, 0) to (6, 3) the columns are 5, 5.33 and 5.67, giving 5, 5 and 6, each widened by the
// pen to three.
const LineCase kLines[] = {
    {"horizontal", {2, 5}, {7, 5}, 1, {Rect(2, 5, 7, 6)}},
    {"horizontal backwards", {7, 5}, {2, 5}, 1, {Rect(3, 5, 8, 6)}},
    {"vertical", {4, 1}, {4, 6}, 1, {Rect(4, 1, 5, 6)}},
    {"vertical upwards", {4, 6}, {4, 1}, 1, {Rect(4, 2, 5, 7)}},
    {"vertical width 3", {10, 2}, {10, 8}, 3, {Rect(9, 2, 12, 8)}},
    {"vertical width 2", {10, 2}, {10, 8}, 2, {Rect(10, 2, 12, 8)}},
    {"horizontal width 3", {2, 10}, {9, 10}, 3, {Rect(2, 9, 9, 12)}},
    {"horizontal width 4", {2, 10}, {9, 10}, 4, {Rect(2, 9, 9, 13)}},
    {"width 0 draws one pixel wide", {2, 5}, {7, 5}, 0, {Rect(2, 5, 7, 6)}},
    {"diagonal", {0, 0}, {4, 4}, 1, {Px(0, 0), Px(1, 1), Px(2, 2), Px(3, 3)}},
    {"shallow, halves round away from the start",
     {0, 0},
     {4, 2},
     1,
     {Px(0, 0), Px(1, 1), Px(2, 1), Px(3, 2)}},
    {"steep width 3 widens along x", {5, 0}, {6, 3}, 3, {Rect(4, 0, 7, 2), Rect(5, 2, 8, 3)}},
    {"a point draws nothing", {3, 3}, {3, 3}, 1, {}},
    {"a point draws nothing even when wide", {3, 3}, {3, 3}, 5, {}},
    {"clipped at the corner", {-3, -3}, {3, 3}, 1, {Px(0, 0), Px(1, 1), Px(2, 2)}},
    {"width 3 at the surface edge", {0, 4}, {0, 7}, 3, {Rect(0, 4, 2, 7)}},
    {"whole surface, left to right", {INT_MIN, 5}, {INT_MAX, 5}, 1, {Rect(0, 5, kW, 6)}},
    {"whole surface, top to bottom", {5, INT_MIN}, {5, INT_MAX}, 1, {Rect(5, 0, 6, kH)}},
    {"whole surface, right to left", {INT_MAX, 7}, {INT_MIN, 7}, 1, {Rect(0, 7, kW, 8)}},
    {"the widest pen covers everything", {5, INT_MIN}, {5, INT_MAX}, INT_MAX, {Rect(0, 0, kW, kH)}},
    {"far below the surface", {-2000000000, 100}, {2000000000, 100}, 1, {}},
    {"far line that misses the corner", {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, 1, {}},
};

class LineToTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// Two checks together pin the picture exactly: each expected area is black throughout, and the
// number of black pixels on the whole surface equals the sum of those areas. The pen must end at
// the target even when nothing was painted.
TEST_P(LineToTest, PaintsStartNotEnd) {
    const LineCase& c = GetParam();
    Canvas.Pen.Width = c.Width;
    Canvas.MoveTo(c.From.X, c.From.Y);
    Canvas.LineTo(c.To.X, c.To.Y);
    for (const TRect& r : c.Covered) EXPECT_TRUE(AreaIs(Canvas, r, kInk));
    EXPECT_EQ(Count(kInk), AreaSum(c.Covered)) << "pixels painted outside the expected ones";
    EXPECT_EQ(Canvas.PenPos(), c.To);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineToTest, ::testing::ValuesIn(kLines), CaseName());

// The distance from INT_MIN to INT_MAX is 2^32 - 1, too large for an int, so stepping and clipping
// need wider arithmetic; walking the line pixel by pixel from its start would also take billions
// of steps.
TEST_F(CanvasTest, LinesBetweenFarPointsPaintOnePixelPerStep) {
    // The diagonal between the extreme corners steps exactly one pixel per column and row.
    Canvas.MoveTo(INT_MIN, INT_MIN);
    Canvas.LineTo(INT_MAX, INT_MAX);
    EXPECT_EQ(Count(kInk), kH);
    for (int k = 0; k < kH; ++k) EXPECT_TRUE(PixelIs(Canvas, k, k, kInk)) << k;

    // A shallow line across the whole int range rises 29 rows over 2^32 columns: on the
    // surface it is one pixel per column, all on one or two neighbouring rows.
    TSurface s(kW, kH, RGBToPixel(kPaper));
    TCanvas c(s);
    Prepare(c);
    c.MoveTo(INT_MIN, 0);
    c.LineTo(INT_MAX, 29);
    EXPECT_EQ(CountColor(s, kInk), kW);
    const TRect ink = InkBounds(s, kPaper);
    EXPECT_EQ(ink.Left, 0);
    EXPECT_EQ(ink.Right, kW);
    // The surface lies halfway along the line, where the exact row is close to 29 / 2 = 14.5, so
    // rounding may give 14 or 15.
    EXPECT_LE(ink.Bottom - ink.Top, 2);
}

// A new canvas's pen stands at the origin: a first line without a MoveTo runs from (0, 0).
TEST_F(CanvasTest, ANewCanvasDrawsFromTheOrigin) {
    EXPECT_EQ(Canvas.PenPos(), (TPoint{0, 0}));
    Canvas.LineTo(5, 0);
    EXPECT_EQ(Picture(Surface, kLegend, Rect(0, 0, 6, 2)), (Rows{"#####.", "......"}));
}

// The pattern has a period of six pixels counted from the line's start. Over 16 pixels that is two
// full periods, dots at 12..14 and a gap begun at 15; column 16 is the end pixel and stays paper.
TEST_F(CanvasTest, DottedLineRunsThreeOnThreeOff) {
    Canvas.Pen.Style = psDot;
    Canvas.Brush.Style = bsBDiagonal; // gaps stay untouched
    Canvas.MoveTo(0, 0);
    Canvas.LineTo(16, 0);
    EXPECT_EQ(Picture(Surface, kLegend, Rect(0, 0, 17, 1)), (Rows{"###...###...###.."}));

    Canvas.Brush.Style = bsSolid; // gaps in the brush colour
    Canvas.MoveTo(0, 2);
    Canvas.LineTo(16, 2);
    EXPECT_EQ(Picture(Surface, kLegend, Rect(0, 2, 17, 3)), (Rows{"###rrr###rrr###r."}));
}

// ---- Clipping is invisible ----------------------------------------------------------------

// Drawing a figure on the small surface must give exactly the pixels that the same figure,
// moved by (64, 48), leaves in the matching window of a big surface. The offset keeps the
// hatch (anchored to the origin, period 8 along x + y) in step.
struct Figure {
    const char* Name;
    std::function<void(TCanvas&, int dx, int dy)> Draw;
};

const Figure kClipFigures[] = {
    {"sloped line",
     [](TCanvas& c, int dx, int dy) {
         c.MoveTo(-60 + dx, -40 + dy);
         c.LineTo(100 + dx, 61 + dy);
     }},
    {"steep wide line",
     [](TCanvas& c, int dx, int dy) {
         c.Pen.Width = 3;
         c.MoveTo(-7 + dx, 50 + dy);
         c.LineTo(30 + dx, -23 + dy);
     }},
    {"dotted line",
     [](TCanvas& c, int dx, int dy) {
         c.Pen.Style = psDot;
         c.MoveTo(-33 + dx, 5 + dy);
         c.LineTo(80 + dx, 20 + dy);
     }},
    {"dotted hatched rectangle",
     [](TCanvas& c, int dx, int dy) {
         c.Pen.Style = psDot;
         c.Brush.Style = bsBDiagonal;
         c.Rectangle(-13 + dx, -7 + dy, 30 + dx, 50 + dy);
     }},
    {"dotted solid rectangle",
     [](TCanvas& c, int dx, int dy) {
         c.Pen.Style = psDot;
         c.Rectangle(-20 + dx, -20 + dy, 55 + dx, 45 + dy);
     }},
    {"solid rectangle",
     [](TCanvas& c, int dx, int dy) { c.Rectangle(-5 + dx, 3 + dy, 100 + dx, 20 + dy); }},
    // Its left and right sides lie wholly off the surface while their rows are on it: a step of
    // the right side, 765 columns right of the surface, would land on row 24 of this one.
    {"dotted rectangle far wider than the surface",
     [](TCanvas& c, int dx, int dy) {
         c.Pen.Style = psDot;
         c.Rectangle(-5 + dx, 3 + dy, 806 + dx, 20 + dy);
     }},
    {"hatched fill",
     [](TCanvas& c, int dx, int dy) {
         c.Brush.Style = bsBDiagonal;
         c.FillRect(Rect(-9 + dx, -9 + dy, 25 + dx, 70 + dy));
     }},
};

// The big surface acts as the reference: with a margin of 64 columns and 48 rows on either side,
// only the rectangle that runs to column 806 is still cut by its edge. The small picture must
// equal the window, so a clipped line has to keep the slope and dot phase it would have if it had
// been walked from its true start.
TEST(CanvasClipping, ClippedFiguresMatchTheUnclippedOnes) {
    constexpr int dx = 64, dy = 48;
    for (const Figure& f : kClipFigures) {
        SCOPED_TRACE(f.Name);
        TSurface small(kW, kH, RGBToPixel(kPaper));
        TCanvas cs(small);
        Prepare(cs);
        f.Draw(cs, 0, 0);

        TSurface big(kW + 2 * dx, kH + 2 * dy, RGBToPixel(kPaper));
        TCanvas cb(big);
        Prepare(cb);
        f.Draw(cb, dx, dy);

        TSurface window(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) window.At(x, y) = big.At(x + dx, y + dy);
        EXPECT_TRUE(SameAs(small, window));
        EXPECT_GT(CountDiff(small, TSurface(kW, kH, RGBToPixel(kPaper))), 0) << "drew nothing";
    }
}

// ---- Rectangle ----------------------------------------------------------------------------

struct RectCase {
    const char* Name;
    TRect Given;
    TRect Normal; // the normalised rectangle
};
// Corners may come in any order; the normalised rectangle excludes its right and bottom edges. A
// width or height of zero therefore paints nothing, and a single column or row, like a 2 x 2
// square, is all outline with no brush colour.
const RectCase kRects[] = {
    {"normal", Rect(2, 3, 9, 8), Rect(2, 3, 9, 8)},
    {"right to left", Rect(9, 3, 2, 8), Rect(2, 3, 9, 8)},
    {"bottom to top", Rect(2, 8, 9, 3), Rect(2, 3, 9, 8)},
    {"both flipped", Rect(9, 8, 2, 3), Rect(2, 3, 9, 8)},
    {"2x2 has no interior", Rect(4, 4, 6, 6), Rect(4, 4, 6, 6)},
    {"one column", Rect(4, 4, 5, 9), Rect(4, 4, 5, 9)},
    {"one row", Rect(4, 4, 9, 5), Rect(4, 4, 9, 5)},
    {"zero width", Rect(4, 4, 4, 9), Rect(4, 4, 4, 9)},
    {"zero height", Rect(4, 9, 9, 9), Rect(4, 9, 9, 9)},
    {"partly off the top left", Rect(-3, -2, 5, 6), Rect(-3, -2, 5, 6)},
    {"partly off the bottom right", Rect(35, 25, 45, 35), Rect(35, 25, 45, 35)},
    {"whole int range", Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
     Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)},
    {"band across the int range", Rect(INT_MAX, 5, INT_MIN, 10), Rect(INT_MIN, 5, INT_MAX, 10)},
    {"far away", Rect(INT_MIN, INT_MIN, -1000000, -1000000),
     Rect(INT_MIN, INT_MIN, -1000000, -1000000)},
};

// What a solid Rectangle of `r` leaves at (x, y): the outline ring in the pen colour, the inside
// in the brush colour, paper elsewhere.
TColor ExpectedRectPixel(const TRect& r, int x, int y) {
    // 64 bits wide so that rt - 1 and b - 1 can't overflow, whatever the edges are.
    const std::int64_t l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
    // Must come first: the edge test below compares one coordinate at a time and would call pixels
    // beyond the rectangle's ends ink. For an empty rectangle it holds everywhere, so the whole
    // surface is paper.
    if (x < l || x >= rt || y < t || y >= b) return kPaper;
    if (x == l || x == rt - 1 || y == t || y == b - 1) return kInk;
    return kFill;
}

class RectangleTest : public CanvasTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectangleTest, OutlineInsideInteriorStrictlyInside) {
    const RectCase& c = GetParam();
    Canvas.Rectangle(c.Given);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            ASSERT_EQ(Canvas.Pixel(x, y), ExpectedRectPixel(c.Normal, x, y))
                << "at (" << x << "," << y << ")";
        }
}

// Filling twice tells copying from inverting: had FillRect followed pmNot, the second call would
// bring the paper back. ExpectedRectPixel serves again, with outline and inside both counted as
// covered.
TEST_P(RectangleTest, FillRectCoversTheSameArea) {
    const RectCase& c = GetParam();
    Canvas.Pen.Mode = pmNot; // FillRect copies the brush whatever the pen mode
    Canvas.FillRect(c.Given);
    Canvas.FillRect(c.Given);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool in = ExpectedRectPixel(c.Normal, x, y) != kPaper;
            ASSERT_EQ(Canvas.Pixel(x, y), in ? kFill : kPaper) << "at (" << x << "," << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleTest, ::testing::ValuesIn(kRects), CaseName());

// Pen.Width widens the lines of LineTo but not this outline: the ring of (2, 2) to (8, 7) stays on
// columns 2 and 7 and rows 2 and 6. The window checked is one pixel larger on each side, which
// would show a ring that grew outwards.
TEST_F(CanvasTest, RectangleOutlineIsOnePixelWhateverThePenWidth) {
    Canvas.Pen.Width = 3;
    Canvas.Rectangle(2, 2, 8, 7);
    EXPECT_EQ(Picture(Surface, kLegend, Rect(1, 1, 9, 8)), (Rows{
                                                               "........",
                                                               ".######.",
                                                               ".#rrrr#.",
                                                               ".#rrrr#.",
                                                               ".#rrrr#.",
                                                               ".######.",
                                                               "........",
                                                           }));
}

// ---- Dots and hatch ---------------------------------------------------------------------

struct PatternCase {
    const char* Name;
    TPenMode Mode;
    TBrushStyle Brush;
    Rows Expected; // columns 0..9, rows 0..6 after Rectangle(1, 1, 9, 6) with a dotted pen
    TPenStyle Pen = psDot;
};
// The outline is walked clockwise from the top-left corner: top edge left to right, right edge
// down, bottom edge right to left, left edge up; the pattern runs on round the corners. Inside,
// the hatch sits on the diagonals x + y = 8k.
const PatternCase kPatterns[] = {
    {"hatched brush leaves the gaps alone",
     pmCopy,
     bsBDiagonal,
     {
         "..........",
         ".###...##.",
         "......r.#.",
         ".#...r....",
         ".#..r.....",
         ".#...###..",
         "..........",
     }},
    {"solid brush fills the gaps",
     pmCopy,
     bsSolid,
     {
         "..........",
         ".###rrr##.",
         ".rrrrrrr#.",
         ".#rrrrrrr.",
         ".#rrrrrrr.",
         ".#rrr###r.",
         "..........",
     }},
    {"pmNot inverts dots and hatch only",
     pmNot,
     bsBDiagonal,
     {
         "..........",
         ".###...##.",
         "......#.#.",
         ".#...#....",
         ".#..#.....",
         ".#...###..",
         "..........",
     }},
    // The two halves of the row above: each leaves alone exactly what the other draws.
    {"pmNot with a clear brush inverts the outline's dots only",
     pmNot,
     bsClear,
     {
         "..........",
         ".###...##.",
         "........#.",
         ".#........",
         ".#........",
         ".#...###..",
         "..........",
     }},
    {"pmNot with a clear pen inverts the hatch inside only",
     pmNot,
     bsBDiagonal,
     {
         "..........",
         "..........",
         "......#...",
         ".....#....",
         "....#.....",
         "..........",
         "..........",
     },
     psClear},
    {"pmNot with a solid brush inverts the whole figure",
     pmNot,
     bsSolid,
     {
         "..........",
         ".########.",
         ".########.",
         ".########.",
         ".########.",
         ".########.",
         "..........",
     }},
};

class PatternTest : public CanvasTest, public ::testing::WithParamInterface<PatternCase> {};

// The outline of this 8 x 5 rectangle is 22 pixels long: three periods of three dots and three
// gaps, then three dots and one gap. Walked clockwise, the second group of dots turns the top
// right corner, two on the top and one on the right side, and the final gap is the pixel under the
// top left corner. The hatch inside falls on x + y = 8: (6, 2), (5, 3) and (4, 4).
TEST_P(PatternTest, DottedRectangle) {
    const PatternCase& c = GetParam();
    Canvas.Pen.Style = c.Pen;
    Canvas.Pen.Mode = c.Mode;
    Canvas.Brush.Style = c.Brush;
    Canvas.Rectangle(1, 1, 9, 6);
    EXPECT_EQ(Picture(Surface, kLegend, Rect(0, 0, 10, 7)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternTest, ::testing::ValuesIn(kPatterns), CaseName());

TEST_F(CanvasTest, HatchRisesToTheRightAndIsAnchoredToTheSurface) {
    Canvas.Brush.Style = bsBDiagonal;
    Canvas.FillRect(Rect(0, 0, 16, 5));
    EXPECT_EQ(Picture(Surface, kLegend, Rect(0, 0, 16, 5)), (Rows{
                                                                "r.......r.......",
                                                                ".......r.......r",
                                                                "......r.......r.",
                                                                ".....r.......r..",
                                                                "....r.......r...",
                                                            }));
    // Two fills from other origins continue the same diagonals.
    TSurface pieces(kW, kH, RGBToPixel(kPaper));
    TCanvas c(pieces);
    Prepare(c);
    c.Brush.Style = bsBDiagonal;
    // The three areas tile the same 16 x 5 rectangle without overlap. A hatch counted from each
    // fill's own corner would break at column 5 and at row 3.
    c.FillRect(Rect(0, 0, 5, 5));
    c.FillRect(Rect(5, 0, 16, 3));
    c.FillRect(Rect(5, 3, 16, 5));
    EXPECT_TRUE(SameAs(pieces, Surface));
}

// ---- pmNot ------------------------------------------------------------------------------

// Figures drawn in pmNot must touch each pixel at most once, and touch exactly the pixels the
// same figure paints in pmCopy. Drawn twice, they restore what was there.
const Figure kInvertFigures[] = {
    {"solid rectangle", [](TCanvas& c, int, int) { c.Rectangle(3, 4, 20, 15); }},
    {"dotted hatched rectangle",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         c.Brush.Style = bsBDiagonal;
         c.Rectangle(3, 4, 31, 22);
     }},
    {"dotted solid rectangle",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         c.Rectangle(3, 4, 31, 22);
     }},
    {"dotted one-column rectangle",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         // Left and right side are the same column here; an outline that walked both would invert
         // each pixel twice and leave no trace.
         c.Rectangle(7, 2, 8, 27);
     }},
    {"dotted one-row rectangle",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         c.Rectangle(2, 7, 37, 8);
     }},
    {"2x2 rectangle", [](TCanvas& c, int, int) { c.Rectangle(5, 5, 7, 7); }},
    {"dotted hatched rectangle off the edges",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         c.Brush.Style = bsBDiagonal;
         c.Rectangle(-5, -9, 28, 100);
     }},
    {"wide sloped line",
     [](TCanvas& c, int, int) {
         c.Pen.Width = 3;
         c.MoveTo(2, 25);
         c.LineTo(37, 3);
     }},
    {"wide vertical line",
     [](TCanvas& c, int, int) {
         c.Pen.Width = 4;
         c.MoveTo(10, 1);
         c.LineTo(10, 29);
     }},
    {"dotted line with solid gaps",
     [](TCanvas& c, int, int) {
         c.Pen.Style = psDot;
         c.MoveTo(1, 1);
         c.LineTo(38, 20);
     }},
    {"line across the int range",
     [](TCanvas& c, int, int) {
         c.MoveTo(INT_MIN, INT_MIN);
         c.LineTo(INT_MAX, INT_MAX);
     }},
};

// Each figure is drawn in pmCopy on white paper, which records the pixels it paints, and in pmNot
// on noise. A pixel painted there must be inverted here and no other may change. A pixel inverted
// twice would look untouched while the copy shows it painted, so double drawing is caught.
TEST(CanvasInvert, DrawingTwiceRestoresAndTouchesEachPixelOnce) {
    std::mt19937 random(7);
    TSurface noise(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) noise.At(x, y) = random() & 0xFFFFFF;

    for (const Figure& f : kInvertFigures) {
        SCOPED_TRACE(f.Name);
        TSurface copied(kW, kH, RGBToPixel(kPaper));
        TCanvas cc(copied);
        Prepare(cc);
        f.Draw(cc, 0, 0);

        TSurface inverted = noise;
        TCanvas ci(inverted);
        Prepare(ci);
        ci.Pen.Mode = pmNot;
        f.Draw(ci, 0, 0);
        long touched = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool flipped = inverted.At(x, y) == (noise.At(x, y) ^ 0xFFFFFF);
                const bool painted = PixelAt(copied, x, y) != kPaper;
                touched += painted;
                ASSERT_TRUE(flipped || inverted.At(x, y) == noise.At(x, y))
                    << "(" << x << "," << y << ") neither kept nor inverted";
                ASSERT_EQ(flipped, painted) << "at (" << x << "," << y << ")";
            }
        EXPECT_GT(touched, 0);

        // A figure may have changed the pen or brush, so both start afresh for the second pass.
        // Prepare replaces the whole pen, mode included, which is why pmNot has to be set again
        // after it.
        Prepare(ci);
        ci.Pen.Mode = pmNot;
        f.Draw(ci, 0, 0);
        EXPECT_TRUE(SameAs(inverted, noise));
    }
}

// An empty rectangle is no change at all: neither a pixel nor the generation counter may move,
// even though its height is 17.
TEST_F(CanvasTest, ZeroWidthRectangleInPmNotDrawsNothing) {
    Canvas.Pen.Mode = pmNot;
    Canvas.Pen.Style = psDot;
    Canvas.Brush.Style = bsBDiagonal;
    const std::uint64_t before = Surface.Generation();
    Canvas.Rectangle(12, 3, 12, 20);
    EXPECT_EQ(Count(kPaper), long{kW} * kH);
    EXPECT_EQ(Surface.Generation(), before);
}

// ---- Text ---------------------------------------------------------------------------------

struct TextCase {
    const char* Name;
    TBrushStyle Brush;
    bool CellFilled;
};
class TextOutTest : public CanvasTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextOutTest, BackgroundAndPenPosition) {
    const TextCase& c = GetParam();
    Canvas.Brush.Style = c.Brush;
    Canvas.Font.SetName("Arial");
    Canvas.Font.SetHeight(-11);
    Canvas.Font.SetColor(clBlue);
    const int w = Canvas.TextWidth("Hg 12");
    const int h = Canvas.TextHeight("Hg 12");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Puts the pen somewhere else first, so the check below shows that TextOut starts from its own
    // arguments and moves the pen to the right end of the text, at the same top.
    Canvas.MoveTo(1, 1);
    Canvas.TextOut(6, 4, "Hg 12");
    EXPECT_EQ(Canvas.PenPos(), (TPoint{6 + w, 4}));

    const TRect cell = Rect(6, 4, 6 + w, 4 + h);
    // Nothing outside the cell changes; inside, the brush shows only when it is solid.
    EXPECT_EQ(InkBounds(Surface, kPaper), c.CellFilled ? cell : InkBounds(Surface, kPaper, cell));
    EXPECT_EQ(Count(kFill) > 0, c.CellFilled);
    EXPECT_GT(Count(clBlue), 0) << "glyphs are drawn in the font colour";
}

INSTANTIATE_TEST_SUITE_P(Cases, TextOutTest,
                         ::testing::Values(TextCase{"solid", bsSolid, true},
                                           TextCase{"hatched", bsBDiagonal, false}),
                         CaseName());

TEST_F(CanvasTest, TextIgnoresThePenModeAndSurvivesFarPositions) {
    Canvas.Font.SetName("Arial");
    TSurface copied(kW, kH, RGBToPixel(kPaper));
    TCanvas c(copied);
    Prepare(c);
    c.Font = Canvas.Font;
    c.TextOut(2, 2, "Ab");
    Canvas.Pen.Mode = pmNot;
    Canvas.TextOut(2, 2, "Ab");
    EXPECT_TRUE(SameAs(Surface, copied));

    const TSurface before = Snapshot(Canvas);
    // None of these positions reaches the surface, and the first three lie at the ends of the int
    // range, where adding the text's width could overflow. The last one is ordinary enough for the
    // exact pen position to be checked afterwards.
    for (TPoint p : {TPoint{INT_MIN, INT_MIN}, TPoint{INT_MAX, INT_MAX}, TPoint{INT_MAX, 3},
                     TPoint{-1000000, 3}})
        Canvas.TextOut(p.X, p.Y, "Far away");
    EXPECT_TRUE(SameAs(Surface, before));
    EXPECT_EQ(Canvas.PenPos(), (TPoint{-1000000 + Canvas.TextWidth("Far away"), 3}));
    // INT_MAX - 1 plus the width of two letters exceeds int, so the pen stops at INT_MAX instead
    // of wrapping to a negative column.
    Canvas.TextOut(INT_MAX - 1, 0, "xy");
    EXPECT_EQ(Canvas.PenPos(), (TPoint{INT_MAX, 0})) << "the position saturates";

    Canvas.TextOut(-3, -4, "Clipped");
    EXPECT_FALSE(SameAs(Surface, before)) << "a partly visible text still draws";
}

// ---- Pixels and change marks -------------------------------------------------------------

TEST_F(CanvasTest, PixelsOutsideReadMinusOneAndIgnoreWrites) {
    Canvas.SetPixel(3, 4, clBtnFace);
    EXPECT_EQ(Canvas.Pixel(3, 4), ColorToRGB(clBtnFace)) << "system colours resolve";
    Canvas.SetPixel(5, 6, RGB(1, 2, 3));
    EXPECT_EQ(Canvas.Pixel(5, 6), RGB(1, 2, 3));
    const TSurface before = Snapshot(Canvas);
    // The first column and row past the edges are outside too, as the ranges are 0..39 and 0..29.
    // Pixel answers with -1, which no RGB value equals.
    for (TPoint p : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{kW, 0}, TPoint{0, kH},
                     TPoint{INT_MIN, INT_MIN}, TPoint{INT_MAX, INT_MAX}}) {
        EXPECT_EQ(Canvas.Pixel(p.X, p.Y), -1);
        Canvas.SetPixel(p.X, p.Y, kInk);
    }
    EXPECT_TRUE(SameAs(Surface, before));
}

TEST_F(CanvasTest, DrawingCallsMarkTheSurfaceChanged) {
    const std::function<void()> calls[] = {
        [&] { Canvas.LineTo(10, 10); },
        [&] { Canvas.Rectangle(1, 1, 5, 5); },
        [&] { Canvas.FillRect(Rect(1, 1, 5, 5)); },
        [&] { Canvas.TextOut(1, 1, "a"); },
        [&] { Canvas.SetPixel(1, 1, kInk); },
    };
    for (const auto& call : calls) {
        const std::uint64_t before = Surface.Generation();
        call();
        EXPECT_GT(Surface.Generation(), before);
    }
}

// A surface without pixels must take each call, so the clipping has to cope with an empty area.
// Text is still measured and still moves the pen: after TextOut it stands at the width of the
// text.
TEST(CanvasEmpty, AnEmptySurfaceTakesEveryCall) {
    TSurface s;
    TCanvas c(s);
    c.Pen.Width = 5;
    c.MoveTo(-5, -5);
    c.LineTo(5, 5);
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.FillRect(Rect(0, 0, 10, 10));
    c.TextOut(0, 0, "x");
    EXPECT_EQ(c.Pixel(0, 0), -1);
    EXPECT_EQ(c.PenPos(), (TPoint{c.TextWidth("x"), 0}));
}

} // namespace
