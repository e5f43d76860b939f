#include "EditFixture.h"
#include "platform/layout/Layout.h"
#include "support/CaseName.h"

#include <climits>

using namespace vcl;
using namespace vcl::testing;

namespace {

using A = TPressAction;

// The blocks every row of the press table lies over: 00:30-01:15 (columns 10 to 22), 02:00-02:30
// (34 to 42) and, added last, 00:45-01:00 (14 to 18) inside the first.
const Texts kHitStarts{"00:30", "02:00", "00:45"};
const Texts kHitEnds{"01:15", "02:30", "01:00"};

} // namespace

TEST_F(EditTest, WhatAPressTakes) {
    struct Case {
        const char* name;
        int x, y;
        TMouseButton button;
        TPressHit hit;
    } cases[] = {
        {"left edge, left of its tick", 9, 45, mbLeft, {A::ResizeLeft, 0}},
        {"left edge, on its tick", 10, 45, mbLeft, {A::ResizeLeft, 0}},
        {"left edge, right of its tick", 11, 45, mbLeft, {A::ResizeLeft, 0}},
        {"inside, two columns from the edge", 12, 45, mbLeft, {A::Move, 0}},
        {"the block on top: its left edge", 13, 45, mbLeft, {A::ResizeLeft, 2}},
        {"the block on top: its middle", 16, 45, mbLeft, {A::Move, 2}},
        {"the block on top: its right edge", 19, 45, mbLeft, {A::ResizeRight, 2}},
        {"beneath again", 20, 45, mbLeft, {A::Move, 0}},
        {"right edge, left of its tick", 21, 45, mbLeft, {A::ResizeRight, 0}},
        {"right edge, right of its tick", 23, 45, mbLeft, {A::ResizeRight, 0}},
        {"empty band right of a block", 24, 45, mbLeft, {A::NewRange, -1}},
        {"empty band left of a block", 8, 45, mbLeft, {A::NewRange, -1}},
        {"the other block", 38, 45, mbLeft, {A::Move, 1}},
        {"its right edge", 43, 45, mbLeft, {A::ResizeRight, 1}},
        {"the band's top row", 16, 39, mbLeft, {A::Move, 2}},
        {"the band's last row", 16, 55, mbLeft, {A::Move, 2}},
        {"the frame below the band", 16, 56, mbLeft, {A::NewRange, -1}},
        {"the tick band", 16, 38, mbLeft, {A::NewRange, -1}},
        {"the date band", 16, 19, mbLeft, {A::None, -1}},
        {"column 1", 1, 45, mbLeft, {A::None, -1}},
        {"the last column", 51, 45, mbLeft, {A::None, -1}},
        {"right button on a block", 16, 45, mbRight, {A::Remove, 2}},
        {"right button on an edge", 10, 45, mbRight, {A::Remove, 0}},
        {"right button on empty band", 24, 45, mbRight, {A::NewRange, -1}},
        {"middle button edits as the left", 16, 45, mbMiddle, {A::Move, 2}},
    };
    Small();
    SetLists(kHitStarts, kHitEnds);
    for (const auto& c : cases) {
        EXPECT_EQ(Ruler->PressAt(c.x, c.y, c.button), c.hit) << c.name;
    }
    Ruler->SetEditRanges(false);
    EXPECT_EQ(Ruler->PressAt(16, 45), (TPressHit{A::NewRange, -1})) << "off: every press selects";
    EXPECT_EQ(Ruler->PressAt(16, 45, mbRight), (TPressHit{A::NewRange, -1}));
}

// One pixel a quarter (100 pixels, 24 slots): blocks too narrow for a middle are all edges, the
// nearer one taking the press and the right one a tie. 01:15-01:45 covers columns 7 and 8,
// 03:00-03:15 column 14.
TEST_F(EditTest, ANarrowBlockIsAllEdges) {
    struct Case {
        int x;
        TPressHit hit;
    } cases[] = {
        {5, {A::NewRange, -1}},    {6, {A::ResizeLeft, 0}},  {7, {A::ResizeLeft, 0}},
        {8, {A::ResizeRight, 0}},  {9, {A::ResizeRight, 0}}, {10, {A::ResizeRight, 0}},
        {13, {A::ResizeLeft, 1}},  {14, {A::ResizeLeft, 1}}, {15, {A::ResizeRight, 1}},
        {16, {A::ResizeRight, 1}}, {17, {A::NewRange, -1}},
    };
    Demo(100, 24);
    Ruler->SetEditRanges(true);
    SetLists({"01:15", "03:00"}, {"01:45", "03:15"});
    for (const auto& c : cases) {
        EXPECT_EQ(Ruler->PressAt(c.x, 45), c.hit) << c.x;
    }
}

