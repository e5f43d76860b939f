#include "KeyFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

// What an inverted pixel of each colour reads as.
constexpr TColor Inverted(TColor rgb) {
    return rgb ^ 0xFFFFFF;
}

const std::vector<std::pair<TColor, char>> kLegend = {
    {kBack, '.'},
    {Inverted(kBack), '#'},
    {kLineSelect, 'g'},
    {Inverted(kLineSelect), 'G'},
    {kShadow, 's'},
    {kLine, 'l'},
    {clBlack, 'k'},
    {kSelected, 'r'},
    {Inverted(kSelected), 'R'},
};

} // namespace

// The left end of the demo's selection band with the focus shown and the caret in quarter 0:
// the dotted focus rectangle (three on, three off) one row inside the rubber band's rows, from
// column 3, and the caret as a three-row bar in the gap between the ticks at 2 and 18.
TEST_F(KeyTest, FocusShowsADottedRectangleAndTheCaretByInversion) {
    Demo();
    const TSurface before = S();
    Ruler->SetFocused(true);
    EXPECT_TRUE(Ruler->Focused());
    EXPECT_FALSE(Ruler->PaintRequested()) << "drawn at once, not painted";
    const Rows want = {
        // columns 0 to 20
        ".llllllllllllllllllll", // 39: the band's top line
        ".sg...............g..", // 40
        ".sg###...###...###g..", // 41: the focus rectangle's top, dots from column 3
        ".sg#..............g..", // 42: its left edge, dots counted up from row 54
        ".sg...............g..", // 43
        ".sg...............g..", // 44
        ".sg...............g..", // 45
        ".sg#..............g..", // 46
        ".sg#..............g..", // 47
        ".sg#..............g..", // 48
        ".sg...............g..", // 49
        ".sg...............g..", // 50
        ".sg.#############.g..", // 51: the caret, columns 4 to 16
        ".sg##############.g..", // 52
        ".sg##############.g..", // 53
        ".sg####...###...##G..", // 54: the bottom edge, dots counted from column 768
        ".sg...............g..", // 55
        ".skkkkkkkkkkkkkkkkkkk", // 56: the frame
    };
    EXPECT_EQ(Picture(S(), kLegend, Rect(0, 39, 21, 57)), want);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 772; ++x) ASSERT_EQ(S().At(x, y), before.At(x, y)) << "only the band";

    Ruler->SetFocused(true); // no second draw
    Ruler->SetFocused(false);
    EXPECT_TRUE(SameAs(S(), before)) << "taking the focus away leaves no trace";
}

// The right end of the focus rectangle (3 to 769 of rows 41 to 55), each edge leaving out its
// end point: the top edge's dots counted from column 3 run into the corner at 768, the right
// edge's counted down from row 41, the bottom edge's counted leftwards from column 768.
TEST_F(KeyTest, TheFocusRectangleClosesItsRightCorners) {
    Demo();
    const TSurface before = S();
    Ruler->SetFocused(true);
    const Rows want = {
        // columns 751 to 771
        "..###...###...####...", // 41
        ".................#...", // 42
        ".................#...", // 43
        ".....................", // 44
        ".....................", // 45
        ".....................", // 46
        ".................#...", // 47
        ".................#...", // 48
        ".................#...", // 49
        ".....................", // 50
        ".....................", // 51
        ".....................", // 52
        ".................#...", // 53
        "...###...###...###...", // 54
        ".....................", // 55
    };
    EXPECT_EQ(InversionPicture(S(), before, Rect(751, 41, 772, 56)), want);
}

