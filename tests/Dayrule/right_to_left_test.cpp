// A ruler right to left: its time axis mirrored, time running from the right, the frame as it
// is. The axis' column x shows at Width - x, so its ends (2 and Width - 2) trade places; the
// mouse, the keys, the marks and what a host reads go through the same mapping, and what is
// stored is the time the user pointed at.

#include "KeyFixture.h"
#include "support/TextCell.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

class RightToLeft : public KeyTest {
protected:
    // The demo's ruler (772 x 58, 16 pixels a quarter) mirrored: quarter q's tick at column
    // 770 - 16q, its block from 771 - 16(q + 1) to 770 - 16q.
    TDayrule& Mirrored(bool half = false) {
        Demo(772, 12, half);
        Ruler->SetRightToLeft(true);
        Paint();
        return *Ruler;
    }
};

// A small ruler of two slots of 8 pixels (a quarter 2 wide) and 18 rows, with a range from 00:15
// to 01:00, by the legend: s shadow, h highlight, k frame, d date band, | lines, t the band's
// ticks, # the block, . background. Its labels and caption do not fit and are left out.
TEST_F(RightToLeft, TheTimeAxisMirrorsAndTheFrameStays) {
    const Rows leftToRight{
        "sssssssssssssssssss.", //
        ".skkkkkkkkkkkkkkkkkh", //
        ".skddddddddddddddddh", //
        ".skddddddddddddddddh", //
        ".skddddddddddddddddh", //
        ".s||||||||||||||||dh", //
        ".ssssssssssssssssskh", //
        ".s|.......|.......kh", // the hour ticks at 2 and 10 cover the frame's left edge
        ".s|.......|.......kh", //
        ".s|...|...|...|...kh", // the half hours at 6 and 14
        ".s|.|.|.|.|.|.|.|.kh", // the quarters at 4, 8, 12 and 16
        ".s|.|.|.|.|.|.|.|.kh", //
        ".|||||||||||||||||th", //
        ".st.t.t.t.t.t.t.t.t.", // the band's ticks, the last at the ruler's end, 18
        ".st.t#t#t#t.t.t.t.th", // quarters 1 to 3: columns 4 to 9
        ".st.t.t.t.t.t.t.t.th", //
        ".skkkkkkkkkkkkkkkkkh", //
        ".shhhhhhhhhhhhhhhhhh", //
    };
    const Rows rightToLeft{
        "sssssssssssssssssss.", //
        ".skkkkkkkkkkkkkkkkkh", //
        ".skddddddddddddddddh", //
        ".skddddddddddddddddh", //
        ".skddddddddddddddddh", //
        ".s||||||||||||||||dh", //
        ".sssssssssssssssss|h", // the first hour's tick at 18, over the frame's right edge
        ".sk.......|.......|h", //
        ".sk.......|.......|h", //
        ".sk...|...|...|...|h", // the half hours at 14 and 6
        ".sk.|.|.|.|.|.|.|.|h", // the quarters at 16, 12, 8 and 4
        ".sk.|.|.|.|.|.|.|.|h", //
        ".|||||||||||||||||th", //
        ".st.t.t.t.t.t.t.t.t.", // the ruler's end at 2
        ".st.t.t.t.t#t#t#t.th", // quarters 1 to 3: columns 11 to 16
        ".st.t.t.t.t.t.t.t.th", //
        ".skkkkkkkkkkkkkkkkkh", //
        ".shhhhhhhhhhhhhhhhhh", //
    };
    const std::vector<std::pair<TColor, char>> legend{
        {kBack, '.'},    {kLine, '|'},       {kShadow, 's'},   {kHighlight, 'h'},
        {kDateBox, 'd'}, {kLineSelect, 't'}, {kSelected, '#'}, {clBlack, 'k'}};
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        TDayrule& r = MakeRuler(20, 18, 2);
        UseColors(r);
        r.SetFitLabels(true);
        r.SetRightToLeft(mirrored);
        r.SelectedStart()->SetText("00:15");
        r.SelectedEnd()->SetText("01:00");
        r.Invalidate();
        Paint();
        EXPECT_EQ(Picture(S(), legend), mirrored ? rightToLeft : leftToRight);
        EXPECT_EQ(r.RangeRect(0), (mirrored ? Rect(11, 14, 17, 15) : Rect(4, 14, 10, 15)));
    }
}