namespace {

// A gesture on the small ruler and the lists it leaves.
using vcl::testing::PrintTo;

struct EditCase {
    const char* Name;
    bool half;
    Texts starts, ends;  // the lists before
    std::vector<int> xs; // press at the first, moves through the rest, release at the last
    Texts startsAfter, endsAfter;
};

// Range 0 is 01:00-02:00 (columns 18 to 34) and range 1 is 02:30-02:45 (42 to 46) unless a row
// says otherwise. Half a step of travel takes an edge one step (rightwards), less leaves it.
const Texts kStarts{"01:00", "02:30"};
const Texts kEnds{"02:00", "02:45"};

// clang-format off
const EditCase kEdgeCases[] = {
    {"right edge, one step out",          false, kStarts, kEnds, {34, 38},      {"01:00", "02:30"}, {"02:15", "02:45"}},
    {"right edge, half a step out",       false, kStarts, kEnds, {34, 36},      {"01:00", "02:30"}, {"02:15", "02:45"}},
    {"right edge, less than half a step", false, kStarts, kEnds, {34, 35},      kStarts, kEnds},
    {"right edge, half a step in",        false, kStarts, kEnds, {34, 32},      kStarts, kEnds},
    {"right edge, more than half in",     false, kStarts, kEnds, {34, 31},      {"01:00", "02:30"}, {"01:45", "02:45"}},
    {"right edge taken beside its tick",  false, kStarts, kEnds, {33, 41},      {"01:00", "02:30"}, {"02:30", "02:45"}},
    {"right edge past the left edge",     false, kStarts, kEnds, {34, 0},       {"01:00", "02:30"}, {"01:15", "02:45"}},
    {"right edge past the ruler's end",   false, kStarts, kEnds, {34, 200},     {"01:00", "02:30"}, {"03:00", "02:45"}},
    {"the last move counts",              false, kStarts, kEnds, {34, 40, 46, 30}, {"01:00", "02:30"}, {"01:45", "02:45"}},
    {"out and back again",                false, kStarts, kEnds, {34, 44, 34},  kStarts, kEnds},
    {"left edge, two steps out",          false, kStarts, kEnds, {18, 10},      {"00:30", "02:30"}, kEnds},
    {"left edge past the ruler's start",  false, kStarts, kEnds, {18, -50},     {"00:00", "02:30"}, kEnds},
    {"left edge past the right edge",     false, kStarts, kEnds, {18, 60},      {"01:45", "02:30"}, kEnds},
    {"the other range's left edge",       false, kStarts, kEnds, {42, 30},      {"01:00", "01:45"}, kEnds},
    {"a kept text stays as typed",        false, {"01:00:00"}, {"02:00"}, {34, 38}, {"01:00:00"}, {"02:15"}},
    {"a text that is no time is not kept", false, {"x"}, {"01:00"}, {18, 22},    {"00:00"}, {"01:15"}},
    {"half: right edge, half a step out", true,  kStarts, kEnds, {34, 38},      {"01:00", "02:30"}, {"02:30", "02:45"}},
    {"half: right edge, less than half",  true,  kStarts, kEnds, {34, 37},      kStarts, kEnds},
    {"half: right edge past the left",    true,  kStarts, kEnds, {34, 0},       {"01:00", "02:30"}, {"01:30", "02:45"}},
    {"half: left edge past the right",    true,  kStarts, kEnds, {18, 60},      {"01:30", "02:30"}, kEnds},
    {"half: left edge to the start",      true,  kStarts, kEnds, {18, -50},     {"00:00", "02:30"}, kEnds},
    {"half: right edge to the end",       true,  kStarts, kEnds, {34, 90},      {"01:00", "02:30"}, {"03:00", "02:45"}},
    // Off the half-hour grid (00:15-01:15, columns 6 to 22), a moved edge lands on it.
    {"half: off-grid edge onto the grid", true,  {"00:15"}, {"01:15"}, {22, 23}, {"00:15"}, {"01:30"}},
    {"half: off-grid edge inwards",       true,  {"00:15"}, {"01:15"}, {22, 21}, {"00:15"}, {"01:00"}},
    // An edge stops a whole step short of the other on the grid: from an off-grid start at
    // 00:15 the first grid point a step on is 01:00; before an end at 00:30 only 00:00 is.
    {"half: right edge past an off-grid start", true, {"00:15"}, {"02:00"}, {34, 0}, {"00:15"}, {"01:00"}},
    {"half: left edge a step from its end", true, {"00:15"}, {"00:30"}, {6, 14}, {"00:00"}, {"00:30"}},
    // 02:15-02:45 (columns 38 to 46): the only grid point a step past 02:15 is the ruler's end.
    {"half: right edge onto the last grid point", true, {"02:15"}, {"02:45"}, {46, 38}, {"02:15"}, {"03:00"}},
};

// The press at column 26 lies inside range 0, away from its edges.
const EditCase kMoveCases[] = {
    {"one step right",                    false, kStarts, kEnds, {26, 30},      {"01:15", "02:30"}, {"02:15", "02:45"}},
    {"half a step right",                 false, kStarts, kEnds, {26, 28},      {"01:15", "02:30"}, {"02:15", "02:45"}},
    {"less than half a step",             false, kStarts, kEnds, {26, 27},      kStarts, kEnds},
    {"half a step left",                  false, kStarts, kEnds, {26, 24},      kStarts, kEnds},
    {"more than half a step left",        false, kStarts, kEnds, {26, 23},      {"00:45", "02:30"}, {"01:45", "02:45"}},
    {"to the ruler's start",              false, kStarts, kEnds, {26, -100},    {"00:00", "02:30"}, {"01:00", "02:45"}},
    {"to the ruler's end, over the other", false, kStarts, kEnds, {26, 200},    {"02:00", "02:30"}, {"03:00", "02:45"}},
    {"onto the other block",              false, kStarts, kEnds, {26, 38},      {"01:45", "02:30"}, {"02:45", "02:45"}},
    {"the other block under the first",   false, kStarts, kEnds, {44, 20},      {"01:00", "01:00"}, {"02:00", "01:15"}},
    {"half: more than half a step",       true,  kStarts, kEnds, {26, 31},      {"01:30", "02:30"}, {"02:30", "02:45"}},
    {"half: less than half a step",       true,  kStarts, kEnds, {26, 29},      kStarts, kEnds},
    {"half: to the ruler's end",          true,  kStarts, kEnds, {26, 200},     {"02:00", "02:30"}, {"03:00", "02:45"}},
    // Three quarters long, off the half-hour grid (00:15-01:00, columns 6 to 18).
    {"half: off-grid onto the grid",      true,  {"00:15"}, {"01:00"}, {12, 13}, {"00:30"}, {"01:15"}},
    {"half: off-grid to the end",         true,  {"00:15"}, {"01:00"}, {12, 90}, {"02:00"}, {"02:45"}},
    // Past the ruler's end (02:30-03:15): it may stay there, but goes no further.
    {"past the end, rightwards",          false, {"02:30"}, {"03:15"}, {46, 54}, {"02:30"}, {"03:15"}},
    {"past the end, back onto the ruler", false, {"02:30"}, {"03:15"}, {46, 42}, {"02:15"}, {"03:00"}},
};
// clang-format on

class EditTable : public EditTest, public ::testing::WithParamInterface<EditCase> {};

// The range takes its new texts in its own lines, the others stay as they were, the screen is
// what the next paint draws, and a change raises OnRangesChanged once and no OnRangeSelected.
TEST_P(EditTable, TheReleaseStoresTheEditedRangeInPlace) {
    const EditCase& c = GetParam();
    Small(c.half);
    SetLists(c.starts, c.ends);
    Ruler->SetFocused(true);
    Watch();
    const TSurface before = S();
    std::vector<int> xs = c.xs;
    Ruler->MouseDown(mbLeft, 0, xs.front(), 45);
    for (std::size_t i = 1; i < xs.size(); ++i) {
        Ruler->MouseMove(0, xs[i], 45);
        EXPECT_TRUE(ScreenIsAPaint()) << "during the drag, after move " << i;
    }
    Ruler->MouseUp(mbLeft, 0, xs.back(), 45);
    EXPECT_EQ(Starts(), c.startsAfter);
    EXPECT_EQ(Ends(), c.endsAfter);
    const bool changed = Starts() != c.starts || Ends() != c.ends;
    EXPECT_EQ(Changes, changed ? 1 : 0);
    EXPECT_TRUE(Selected.empty()) << "an edit selects no new range";
    EXPECT_FALSE(Ruler->Dragging());
    EXPECT_FALSE(Ruler->PaintRequested()) << "drawn at once, like a release";
    EXPECT_TRUE(ScreenIsAPaint());
    if (!changed) {
        Ruler->SetCaret(0); // where it was before the press
        EXPECT_TRUE(SameAs(S(), before)) << "nothing changed on the screen but the caret";
    }
}

INSTANTIATE_TEST_SUITE_P(EdgeDrags, EditTable, ::testing::ValuesIn(kEdgeCases),
                         vcl::testing::CaseName{});
INSTANTIATE_TEST_SUITE_P(Moves, EditTable, ::testing::ValuesIn(kMoveCases),
                         vcl::testing::CaseName{});

} // namespace

