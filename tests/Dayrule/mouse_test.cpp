/*
 * Drives a ruler with press, move and release calls and checks what they leave behind: the texts
 * in the paired start and end lists, the pixels on the surface and the events the host receives.
 * The demo ruler begins its scale at x 2 and gives a quarter hour 16 pixels, up to x 770, so
 * expected times and columns can be worked out by hand. A drag draws on the surface directly,
 * first an inverted band and then the finished block. Tests therefore copy the surface beforehand
 * and compare it later, often after Invalidate() and Paint() have drawn it afresh.
 */
#include "support/Pixels.h"
#include "support/RulerFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

// Pixels that differ outside the given rectangle.
long DiffOutside(const TSurface& a, const TSurface& b, const TRect& keep) {
    // Reads b at the coordinates of a, so b must be at least as large as a.
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            // Right and bottom are exclusive: Rect(98, 41, 210, 55) keeps columns 98 to 209 and
            // rows 41 to 54.
            const bool inside =
                x >= keep.Left && x < keep.Right && y >= keep.Top && y < keep.Bottom;
            if (!inside && a.At(x, y) != b.At(x, y)) ++n;
        }
    return n;
}

class MouseTest : public RulerTest {
protected:
    using Texts = std::vector<std::string>;
    using Rows = vcl::testing::Rows;
};

} // namespace

// The smaller x is rounded down to its quarter, the larger one up to the end of its quarter. For
// 100 and 200, (100 - 2) / 16 gives 6 quarters, 01:30, and (200 - 2) / 16 gives 12, plus one is
// 13, 03:15. An x exactly on a tick takes the quarter that follows: 130 is tick 8 and ends at 9,
// 02:15.
TEST_F(MouseTest, DragsSnapToTheQuarterGrid) {
    struct Case {
        const char* name;
        std::vector<int> xs;
        bool half;
        // The block's columns, right exclusive: 2 + 6 * 16 = 98 and 2 + 13 * 16 = 210. Past the
        // right edge x counts as 770, tick 48, so the end is tick 49 at 786.
        int left, right;
        const char* start;
        const char* end;
    } cases[] = {
        {"rightwards", {100, 150, 200}, false, 98, 210, "01:30", "03:15"},
        {"leftwards", {200, 150, 100}, false, 98, 210, "01:30", "03:15"},
        {"a click", {100}, false, 98, 114, "01:30", "01:45"},
        {"half hours", {100, 200}, true, 98, 226, "01:30", "03:30"},
        {"onto a grid point", {98, 130}, false, 98, 146, "01:30", "02:15"},
        {"inside the first quarter", {20, 30}, false, 18, 34, "00:15", "00:30"},
        {"onto the third quarter tick", {50, 70}, false, 50, 82, "00:45", "01:15"},
        {"a pixel short of a tick", {17, 33}, false, 2, 34, "00:00", "00:30"},
        {"past the right edge", {700, 900}, false, 690, 786, "10:45", "12:15"},
        {"past the left edge", {40, -50}, false, 2, 50, "00:00", "00:45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo();
        Ruler->SetHalfHourIncrements(c.half);
        Paint();
        const TSurface before = S();
        Ruler->MouseDown(mbLeft, 0, c.xs.front(), 45);
        // Starts at 1 because the first x is the press; a single x makes a click without a move.
        for (std::size_t i = 1; i < c.xs.size(); ++i) Ruler->MouseMove(0, c.xs[i], 45);
        Ruler->MouseUp(mbLeft, 0, c.xs.back(), 45);
        EXPECT_EQ(Starts(), Texts{c.start});
        EXPECT_EQ(Ends(), Texts{c.end});
        EXPECT_FALSE(Ruler->Dragging());
        // A block that ends at 786 is cut off by the picture's edge at 772.
        const int right = std::min(c.right, 772);
        EXPECT_EQ(PixelAt(S(), c.left + 3, 45), kSelected) << "block begins";
        EXPECT_EQ(PixelAt(S(), right - 1, 54), kSelected) << "block ends";
        EXPECT_NE(PixelAt(S(), c.left - 2, 54), kSelected) << "nothing left of it";
        if (right < 770) {
            EXPECT_NE(PixelAt(S(), right + 1, 54), kSelected) << "nothing right of it";
        }
        EXPECT_EQ(DiffOutside(S(), before, Rect(c.left, 41, right, 55)), 0)
            << "no trace outside the block";
        EXPECT_FALSE(Ruler->PaintRequested()) << "a drag asks for no repaint";

        // The next paint puts the same block where the drag left it.
        const TSurface dragged = S();
        Ruler->Invalidate();
        Paint();
        EXPECT_TRUE(SameAs(S(), dragged));
    }
}

TEST_F(MouseTest, TheDemoDragFillsItsColumnsAndRows) {
    Demo();
    Drag({100, 200});
    // The two areas lie within the block's first quarter, columns 98 to 113, and its last, 194 to
    // 209.
    EXPECT_TRUE(AreaIs(S(), Rect(100, 41, 113, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(196, 41, 209, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(99, 54, 114, 55), kSelected));
    EXPECT_EQ(PixelAt(S(), 209, 54), kSelected);
    EXPECT_EQ(PixelAt(S(), 211, 54), kBack);
    EXPECT_EQ(PixelAt(S(), 97, 54), kBack);
    EXPECT_TRUE(AreaIs(S(), Rect(99, 40, 114, 41), kBack)) << "row 40 stays clear";
    EXPECT_TRUE(AreaIs(S(), Rect(99, 55, 114, 56), kBack)) << "row 55 too";
}

TEST_F(MouseTest, WithoutCtrlARangeReplacesTheOthers) {
    Demo();
    Ruler->SelectedStart()->Add("05:00");
    Ruler->SelectedEnd()->Add("06:00");
    Ruler->Invalidate();
    Paint();
    // 05:00 to 06:00 covers x 322 to 386, so 340 is inside. If the block were not there before the
    // drag, finding it gone afterwards would prove nothing.
    ASSERT_EQ(PixelAt(S(), 340, 45), kSelected);
    Drag({100, 200});
    EXPECT_EQ(Starts(), Texts{"01:30"});
    EXPECT_EQ(Ends(), Texts{"03:15"});
    EXPECT_EQ(PixelAt(S(), 340, 45), kBack) << "the earlier block is wiped";
}

TEST_F(MouseTest, CtrlAppendsAndKeepsTheEarlierBlocks) {
    Demo();
    Drag({100, 200});
    Drag({410, 450}, ssCtrl);
    // 410 lies in quarter 25, 06:15; 450 is exactly tick 28 and ends at 29, 07:15. The parentheses
    // around Texts keep its comma from splitting the macro's arguments.
    EXPECT_EQ(Starts(), (Texts{"01:30", "06:15"}));
    EXPECT_EQ(Ends(), (Texts{"03:15", "07:15"}));
    EXPECT_EQ(PixelAt(S(), 104, 45), kSelected);
    EXPECT_EQ(PixelAt(S(), 406, 45), kSelected);
    const TSurface dragged = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), dragged));
}