// Presses and drags at mirrored columns store what the same drags store left to right: a press
// at column x points at the axis' column 772 - x. The blocks show at the mirrored columns,
// [773 - right, 773 - left) for a block of [left, right).
TEST_F(RightToLeft, DragsStoreTheTimePointedAt) {
    struct Case {
        const char* Name;
        std::vector<int> Xs;
        int Left, Right; // the block's columns on the screen
        const char* Start;
        const char* End;
    } cases[] = {
        {"a click (100 left to right)", {672}, 659, 675, "01:30", "01:45"},
        {"rightwards goes back in time", {572, 622, 672}, 563, 675, "01:30", "03:15"},
        {"leftwards goes on", {672, 572}, 563, 675, "01:30", "03:15"},
        {"on the first hour's tick", {770}, 755, 771, "00:00", "00:15"},
        {"a pixel left of it", {769}, 755, 771, "00:00", "00:15"},
        {"the last column of quarter 0", {755}, 755, 771, "00:00", "00:15"},
        {"the tick of quarter 1", {754}, 739, 755, "00:15", "00:30"},
        // Column 2 is the ruler's end: the last tick, at 770 left to right.
        {"past the ruler's end on the left", {72, -128}, 3, 83, "10:45", "12:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Mirrored();
        Drag(c.Xs);
        EXPECT_EQ(Starts(), Texts{c.Start});
        EXPECT_EQ(Ends(), Texts{c.End});
        EXPECT_EQ(PixelAt(S(), c.Right - 4, 45), kSelected) << "the block ends on the right";
        EXPECT_EQ(PixelAt(S(), c.Left, 54), kSelected) << "and begins on the left";
        EXPECT_NE(PixelAt(S(), c.Right + 1, 54), kSelected) << "nothing right of it";
        const TSurface dragged = S();
        Ruler->Invalidate();
        Paint();
        EXPECT_TRUE(SameAs(S(), dragged)) << "the next paint shows the same";
    }
}

// What a host reads comes in the screen's columns: the block of 01:00 to 02:00 (axis 66..130)
// at 643..707, the caret's step of quarter 5 (axis 82..98) at 675..691, the tooltip texts and
// the block under a column.
TEST_F(RightToLeft, HostsReadTheScreensColumns) {
    Mirrored();
    SetRanges({"01:00"}, {"02:00"});
    Ruler->SetCaret(5);
    EXPECT_EQ(Ruler->RangeRect(0), Rect(643, 41, 707, 55));
    EXPECT_EQ(Ruler->CaretRect(), Rect(675, 41, 691, 55));
    EXPECT_EQ(Ruler->RangeAt(700), 0);
    EXPECT_EQ(Ruler->RangeAt(642), -1);
    EXPECT_EQ(Ruler->RangeAt(707), -1);
    EXPECT_EQ(Ruler->PressText(730, 45), "00:30") << "axis column 42";
    EXPECT_TRUE(Ruler->InSelectionBand(770, 45));
    EXPECT_FALSE(Ruler->InSelectionBand(2, 45)) << "the ruler's end, as 770 left to right";
    const TSelection s = Ruler->SelectionBetween(672, 572);
    EXPECT_EQ(s.Left, 563);
    EXPECT_EQ(s.Right, 675);
    EXPECT_EQ(s.Start, "01:30");
    EXPECT_EQ(s.End, "03:15");
    Ruler->MouseDown(mbLeft, 0, 672, 45);
    EXPECT_EQ(Ruler->DragText(572), "01:30 - 03:15");
    Ruler->MouseUp(mbLeft, 0, 672, 45);
}

// Blocks the paint draws from the lists come in the mirrored order: the later ones on the left.
TEST_F(RightToLeft, EveryBlockShowsAtItsMirroredPlace) {
    Mirrored();
    SetRanges({"01:00", "05:00", "11:30"}, {"02:00", "06:00", "13:00"});
    // Inside quarters 4 to 7 (axis 70 and 126), 20 to 23 (326, 382) and 46 to 49 (760); just
    // outside the first two (132, 62, 317, 388).
    for (const int x : {702, 646, 446, 390, 12}) {
        EXPECT_EQ(PixelAt(S(), x, 45), kSelected) << x;
    }
    for (const int x : {640, 710, 455, 384}) {
        EXPECT_EQ(PixelAt(S(), x, 45), kBack) << x;
    }
    EXPECT_EQ(PixelAt(S(), 0, 45), kBack) << "the range past the end stops at the control";
}

// Read only, a click still takes the caret to the quarter it points at: column 672 is axis
// column 100, quarter 6.
TEST_F(RightToLeft, AReadOnlyClickPutsTheCaretWhereItPoints) {
    Mirrored();
    Ruler->SetReadOnly(true);
    Drag({672});
    EXPECT_EQ(Ruler->Caret(), 6);
    EXPECT_TRUE(Starts().empty());
}

// Left and Right follow what the user sees: Left moves the caret on in time, Right back; Home
// and End keep to the first and the last step; Shift extends as ever, and Enter stores it.
TEST_F(RightToLeft, LeftGoesOnInTime) {
    struct Case {
        const char* Name;
        std::vector<std::pair<Word, TShiftState>> Keys;
        int Caret;
        Texts Starts, Ends;
    } cases[] = {
        {"Left", {{VK_LEFT, 0}}, 6, {}, {}},
        {"Right", {{VK_RIGHT, 0}}, 4, {}, {}},
        {"Right at the first step", {{VK_HOME, 0}, {VK_RIGHT, 0}}, 0, {}, {}},
        {"Left at the last step", {{VK_END, 0}, {VK_LEFT, 0}}, 47, {}, {}},
        {"Shift+Left and Enter",
         {{VK_LEFT, ssShift}, {VK_LEFT, ssShift}, {VK_RETURN, 0}},
         7,
         {"01:15"},
         {"02:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Mirrored();
        Ruler->SetCaret(5);
        for (const auto& [key, shift] : c.Keys) EXPECT_EQ(Press(key, shift), 0);
        EXPECT_EQ(Ruler->Caret(), c.Caret);
        EXPECT_EQ(Starts(), c.Starts);
        EXPECT_EQ(Ends(), c.Ends);
    }
}

// The smallest rectangle of the area holding every pixel that differs between the surfaces.
TRect DiffBounds(const TSurface& a, const TSurface& b, const TRect& area) {
    TRect d{area.Right, area.Bottom, area.Left, area.Top};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                d = {std::min(d.Left, x), std::min(d.Top, y), std::max(d.Right, x + 1),
                     std::max(d.Bottom, y + 1)};
            }
    return d;
}

// The marks go where the screen shows the axis: the caret under its mirrored step, the pending
// selection's band over the mirrored steps; both come off without a trace.
TEST_F(RightToLeft, TheCaretAndTheBandMirror) {
    Mirrored();
    const TSurface unfocused = S();
    Ruler->SetFocused(true);
    Ruler->SetCaret(5);
    // The caret's bar: step 5 (675..690, its tick at 690) less the gaps of both its ticks, in
    // the rows between the focus rectangle's.
    EXPECT_EQ(DiffBounds(S(), unfocused, Rect(600, 51, 767, 53)), Rect(676, 51, 689, 53));
    EXPECT_TRUE(ScreenIsAPaint());
    const TSurface before = S();
    Press(VK_LEFT, ssShift);
    Press(VK_LEFT, ssShift);
    // Steps 5 to 7 (axis 82..130): columns 643 to 690.
    const TRect band = DiffBounds(S(), before, Rect(0, 38, 772, 58));
    EXPECT_EQ(band.Left, 643);
    EXPECT_EQ(band.Right, 691);
    EXPECT_TRUE(ScreenIsAPaint());
    Press(VK_ESCAPE);
    Ruler->SetCaret(5);
    EXPECT_TRUE(SameAs(S(), before));
}

// The labels read as ever, each 2 pixels left of its mirrored hour line: "0:00" (21 pixels in the
// default font) ends before column 769, the line of 00:00 standing at 770.
TEST_F(RightToLeft, LabelsReadAsEverInTheirMirroredSlots) {
    TDayrule& r = MakeRuler(388);
    UseColors(r);
    r.SetRightToLeft(true);
    Paint();
    const std::vector<TLabelCell> labels = r.HourLabels();
    ASSERT_EQ(labels.size(), 12u);
    const int width = WidthOf(*r.Font(), "0:00");
    EXPECT_EQ(labels[0].Text, "0:00");
    EXPECT_EQ(labels[0].Cell.Right, 388 - 3);
    EXPECT_EQ(labels[1].Cell.Right, 388 - 3 - 32);
    const TRect below = Rect(labels[0].Cell.Right - width, r.Geometry().BandHeight() + 1,
                             labels[0].Cell.Right, labels[0].Cell.Bottom);
    const TSurface alone = TextPicture(388, 58, kBack, *r.Font(), "0:00",
                                       labels[0].Cell.Right - width, labels[0].Cell.Top);
    EXPECT_TRUE(SameArea(S(), alone, below)) << "the text is not mirrored";
}

// Editing in place takes the block's edges as the screen shows them: its left edge is the
// range's end. Dragging it left lengthens the range; a right click removes it.
TEST_F(RightToLeft, EditsTakeTheEdgesTheScreenShows) {
    Mirrored();
    Ruler->SetEditRanges(true);
    SetRanges({"01:00"}, {"02:00"}); // columns 643..706
    EXPECT_EQ(Ruler->PressAt(643, 45).Action, TPressAction::ResizeRight) << "the end";
    EXPECT_EQ(Ruler->PressAt(706, 45).Action, TPressAction::ResizeLeft) << "the start";
    Drag({643, 611});
    EXPECT_EQ(Starts(), Texts{"01:00"});
    EXPECT_EQ(Ends(), Texts{"02:30"});
    Drag({680}, 0, 45, mbRight);
    EXPECT_TRUE(Starts().empty());
}

} // namespace

namespace {

// Even lines on a mirrored ruler keep to the right of their columns: the column a line leaves
// beside it lies in the quarter the line belongs to, left of its tick. The ruler of 12 slots of
// 36 pixels (9 a quarter, 436 wide): the first slot's ticks at axis 2, 11, 20, 29 and the next
// hour at 38 show at columns 434, 425, 416, 407 and 398, each ending at round((c + 1) x r).
struct MirroredCase {
    double R;
    std::vector<int> Ticks; // physical columns, left to right: 38, 29, 20, 11 and 2 on the axis
};
const MirroredCase kMirroredCases[] = {
    {1.25, {498, 509, 520, 532, 543}},
    {1.5, {598, 611, 625, 638, 652}},
    {1.75, {697, 713, 729, 745, 760}},
};

TEST_F(RightToLeft, EvenLinesKeepToTheRightAndThePointerLandsInTheirQuarters) {
    const char* quarters[] = {"00:00", "00:15", "00:30", "00:45"};
    for (const MirroredCase& c : kMirroredCases) {
        SCOPED_TRACE("r " + std::to_string(c.R));
        TDayrule& r = MakeRuler(436);
        UseColors(r);
        r.Font()->SetColor(kBack);
        r.SetFitLabels(true);
        r.SetEvenLines(true);
        r.SetRightToLeft(true);
        r.SetScale(c.R);
        Paint();
        const TSurface& s = r.Surface();
        const TPixelScale& m = s.Scale();
        const int row = static_cast<int>(m.Edge(37));
        std::vector<int> ticks;
        for (int x = static_cast<int>(m.Edge(396)); x < s.Width(); ++x)
            if (PixelAt(s, x, row) == kLine) ticks.push_back(x);
        EXPECT_EQ(ticks, c.Ticks) << "one physical column each";
        ASSERT_EQ(ticks.size(), 5u);
        // As drawn, quarter q runs from the column after the next quarter's tick to its own.
        for (int q = 0; q < 4; ++q) {
            const int tick = ticks[4 - q], next = ticks[3 - q];
            for (int p : {next + 1, tick - 1, tick}) {
                const int x = static_cast<int>(m.PixelUnder(p / c.R));
                r.MouseDown(mbLeft, 0, x, 45);
                r.MouseUp(mbLeft, 0, x, 45);
                EXPECT_EQ(r.SelectedStart()->Lines(), Texts{quarters[q]}) << "physical " << p;
            }
        }
    }
}

} // namespace