// On the demo's ruler an edge takes three columns either side, so the right edge of a range that
// a drag past the ruler's end stored (11:00-12:15, shown to the control's edge) can be taken at
// column 770: it may stay beyond the ruler's end, but goes no further.
TEST_F(EditTest, AnEndPastTheRulerGoesNoFurtherButComesBack) {
    struct Case {
        int to;
        const char* end;
    } cases[] = {{780, "12:15"}, {9000, "12:15"}, {760, "12:00"}, {700, "11:15"}};
    for (const auto& c : cases) {
        Demo();
        Ruler->SetEditRanges(true);
        SetLists({"11:00"}, {"12:15"});
        ASSERT_EQ(Ruler->PressAt(770, 45), (TPressHit{A::ResizeRight, 0}));
        Gesture({770, c.to});
        EXPECT_EQ(Starts(), Texts{"11:00"}) << c.to;
        EXPECT_EQ(Ends(), Texts{c.end}) << c.to;
        EXPECT_TRUE(ScreenIsAPaint()) << c.to;
    }
}

// A block moved by a pointer far off the ruler, as far as an int goes either way, stops at the
// ruler's ends like one moved just past them: a range of four quarters ends up at 00:00-01:00
// or 11:00-12:00.
TEST_F(EditTest, AMoveAsFarAsTheCoordinatesGoStopsAtTheRulersEnds) {
    struct Case {
        int to;
        const char* start;
        const char* end;
    } cases[] = {{-40000, "00:00", "01:00"},
                 {INT_MIN, "00:00", "01:00"},
                 {40000, "11:00", "12:00"},
                 {INT_MAX, "11:00", "12:00"}};
    for (const auto& c : cases) {
        Demo();
        Ruler->SetEditRanges(true);
        SetLists({"05:00"}, {"06:00"});
        ASSERT_EQ(Ruler->PressAt(354, 45), (TPressHit{A::Move, 0}));
        Gesture({354, c.to});
        EXPECT_EQ(Starts(), Texts{c.start}) << c.to;
        EXPECT_EQ(Ends(), Texts{c.end}) << c.to;
        EXPECT_TRUE(ScreenIsAPaint()) << c.to;
    }
}