// The focus rectangle needs two columns and two rows inside the band: from column 3 to W - 3,
// between rows H - H div 3 + 2 and H - 3 (a ruler of one slot, whose width the width rule keeps
// at 4 + 4 k). Its top-left dot shows where it is drawn.
TEST_F(KeyTest, TheFocusRectangleShowsWhereItHasTwoColumnsAndTwoRows) {
    const struct {
        int width, height, slots;
        bool shown;
    } cases[] = {{8, 58, 1, true}, {4, 58, 1, false}, {772, 21, 12, true}, {772, 20, 12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Ruler = std::make_unique<TDayrule>(nullptr);
        Ruler->SetBounds(0, 0, c.width, c.height);
        Ruler->SetTimeSlots(c.slots);
        UseColors(*Ruler);
        Paint();
        ASSERT_EQ(Ruler->Width(), c.width);
        const TSurface before = S();
        Ruler->SetFocused(true);
        const int top = c.height - c.height / 3 + 2;
        EXPECT_EQ(S().At(3, top) != before.At(3, top), c.shown);
    }
}

// The caret is a bar along the bottom of its step: two columns in from the step's left and one
// from its right where the step has four columns or more, the whole step where it has fewer;
// three rows above the frame's two, or fewer where the block rows end sooner. Seen as what
// moving the caret from step 0 to step 2 changes in step 0.
TEST_F(KeyTest, TheCaretFitsItsStepAndTheBlockRows) {
    const struct {
        const char* name;
        int width, height;
        TRect bar;
    } cases[] = {
        {"four columns a quarter", 196, 58, {4, 51, 5, 54}},
        {"three columns a quarter", 148, 58, {2, 51, 5, 54}},
        {"block rows 18 to 21", 772, 24, {4, 18, 17, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo(c.width);
        Ruler->SetHeight(c.height);
        Paint();
        Ruler->SetFocused(true);
        const TSurface onStep0 = S();
        Ruler->SetCaret(2);
        const int columns = std::min(20, Ruler->Geometry().QuarterX(2));
        const Rows changed = InversionPicture(onStep0, S(), Rect(0, 0, columns, c.height));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < columns; ++x) {
                const bool in =
                    c.bar.Left <= x && x < c.bar.Right && c.bar.Top <= y && y < c.bar.Bottom;
                EXPECT_EQ(changed[y][x], in ? '#' : '.') << x << "," << y;
            }
    }
}

TEST_F(KeyTest, TheCaretMovesWithoutATraceAndInvertsABlock) {
    Demo();
    SetRanges({"01:15"}, {"02:30"}); // columns 82 to 161
    const TSurface before = S();
    Ruler->SetFocused(true);
    Ruler->SetCaret(5);
    // Quarter 5 spans 82..98: the caret covers columns 84 to 96 of rows 51 to 53.
    EXPECT_TRUE(vcl::testing::AreaIs(S(), Rect(84, 51, 97, 54), Inverted(kSelected)));
    EXPECT_EQ(vcl::testing::PixelAt(S(), 83, 52), kBack) << "the gap at the block's tick stays";
    EXPECT_EQ(vcl::testing::PixelAt(S(), 97, 52), kBack) << "the gap at the next tick stays";
    EXPECT_EQ(vcl::testing::PixelAt(S(), 90, 50), kSelected) << "above the caret";
    PressTimes(3, VK_RIGHT);
    PressTimes(3, VK_LEFT);
    Press(VK_END);
    Press(VK_HOME);
    Ruler->SetCaret(5);
    Ruler->SetFocused(false);
    EXPECT_TRUE(SameAs(S(), before));
}

TEST_F(KeyTest, TheMarksComeBackAfterAPaintAndAWidthChange) {
    Demo();
    SetRanges({"01:15"}, {"02:30"});
    Ruler->SetFocused(true);
    Ruler->SetCaret(9);
    PressTimes(2, VK_RIGHT, ssShift);
    EXPECT_TRUE(ScreenIsAPaint());
    // A narrower ruler: the paint puts the marks where the new geometry has them.
    Ruler->SetWidth(388);
    Paint();
    const TSurface narrow = S();
    Press(VK_ESCAPE);
    Ruler->SetFocused(false);
    const TSurface plain = S();
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), plain)) << "no trace of the marks drawn before and after the paint";
    Ruler->SetFocused(true);
    Ruler->SetCaret(9);
    PressTimes(2, VK_RIGHT, ssShift);
    EXPECT_TRUE(SameAs(S(), narrow)) << "the same marks, drawn afresh";
}

TEST_F(KeyTest, TheFocusRectangleStaysThroughADragAndItsCommit) {
    Demo();
    SetRanges({"05:00"}, {"06:00"});
    Ruler->SetFocused(true);
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 300, 45);
    EXPECT_TRUE(ScreenIsAPaint()) << "band and focus marks over each other";
    Ruler->MouseMove(0, 200, 45);
    Ruler->MouseUp(mbLeft, ssCtrl, 200, 45);
    EXPECT_EQ(Ruler->Canvas()->Pen.Mode, pmCopy) << "the release leaves the canvas as it did";
    EXPECT_EQ(Ruler->Canvas()->Brush.Style, bsSolid);
    EXPECT_EQ(Ruler->Canvas()->Pen.Color, kLine);
    EXPECT_TRUE(ScreenIsAPaint());
    Ruler->SetFocused(false);
    EXPECT_TRUE(ScreenIsAPaint());
}

// Any mix of presses, moves, releases, keys, focus changes and paints: after every step the
// screen is what a full paint draws, and the lists stay paired.
TEST_F(KeyTest, HostileStreamsLeaveNoTrace) {
    for (const bool half : {false, true}) {
        Demo(772, 12, half);
        const int xs[] = {-40000, 0, 1, 2, 97, 98, 385, 769, 770, 771, 40000};
        const int ys[] = {0, 19, 20, 45, 57, 40000};
        const Word keys[] = {VK_LEFT,  VK_RIGHT,  VK_HOME,   VK_END,  VK_RETURN,
                             VK_SPACE, VK_ESCAPE, VK_DELETE, VK_BACK, VK_TAB};
        const TShiftState shifts[] = {0, ssShift, ssCtrl, ssShift | ssCtrl, ssAlt};
        unsigned seed = 11;
        auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
        for (int i = 0; i < 3000; ++i) {
            const int x = xs[next() % std::size(xs)], y = ys[next() % std::size(ys)];
            const TShiftState shift = shifts[next() % std::size(shifts)];
            switch (next() % 8) {
            case 0:
                Ruler->MouseDown(next() % 2 ? mbLeft : mbRight, shift, x, y);
                break;
            case 1:
                Ruler->MouseMove(shift, x, y);
                break;
            case 2:
                Ruler->MouseUp(mbLeft, shift, x, y);
                break;
            case 3:
                Ruler->SetFocused(!Ruler->Focused());
                break;
            case 4:
                Ruler->SetCaret(static_cast<int>(next() % 60) - 5);
                break;
            default:
                Press(keys[next() % std::size(keys)], shift);
                break;
            }
            ASSERT_EQ(Ruler->SelectedStart()->Count(), Ruler->SelectedEnd()->Count());
            if (next() % 4 == 0) {
                ASSERT_TRUE(ScreenIsAPaint()) << "step " << i;
            }
        }
    }
}
