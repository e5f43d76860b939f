// What gestures do to ranges the ruler shows only in part: a range past midnight on a ruler that
// ends before it (shown to the ruler's end), a range that began before the ruler's start (shown
// from it). A move takes the whole range along, a join holds all of its hours, an edge the ruler
// draws only because the range runs on beyond it is no edge, and an edit or a join that no range
// could show is not made. Worked by hand on the small ruler of EditFixture.h: 3 slots, quarter q
// starting at column 2 + 4q, an edge taking its tick's column and one either side.

#include "EditFixture.h"
#include "support/CaseName.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

using vcl::testing::PrintTo;

// Home, Right `caret` times, Shift+Right `extend` times, then the key.
struct Keys {
    int caret = 0;
    int extend = 0;
    Word key = 0;
};

struct PartCase {
    const char* Name;
    int startHour;
    bool half;
    bool edit;
    bool merge;
    Texts starts, ends;  // the lists before
    std::vector<int> xs; // press at the first, moves through the rest, release at the last
    TShiftState shift;   // held throughout
    Keys keys;           // instead of the mouse, when a key is given
    Texts startsAfter, endsAfter;
};

const Texts kOvernight{"19:00"};
const Texts kOvernightEnd{"01:00"};
const Texts kEarly{"07:00"};
const Texts kEarlyEnd{"10:00"};

// Ruler 17:00-20:00: 19:00-01:00 shows quarters 8-12 (columns 34 to 50), cut at the ruler's end.
// Ruler 09:00-12:00: 07:00-10:00 shows quarters 0-4 (columns 2 to 18), cut at its start.
// Columns: name; start hour, half hours, editing, merging; the lists; the mouse (or the keys);
// the lists after.
// clang-format off
const PartCase kPartCases[] = {
    {"a move keeps the hours past midnight",
     17, false, true, false, kOvernight, kOvernightEnd, {40, 36}, 0, {}, {"18:45"}, {"00:45"}},
    {"a move to the ruler's start brings the range into view",
     17, false, true, false, kOvernight, kOvernightEnd, {40, -100}, 0, {}, {"17:00"}, {"23:00"}},
    {"a move keeps the hours before the ruler's start",
     9, false, true, false, kEarly, kEarlyEnd, {10, 18}, 0, {}, {"07:30"}, {"10:30"}},
    {"the edge at the ruler's end takes the block",
     17, false, true, false, kOvernight, kOvernightEnd, {50, 42}, 0, {}, {"18:30"}, {"00:30"}},
    {"the edge at the ruler's start takes the block",
     9, false, true, false, kEarly, kEarlyEnd, {2, 10}, 0, {}, {"07:30"}, {"10:30"}},
    {"a true edge drags, the hidden end keeps its text",
     17, false, true, false, kOvernight, kOvernightEnd, {34, 26}, 0, {}, {"18:30"}, {"01:00"}},
    {"a true right edge drags, the hidden start keeps its text",
     9, false, true, false, kEarly, kEarlyEnd, {18, 26}, 0, {}, {"07:00"}, {"10:30"}},
    // 17:00-01:00 would start at the ruler's start and end before it: the ruler shows no block
    // for such texts, so the edit is not made.
    {"an edge drag to a range the ruler would not show",
     17, false, true, false, kOvernight, kOvernightEnd, {34, 2}, 0, {}, kOvernight, kOvernightEnd},
    // The case on a ruler that ends before midnight: 18:00-19:00 joins both blocks.
    {"a join keeps the hours past midnight",
     17, false, false, true, {"19:00", "19:30"}, {"01:00", "21:00"}, {18, 30}, ssCtrl, {},
     {"18:00"}, {"01:00"}},
    {"a join by keys keeps them too",
     17, false, false, true, {"19:00", "19:30"}, {"01:00", "21:00"}, {}, 0, {4, 3, VK_RETURN},
     {"18:00"}, {"01:00"}},
    // 10:00-02:00 (quarters 8-12) and 11:00-13:00 (12-20) on a ruler from 08:00, joined by
    // 09:00-10:00.
    {"a join through a range past the ruler's end",
     8, false, false, true, {"10:00", "11:00"}, {"02:00", "13:00"}, {18, 30}, ssCtrl, {},
     {"09:00"}, {"02:00"}},
    // From 09:00 the same join would start at the ruler's start and end before it: the ruler
    // shows no block for such texts, so the ranges stay apart.
    {"a join the ruler would not show is not made",
     9, false, false, true, {"10:00"}, {"02:00"}, {2, 14}, ssCtrl, {},
     {"10:00", "09:00"}, {"02:00", "10:00"}},
    {"a join keeps the hours before the ruler's start",
     9, false, false, true, kEarly, kEarlyEnd, {18, 30}, ssCtrl, {}, kEarly, {"11:00"}},
    // 02:00-01:00 holds all but an hour; with 00:30-02:15 the join would be the whole day.
    {"a join of the whole day is not made",
     0, false, false, true, {"02:00"}, {"01:00"}, {10, 34}, ssCtrl, {},
     {"02:00", "00:30"}, {"01:00", "02:15"}},
    // 19:00-01:00 moved six steps left is 17:30-23:30, which touches 17:00-17:30.
    {"a move that joins keeps the moved hours",
     17, false, true, true, {"17:00", "19:00"}, {"17:30", "01:00"}, {40, 16}, 0, {},
     {"17:00"}, {"23:30"}},
    // On the half-hour grid 00:40-00:45 reads as 00:45 at both ends and shows nothing; the
    // caret's step 00:30-01:00 does not hold it.
    {"Delete leaves a range that shows nothing",
     0, true, false, false, {"00:40"}, {"00:45"}, {}, 0, {1, 0, VK_DELETE}, {"00:40"}, {"00:45"}},
};
// clang-format on