// A press and release that moves nothing leaves every range and every pixel as it was, and
// raises nothing; the caret goes to the step under the pointer, inside the block.
TEST_F(EditTest, AClickOnABlockChangesNothing) {
    struct Case {
        const char* name;
        std::vector<int> xs;
        TShiftState shift;
        int caret;
    } cases[] = {
        {"in the middle", {26}, 0, 6},
        {"on the left edge", {17}, 0, 4},
        {"on the right edge, right of its tick", {35}, 0, 7},
        {"with Ctrl", {26}, ssCtrl, 6},
        {"with moves that travel nowhere", {26, 26, 26}, 0, 6},
        {"on the other block", {44}, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        SetLists(kStarts, kEnds);
        Watch();
        const TSurface before = S();
        Ruler->MouseDown(mbLeft, c.shift, c.xs.front(), 45);
        for (std::size_t i = 1; i < c.xs.size(); ++i) Ruler->MouseMove(c.shift, c.xs[i], 45);
        Ruler->MouseUp(mbLeft, c.shift, c.xs.back(), 45);
        EXPECT_EQ(Starts(), kStarts);
        EXPECT_EQ(Ends(), kEnds);
        EXPECT_EQ(Changes, 0);
        EXPECT_TRUE(Selected.empty());
        EXPECT_TRUE(SameAs(S(), before));
        EXPECT_EQ(Ruler->Caret(), c.caret);
    }
}

TEST_F(EditTest, ARightClickOnABlockRemovesIt) {
    struct Case {
        const char* name;
        int press, release;
        Texts starts, ends;
        int caret; // the step under the release
    } cases[] = {
        {"the block on top", 16, 16, {"00:30", "02:00"}, {"01:15", "02:30"}, 3},
        {"the block beneath", 12, 12, {"02:00", "00:45"}, {"02:30", "01:00"}, 2},
        {"an edge", 42, 42, {"00:30", "00:45"}, {"01:15", "01:00"}, 10},
        {"a release over another block", 16, 38, kHitStarts, kHitEnds, 9},
        {"a release over the empty band", 38, 30, kHitStarts, kHitEnds, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        SetLists(kHitStarts, kHitEnds);
        Ruler->SetFocused(true);
        Watch();
        const TSurface before = S();
        Ruler->MouseDown(mbRight, 0, c.press, 45);
        EXPECT_TRUE(SameAs(S(), before)) << "nothing shows while the button is down";
        Ruler->MouseMove(0, c.release, 45);
        EXPECT_TRUE(SameAs(S(), before));
        EXPECT_EQ(Ruler->DragText(c.release), "") << "a removal stores nothing";
        Ruler->MouseUp(mbRight, 0, c.release, 45);
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(Ends(), c.ends);
        EXPECT_EQ(Changes, Starts() != kHitStarts ? 1 : 0);
        EXPECT_TRUE(Selected.empty());
        EXPECT_EQ(Ruler->Caret(), c.caret);
        EXPECT_TRUE(ScreenIsAPaint());
    }
}

// One pixel a quarter (100 pixels, 24 slots): a right press on 01:15-01:45 (columns 7 and 8)
// released left of the ruler removes nothing and leaves the caret on the first step.
TEST_F(EditTest, ARightPressReleasedLeftOfTheRulerPutsTheCaretOnItsFirstStep) {
    Demo(100, 24);
    Ruler->SetEditRanges(true);
    SetLists({"01:15"}, {"01:45"});
    Ruler->SetCaret(20);
    Gesture({7, -3, 0}, mbRight);
    EXPECT_EQ(Starts(), Texts{"01:15"});
    EXPECT_EQ(Ruler->Caret(), 0);
}

// The columns either side of an edge's tick that take it: a quarter of a quarter's width, at
// least 1 and at most 3. With 01:00-02:00 stored, its left edge's tick is at 2 + 4 x quarter
// width; a press `grab` columns left of it takes the edge, one more column left selects.
TEST_F(EditTest, AnEdgeTakesAQuarterOfAQuartersWidth) {
    const struct {
        int width, quarter, grab;
    } cases[] = {{196, 4, 1}, {292, 6, 1}, {436, 9, 2}, {580, 12, 3}, {772, 16, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Demo(c.width);
        Ruler->SetEditRanges(true);
        SetLists({"01:00"}, {"02:00"});
        const int tick = 2 + 4 * c.quarter;
        EXPECT_EQ(Ruler->PressAt(tick - c.grab, 45), (TPressHit{A::ResizeLeft, 0}));
        EXPECT_EQ(Ruler->PressAt(tick - c.grab - 1, 45), (TPressHit{A::NewRange, -1}));
    }
}

// A range the ruler shows nothing of (13:00 on a ruler to 12:00) has no edges to take, not even
// at the ruler's first columns.
TEST_F(EditTest, ARangeTheRulerDoesNotShowTakesNoPress) {
    Demo();
    Ruler->SetEditRanges(true);
    SetLists({"13:00"}, {"14:00"});
    for (int x : {2, 3, 4, 5}) EXPECT_EQ(Ruler->PressAt(x, 45), (TPressHit{A::NewRange, -1})) << x;
}

// The range an edge drag took goes from the lists in the middle of the drag (a program's doing):
// the drag stores nothing and nothing breaks.
TEST_F(EditTest, ARangeRemovedDuringItsEditIsNotStoredAgain) {
    Small();
    SetLists(kStarts, kEnds);
    Watch();
    Ruler->MouseDown(mbLeft, 0, 42, 45); // range 1's left edge
    Ruler->MouseMove(0, 46, 45);
    Ruler->SelectedStart()->Delete(1);
    Ruler->SelectedEnd()->Delete(1);
    Ruler->MouseMove(0, 48, 45);
    EXPECT_EQ(Ruler->DragText(48), "");
    Ruler->MouseUp(mbLeft, 0, 48, 45);
    EXPECT_EQ(Starts(), Texts{"01:00"});
    EXPECT_EQ(Ends(), Texts{"02:00"});
    EXPECT_EQ(Changes, 0);
}

// Which columns of rows 39 to 55 differ from `before`: the band's outline, for a drag's band.
std::vector<int> ChangedColumns(const TSurface& now, const TSurface& before) {
    std::vector<int> out;
    for (int x = 0; x < now.Width(); ++x)
        for (int y = 39; y < 56; ++y)
            if (now.At(x, y) != before.At(x, y)) {
                out.push_back(x);
                break;
            }
    return out;
}

// The band of an edit stays on the ruler's columns 2 to 49 of the small ruler, whatever the
// range: from 00:00 it begins at column 2, and a range stored past the ruler's end (02:30 to
// 03:15) shows to column 49, the frame at 50 and 51 untouched.
TEST_F(EditTest, TheBandOfAnEditKeepsToTheRulersColumns) {
    const struct {
        const char* name;
        Texts starts, ends;
        std::vector<int> xs;
        int first, last; // the band's outermost columns
    } cases[] = {
        {"from the ruler's start", {"00:00"}, {"01:00"}, {18, 26}, 2, 25},
        {"past the ruler's end", {"02:30"}, {"03:15"}, {46, 50}, 42, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        SetLists(c.starts, c.ends);
        const TSurface before = S();
        Ruler->MouseDown(mbLeft, 0, c.xs[0], 45);
        Ruler->MouseMove(0, c.xs[1], 45);
        const std::vector<int> columns = ChangedColumns(S(), before);
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front(), c.first);
        EXPECT_EQ(columns.back(), c.last);
        Ruler->MouseUp(mbLeft, 0, c.xs[1], 45);
    }
}

// A new range dragged left past the ruler's start shows its band from column 2.
TEST_F(EditTest, TheBandOfADragPastTheStartBeginsAtColumnTwo) {
    Small();
    const TSurface before = S();
    Ruler->MouseDown(mbLeft, 0, 30, 45);
    Ruler->MouseMove(0, -40, 45);
    const std::vector<int> columns = ChangedColumns(S(), before);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 2);
    Ruler->MouseUp(mbLeft, 0, -40, 45);
    EXPECT_EQ(Starts(), Texts{"00:00"});
}

TEST_F(EditTest, ARightClickOnTheEmptyBandSelectsAsAlways) {
    Small();
    SetLists(kHitStarts, kHitEnds);
    Watch();
    Gesture({24}, mbRight);
    EXPECT_EQ(Starts(), Texts{"01:15"});
    EXPECT_EQ(Ends(), Texts{"01:30"});
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Selected, (std::vector<std::string>{"01:15 - 01:30"}));
}

// A click puts the caret in the block; Delete then removes that block, of overlapping ones the
// last added.
TEST_F(EditTest, DeleteRemovesTheBlockAClickPutTheCaretIn) {
    Small();
    SetLists(kHitStarts, kHitEnds);
    Ruler->SetFocused(true);
    Watch();
    Gesture({16});
    EXPECT_EQ(Ruler->Caret(), 3);
    EXPECT_EQ(Press(VK_DELETE), 0);
    EXPECT_EQ(Starts(), (Texts{"00:30", "02:00"}));
    Gesture({38});
    EXPECT_EQ(Press(VK_DELETE), 0);
    EXPECT_EQ(Starts(), Texts{"00:30"});
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(ScreenIsAPaint());
}

// Escape in the middle of any gesture: the band goes, the range stays as stored, the screen is
// as before the press, nothing is raised, and the rest of the gesture does nothing.
TEST_F(EditTest, EscapePutsTheRangeBack) {
    struct Case {
        const char* name;
        TMouseButton button;
        std::vector<int> xs;
        bool paintDuring;
    } cases[] = {
        {"a left edge drag", mbLeft, {18, 10, 6}, false},
        {"a right edge drag", mbLeft, {34, 46, 50}, false},
        {"a right edge drag past the left edge", mbLeft, {34, 0}, false},
        {"a move", mbLeft, {26, 30, 200}, false},
        {"a move with a paint during it", mbLeft, {26, 40, 44}, true},
        {"a press on a block without a move", mbLeft, {26}, false},
        {"a removal", mbRight, {26}, false},
        {"a new range", mbLeft, {8, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        SetLists(kStarts, kEnds);
        Ruler->SetFocused(true);
        Watch();
        const TSurface before = S();
        Ruler->MouseDown(c.button, 0, c.xs.front(), 45);
        for (std::size_t i = 1; i < c.xs.size(); ++i) {
            Ruler->MouseMove(0, c.xs[i], 45);
            if (c.paintDuring) {
                Ruler->Invalidate();
                Paint();
            }
        }
        EXPECT_EQ(Press(VK_ESCAPE), 0);
        EXPECT_FALSE(Ruler->Dragging());
        EXPECT_EQ(Ruler->Gesture(), TPressHit{});
        EXPECT_TRUE(SameAs(S(), before));
        Ruler->MouseMove(0, 14, 45);
        Ruler->MouseUp(c.button, 0, 14, 45);
        EXPECT_TRUE(SameAs(S(), before)) << "the release does nothing";
        EXPECT_EQ(Starts(), kStarts);
        EXPECT_EQ(Ends(), kEnds);
        EXPECT_EQ(Changes, 0);
        EXPECT_TRUE(Selected.empty());
    }
}

// The band of an edit is the rubber band of a drag over the quarters the range would take.
TEST_F(EditTest, TheEditShowsTheDragsBandOverTheRangesNewPlace) {
    struct Case {
        const char* name;
        int press, to;
        int left, right; // the band's columns: what a new-range drag between them shows
    } cases[] = {
        {"a move", 26, 30, 22, 38},
        {"a right edge drag", 34, 45, 18, 46},
        {"a left edge drag past the right edge", 18, 50, 30, 34},
        {"a move to the end", 26, 100, 34, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Small();
        SetLists(kStarts, kEnds);
        Ruler->MouseDown(mbLeft, 0, c.press, 45);
        Ruler->MouseMove(0, c.to, 45);
        const TSurface editing = S();
        EXPECT_EQ(Ruler->Canvas()->Pen.Mode, pmNot) << "drawn with the drag's settings";

        Small();
        Ruler->SetEditRanges(false);
        SetLists(kStarts, kEnds);
        Ruler->MouseDown(mbLeft, 0, c.left, 45);
        Ruler->MouseMove(0, c.right, 45);
        EXPECT_TRUE(SameAs(editing, S()));
    }
}

TEST_F(EditTest, TheTextsDuringAnEditAreWhatTheReleaseStores) {
    struct Case {
        int press, to;
        const char* text;
    } cases[] = {
        {34, 38, "01:00 - 02:15"},  {34, 0, "01:00 - 01:15"},  {18, 10, "00:30 - 02:00"},
        {26, 200, "02:00 - 03:00"}, {26, 27, "01:00 - 02:00"},
    };
    for (const auto& c : cases) {
        Small();
        SetLists(kStarts, kEnds);
        EXPECT_EQ(Ruler->PressText(c.press, 45), "") << "a press on a block stores nothing new";
        Ruler->MouseDown(mbLeft, 0, c.press, 45);
        const std::string text = Ruler->DragText(c.to);
        EXPECT_EQ(text, c.text) << c.press << "->" << c.to;
        Ruler->MouseMove(0, c.to, 45);
        Ruler->MouseUp(mbLeft, 0, c.to, 45);
        EXPECT_EQ(text, Starts().at(0) + " - " + Ends().at(0)) << "what the release stored";
    }
    EXPECT_EQ(Ruler->PressText(8, 45), "00:15") << "the empty band: what a click stores";
}

TEST_F(EditTest, TheGestureSaysWhatThePressInProgressDoes) {
    Small();
    SetLists(kHitStarts, kHitEnds);
    EXPECT_EQ(Ruler->Gesture(), TPressHit{});
    Ruler->MouseDown(mbLeft, 0, 10, 45);
    EXPECT_EQ(Ruler->Gesture(), (TPressHit{A::ResizeLeft, 0}));
    Ruler->MouseMove(0, 30, 45);
    EXPECT_EQ(Ruler->Gesture(), (TPressHit{A::ResizeLeft, 0})) << "whatever lies under it now";
    Ruler->MouseUp(mbLeft, 0, 30, 45);
    EXPECT_EQ(Ruler->Gesture(), TPressHit{});
    Ruler->MouseDown(mbLeft, 0, 24, 45);
    EXPECT_EQ(Ruler->Gesture(), (TPressHit{A::NewRange, -1}));
    // A second button restarts the press where it comes down.
    Ruler->MouseDown(mbRight, 0, 38, 45);
    EXPECT_EQ(Ruler->Gesture(), (TPressHit{A::Remove, 1}));
    Ruler->MouseUp(mbLeft, 0, 38, 45);
    EXPECT_EQ(Ruler->Gesture(), TPressHit{});
}

// The switches are written only when on, so layouts written before them stay as they were.
TEST_F(EditTest, TheSwitchesAreStoredOnlyWhenOn) {
    TDayrule ruler(nullptr);
    ruler.SetName("Dayrule1");
    const std::string off = WriteLayout(ruler);
    EXPECT_EQ(off.find("EditRanges"), std::string::npos) << off;
    EXPECT_EQ(off.find("MergeRanges"), std::string::npos) << off;

    ruler.SetEditRanges(true);
    ruler.SetMergeRanges(true);
    const std::string on = WriteLayout(ruler);
    EXPECT_NE(on.find("  EditRanges = True\n  MergeRanges = True\n"), std::string::npos) << on;
    TDayrule again(nullptr);
    ReadLayout(again, on);
    EXPECT_TRUE(again.EditRanges());
    EXPECT_TRUE(again.MergeRanges());
    EXPECT_EQ(WriteLayout(again), on);
}

// On a ruler from 21:00 to midnight, midnight reads as the ruler's start, so no texts show a
// block over the whole ruler: an edit that would make one leaves the range as it was, rather
// than storing texts that show nothing. From later starts, midnight shows the ruler's end.
TEST_F(EditTest, AnEditThatNoTextsCanShowLeavesTheRange) {
    struct Case {
        const char* start;
        const char* end;
        std::vector<int> xs;
        const char* startAfter;
        const char* endAfter;
    } cases[] = {
        {"21:00", "22:30", {26, 200}, "21:00", "22:30"},
        {"21:45", "22:30", {26, 200}, "21:45", "00:00"},
        {"21:30", "23:00", {26, 200}, "22:30", "00:00"},
    };
    for (const auto& c : cases) {
        Small(false, 21);
        SetLists({c.start}, {c.end});
        Watch();
        Gesture(c.xs);
        EXPECT_EQ(Starts(), Texts{c.startAfter}) << c.start;
        EXPECT_EQ(Ends(), Texts{c.endAfter}) << c.start;
        EXPECT_EQ(Changes, std::string(c.endAfter) != c.end ? 1 : 0) << c.start;
        EXPECT_TRUE(ScreenIsAPaint());
    }
}