// The x values 1 and 771 are just outside the scale. A refused press still reaches the host, but
// the move and release after it must neither draw nor store.
TEST_F(MouseTest, PressesOutsideTheBandStartNoDrag) {
    struct Case {
        int x, y;
    } cases[] = {{100, 19}, {100, 5}, {0, 45}, {1, 45}, {771, 45}, {-5, 45}, {900, 45}};
    for (const auto& c : cases) {
        Demo();
        int downs = 0;
        // Holds references to this pass's c and downs, so it has to be set again before the next
        // pass sends a mouse event.
        Ruler->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int x, int y) {
            EXPECT_EQ(sender, Ruler.get());
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            ++downs;
        };
        const TSurface before = S();
        Ruler->MouseDown(mbLeft, 0, c.x, c.y);
        EXPECT_FALSE(Ruler->Dragging()) << c.x << "," << c.y;
        Ruler->MouseMove(0, 300, 45);
        Ruler->MouseUp(mbLeft, 0, 300, 45);
        EXPECT_EQ(downs, 1);
        EXPECT_TRUE(SameAs(S(), before)) << c.x << "," << c.y;
        EXPECT_TRUE(Starts().empty());
    }
}

// The rubber band from a press at 100 to a move to 124, drawn by hand: the rectangle (100, 40,
// 124, 56) inverted along its dotted outline (three on, three off, clockwise from the top-left
// corner, running on round the corners) and on the hatch inside it (x + y = 8k); nothing else.
const Rows kBandFrom100To124 = {
    "###...###...###...###...", // row 40, the top edge
    "...#.......#.......#...#", "#.#.......#.......#....#", "##.......#.......#.....#",
    "#.......#.......#.......", ".......#.......#........", "......#.......#.......#.",
    ".....#.......#.......#.#", "#...#.......#.......#..#", "#..#.......#.......#...#",
    "#.#.......#.......#.....", ".#.......#.......#......", "........#.......#.......",
    ".......#.......#.......#", "#.....#.......#.......##",
    "##...###...###...###...#", // row 55, the bottom edge
};