class PartTable : public EditTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartTable, TheGestureKeepsTheHoursTheRulerDoesNotShow) {
    const PartCase& c = GetParam();
    Small(c.half, c.startHour);
    Ruler->SetEditRanges(c.edit);
    Ruler->SetMergeRanges(c.merge);
    SetLists(c.starts, c.ends);
    Ruler->SetFocused(true);
    Watch();
    if (c.keys.key != 0) {
        Press(VK_HOME);
        PressTimes(c.keys.caret, VK_RIGHT);
        PressTimes(c.keys.extend, VK_RIGHT, ssShift);
        EXPECT_EQ(Press(c.keys.key, ssCtrl), 0);
    } else {
        Gesture(c.xs, mbLeft, c.shift);
    }
    EXPECT_EQ(Starts(), c.startsAfter);
    EXPECT_EQ(Ends(), c.endsAfter);
    EXPECT_EQ(Changes, Starts() != c.starts || Ends() != c.ends ? 1 : 0);
    EXPECT_TRUE(ScreenIsAPaint());
}

INSTANTIATE_TEST_SUITE_P(PartlyShown, PartTable, ::testing::ValuesIn(kPartCases),
                         vcl::testing::CaseName{});

} // namespace

// During the move of a range the ruler shows in part, the band shows where the ruler will show
// it: 19:00-01:00 moved to the ruler's start becomes 17:00-23:00, which fills the ruler, as the
// band of a drag from column 2 to column 50 does.
TEST_F(EditTest, TheBandOfAMoveShowsWhereTheRangeWillShow) {
    Small(false, 17);
    SetLists(kOvernight, kOvernightEnd);
    Ruler->MouseDown(mbLeft, 0, 40, 45);
    Ruler->MouseMove(0, -100, 45);
    const TSurface moving = S();
    EXPECT_EQ(Ruler->DragText(-100), "17:00 - 23:00");

    Small(false, 17);
    Ruler->SetEditRanges(false);
    SetLists(kOvernight, kOvernightEnd);
    Ruler->MouseDown(mbLeft, 0, 2, 45);
    Ruler->MouseMove(0, 50, 45);
    EXPECT_TRUE(SameAs(moving, S()));
}

// Across a ruler of 24 slots (100 pixels, one a quarter, quarter q at column 2 + q) a selection
// of the whole day or more has no texts: 00:00-00:00 would show nothing, 00:00-00:15 a quarter.
// It is held one step short of a day.
TEST_F(EditTest, ASelectionOfTheWholeDayIsHeldAStepShortOfIt) {
    struct Case {
        const char* name;
        bool half;
        int from, to;
        const char* start;
        const char* end;
    } cases[] = {
        {"to the last quarter", false, 2, 97, "00:00", "23:45"},
        {"past the ruler's end", false, 2, 200, "00:00", "23:45"},
        {"from the right", false, 98, 2, "00:00", "23:45"},
        {"half hours", true, 2, 200, "00:00", "23:30"},
        {"from the second quarter past the end", false, 3, 200, "00:15", "00:00"},
        {"a day less a step is as it was", false, 3, 97, "00:15", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo(100, 24, c.half);
        Watch();
        Gesture({c.from, c.to});
        EXPECT_EQ(Starts(), Texts{c.start});
        EXPECT_EQ(Ends(), Texts{c.end});
        EXPECT_EQ(Selected, (std::vector<std::string>{std::string(c.start) + " - " + c.end}));
        EXPECT_TRUE(ScreenIsAPaint());
    }
    // The keys store what a drag between the same grid points stores.
    Demo(100, 24);
    Ruler->SetFocused(true);
    Press(VK_END);
    Press(VK_HOME, ssShift);
    EXPECT_EQ(Ruler->KeyText(), "00:00 - 23:45");
    Press(VK_RETURN);
    EXPECT_EQ(Starts(), Texts{"00:00"});
    EXPECT_EQ(Ends(), Texts{"23:45"});
}

// An edge drag across a ruler of 24 slots that would make a range say the whole day, which no
// texts can (07:00 to 04:55, whose end reads as 05:00, widened to start at 05:00), is not made:
// the range stays as it was rather than hold no clock time.
TEST_F(EditTest, AnEdgeDragToAWholeDayIsNotMade) {
    Demo(100, 24, false, 5);
    Ruler->SetEditRanges(true);
    SetLists({"07:00"}, {"04:55"});
    Watch();
    Gesture({10, 2});
    EXPECT_EQ(Starts(), Texts{"07:00"});
    EXPECT_EQ(Ends(), Texts{"04:55"});
    EXPECT_EQ(Changes, 0);
}