TEST_F(MouseTest, TheBandIsADottedHatchedOutlineDrawnByInversion) {
    Demo();
    const TSurface before = S();
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 100, 45);
    EXPECT_TRUE(SameAs(S(), before)) << "the zero-width band of the first move";
    Ruler->MouseMove(0, 124, 45);
    // In row 41 the first hatch mark is at x 103, column 3 of the picture, because 103 + 41 = 144
    // = 8 * 18.
    EXPECT_EQ(InversionPicture(S(), before, Rect(100, 40, 124, 56)), kBandFrom100To124);
    EXPECT_EQ(CountDiff(S(), before), 77) << "the 77 marks of the picture and nothing else";
    Ruler->MouseMove(0, 300, 45);
    Ruler->MouseMove(0, 124, 45);
    EXPECT_EQ(InversionPicture(S(), before, Rect(100, 40, 124, 56)), kBandFrom100To124)
        << "the band that went to 300 is gone";
    Ruler->MouseMove(0, 100, 45);
    EXPECT_TRUE(SameAs(S(), before)) << "moving back to the press leaves nothing";

    // Dragged to the left the band is the same rectangle.
    Ruler->MouseUp(mbLeft, 0, 100, 45);
    // The release stored a range, so the demo is set up again to match the picture in before.
    Demo();
    Ruler->MouseDown(mbLeft, 0, 124, 45);
    Ruler->MouseMove(0, 100, 45);
    EXPECT_EQ(InversionPicture(S(), before, Rect(100, 40, 124, 56)), kBandFrom100To124);
}

// Dragged past the right edge, the band stops at the ruler's end, x = 770: the rectangle (700,
// 40, 770, 56), whose right edge is column 769. Its last columns, by hand (the outline's pattern
// runs on from column 700, so column 769 is at step 70 of 84 on the right edge):
const Rows kBandEndFrom766 = {
    "###...", ".#....", "#.....", "...#..", "...#..", "...#..", "......", "......",
    "..#...", ".#.#..", "#..#..", "...#..", "......", "......", "......", ".###..",
};

TEST_F(MouseTest, TheBandStopsAtTheRulersEnd) {
    Demo();
    const TSurface before = S();
    Ruler->MouseDown(mbLeft, 0, 700, 45);
    Ruler->MouseMove(0, 900, 45);
    // The six columns reach two beyond the band, and those two stay unmarked. In column 769, row
    // 41 is step 70, in a gap since 70 % 6 = 4; the next marks are steps 72 to 74, rows 43 to 45.
    EXPECT_EQ(InversionPicture(S(), before, Rect(766, 40, 772, 56)), kBandEndFrom766);
}

TEST_F(MouseTest, ASecondButtonRestartsWithoutAStrayBand) {
    Demo();
    const TSurface before = S();
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 300, 45);
    Ruler->MouseDown(mbRight, 0, 500, 45);
    EXPECT_TRUE(SameAs(S(), before)) << "the old band went with the second press";
    Ruler->MouseMove(0, 600, 45);
    Ruler->MouseMove(0, 500, 45);
    EXPECT_TRUE(SameAs(S(), before));
    Ruler->MouseUp(mbRight, 0, 520, 45);
    // The range comes from the press and the last move, both at 500, not from the release at 520:
    // 500 lies in quarter 31, 07:45, which ends at 32, 08:00. The quarter of 520 would have ended
    // at 08:15.
    EXPECT_EQ(Starts(), Texts{"07:45"});
    EXPECT_EQ(Ends(), Texts{"08:00"});
}

TEST_F(MouseTest, APaintDuringADragLeavesNoTrace) {
    Demo();
    Ruler->SelectedStart()->Add("05:00");
    Ruler->SelectedEnd()->Add("06:00");
    Ruler->Invalidate();
    Paint();
    const TSurface before = S();
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 300, 45);
    const TSurface withBand = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), withBand)) << "the paint puts the band back as it was";
    // The drag keeps its pen mode on the canvas between events, so a paint in the middle has to
    // put it back, or the next move could not take the band off by inversion.
    EXPECT_EQ(Ruler->Canvas()->Pen.Mode, pmNot) << "the drag goes on with its settings";
    Ruler->MouseMove(0, 100, 45);
    EXPECT_TRUE(SameAs(S(), before));
    // Ctrl keeps the stored range, and the new one goes last although it is earlier in the day.
    Ruler->MouseUp(mbLeft, ssCtrl, 100, 45);
    EXPECT_EQ(Starts(), (Texts{"05:00", "01:30"}));
    EXPECT_EQ(Ruler->Canvas()->Pen.Mode, pmCopy);
    EXPECT_EQ(Ruler->Canvas()->Brush.Style, bsSolid);
}

TEST_F(MouseTest, HostOnMouseUpSeesTheNewRange) {
    Demo();
    std::vector<std::string> seen;
    int releaseX = 0;
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int) {
        // Copied inside the handler to show that the range is stored before the host hears of the
        // release. For the range 9000 counts as 770, hence 12:15.
        seen = Ruler->SelectedEnd()->Lines();
        releaseX = x;
    };
    int moves = 0;
    Ruler->OnMouseMove = [&](TObject*, TShiftState, int x, int) {
        ++moves;
        EXPECT_EQ(x, 9000) << "the host gets the move unclamped";
    };
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 9000, 45);
    Ruler->MouseUp(mbLeft, 0, 9000, 45);
    EXPECT_EQ(seen, Texts{"12:15"});
    EXPECT_EQ(releaseX, 9000);
    EXPECT_EQ(moves, 1);
}

TEST_F(MouseTest, NarrowRulers) {
    // Width 100 with 12 slots: two pixels a quarter.
    Demo(0, 100);
    Drag({2});
    EXPECT_EQ(Starts(), Texts{"00:00"});
    EXPECT_EQ(Ends(), Texts{"00:15"});

    // Too narrow for one pixel a quarter: the band goes, nothing is stored.
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 50, 58);
    UsePalette(*Ruler);
    Ruler->SetTimeSlots(24);
    Paint();
    // The width is cut to whole pixels per quarter plus 4: 46 / 96 gives 0, so only the 4 remain,
    // just as 100 is 48 * 2 + 4.
    ASSERT_EQ(Ruler->Width(), 4);
    const TSurface before = S();
    int refused = 0;
    Ruler->OnRangeRefused = [&](TObject*, TRuleVerdict) { ++refused; };
    int releases = 0;
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };
    const int beeps = Beeps;
    Drag({2, 3, 2, 1});
    EXPECT_EQ(releases, 1) << "the host sees the release that stored nothing";
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(SameAs(S(), before));
    EXPECT_FALSE(Ruler->Dragging());
    // Nothing the user could have stored there: no rule refused it.
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Beeps, beeps);
}

TEST_F(MouseTest, ARulerPastMidnight) {
    Demo(20);
    Drag({450, 500}); // 03:00 to 04:00, wholly after midnight
    // 450 is tick 28, 7 hours after 20:00; 500 lies in quarter 31, which ends 8 hours after it.
    EXPECT_EQ(Starts(), Texts{"03:00"});
    EXPECT_EQ(Ends(), Texts{"04:00"});
    TSurface dragged = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), dragged)) << "the next paint places both texts on the next day";
    EXPECT_EQ(PixelAt(S(), 452, 45), kSelected);

    Drag({200, 300}); // 22:45 to 00:45, across midnight
    // 200 lies in quarter 12, 3 hours after 20:00; 300 lies in quarter 18, which ends 4:45 after
    // it, at x 306.
    EXPECT_EQ(Starts(), Texts{"23:00"});
    EXPECT_EQ(Ends(), Texts{"00:45"});
    dragged = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), dragged)) << "painted from its start to its end after midnight";
    EXPECT_NE(PixelAt(S(), 760, 45), kSelected) << "not to the ruler's end";
}

TEST_F(MouseTest, ReleaseWithoutADragOnlyRaisesTheEvent) {
    Demo();
    int ups = 0;
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    const TSurface before = S();
    Ruler->MouseUp(mbLeft, 0, 300, 45);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(SameAs(S(), before));
    EXPECT_TRUE(Starts().empty());
}

TEST_F(MouseTest, HostileEventStreamsKeepTheListsPaired) {
    Demo();
    const int xs[] = {-40000, -1, 0, 1, 2, 3, 97, 98, 385, 769, 770, 771, 772, 40000};
    const int ys[] = {-40000, 0, 19, 20, 45, 57, 58, 40000};
    unsigned seed = 7;
    // The comma steps the generator and then yields 15 of its upper bits; the unsigned product
    // wraps, which is well defined. With the fixed seed each run sends the same events, so a
    // failure can be repeated.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int i = 0; i < 3000; ++i) {
        // Drawn into variables one after another, because the order in which a call's arguments
        // are evaluated is not fixed.
        const int x = xs[next() % std::size(xs)], y = ys[next() % std::size(ys)];
        const TShiftState shift = next() % 2 ? ssCtrl : 0;
        switch (next() % 5) {
        case 0:
            Ruler->MouseDown(next() % 2 ? mbLeft : mbRight, shift, x, y);
            break;
        case 1:
        case 2:
            Ruler->MouseMove(shift, x, y);
            break;
        case 3:
            Ruler->MouseUp(mbLeft, shift, x, y);
            break;
        case 4:
            Ruler->Invalidate();
            Paint();
            break;
        }
        ASSERT_EQ(Ruler->SelectedStart()->Count(), Ruler->SelectedEnd()->Count());
    }
    // Ends a drag the stream may have left open and so takes its band off.
    Ruler->MouseUp(mbLeft, 0, 0, 0);
    // Without a band on the screen, a fresh paint gives exactly what is on the surface.
    Ruler->Invalidate();
    Paint();
    const TSurface painted = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), painted));
}
