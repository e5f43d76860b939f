#include "EditFixture.h"
#include "support/CaseName.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

enum class By { Append, Replace, Edit };

using vcl::testing::PrintTo;

struct MergeCase {
    const char* Name;
    int startHour;
    Texts starts, ends;  // the lists before
    By by;               // a new range with Ctrl or without, or an edit with EditRanges on
    std::vector<int> xs; // press at the first, moves through the rest, release at the last
    Texts startsAfter, endsAfter;
    std::vector<std::string> selected; // what OnRangeSelected reported
};

// On the small ruler quarter q starts at column 2 + 4q; a drag covers the steps under both ends.
// clang-format off
const MergeCase kMergeCases[] = {
    {"overlapping", 0, {"00:30"}, {"01:30"}, By::Append, {18, 30},
     {"00:30"}, {"02:00"}, {"00:30 - 02:00"}},
    {"touching on the right", 0, {"00:30"}, {"01:00"}, By::Append, {18, 22},
     {"00:30"}, {"01:30"}, {"00:30 - 01:30"}},
    {"touching on the left", 0, {"01:30"}, {"02:00"}, By::Append, {10, 22},
     {"00:30"}, {"02:00"}, {"00:30 - 02:00"}},
    {"disjoint", 0, {"00:00"}, {"00:30"}, By::Append, {14},
     {"00:00", "00:45"}, {"00:30", "01:00"}, {"00:45 - 01:00"}},
    {"a chain", 0, {"00:00", "01:00", "02:00", "02:45"}, {"00:30", "01:30", "02:30", "03:00"},
     By::Append, {10, 30}, {"00:00", "02:45"}, {"02:30", "03:00"}, {"00:00 - 02:30"}},
    {"a chain through what they cover together", 0, {"00:00", "00:30"}, {"00:45", "01:30"},
     By::Append, {26}, {"00:00"}, {"01:45"}, {"00:00 - 01:45"}},
    {"inside one already", 0, {"00:30", "02:30"}, {"02:00", "02:45"}, By::Append, {18},
     {"00:30", "02:30"}, {"02:00", "02:45"}, {"00:30 - 02:00"}},
    {"an empty range takes no part", 0, {"00:30", "01:00"}, {"01:30", "01:00"}, By::Append, {18},
     {"00:30", "01:00"}, {"01:30", "01:00"}, {"00:30 - 01:30"}},
    {"a text that is no time is not kept", 0, {"x"}, {"01:00"}, By::Append, {14, 22},
     {"00:00"}, {"01:30"}, {"00:00 - 01:30"}},
    {"without Ctrl the range replaces them", 0, {"00:30"}, {"01:30"}, By::Replace, {18},
     {"01:00"}, {"01:15"}, {"01:00 - 01:15"}},
    {"an edge drag that reaches another", 0, {"00:00", "01:00"}, {"00:30", "01:30"}, By::Edit,
     {18, 10}, {"00:00"}, {"01:30"}, {}},
    {"an edge drag that stops short", 0, {"00:00", "01:00"}, {"00:30", "01:30"}, By::Edit,
     {18, 14}, {"00:00", "00:45"}, {"00:30", "01:30"}, {}},
    {"a move onto another", 0, {"00:00", "02:00", "01:00"}, {"00:30", "02:30", "01:15"}, By::Edit,
     {38, 22}, {"00:00", "01:00"}, {"00:30", "01:30"}, {}},
    {"an edge drag of the first range", 0, {"00:00", "01:00"}, {"00:30", "01:30"}, By::Edit,
     {10, 22}, {"00:00"}, {"01:30"}, {}},
    // Of the ranges that give the joined one its ends, the first in the lists keeps its text.
    {"the first of equal ends keeps its text", 0, {"0:30", "00:30", "01:00"},
     {"1:30", "01:00", "01:30"}, By::Append, {18}, {"0:30"}, {"1:30"}, {"0:30 - 1:30"}},
    // The joined range keeps its place behind another; it is the one reported.
    {"a join behind another range", 0, {"02:30", "00:30"}, {"02:45", "01:00"}, By::Append, {14},
     {"02:30", "00:30"}, {"02:45", "01:00"}, {"00:30 - 01:00"}},
    // Past midnight: 22:30 to 00:30 on a ruler from 22:00 runs to the ruler's end. Joined, its
    // end text still reads so, and stays.
    {"a range past midnight keeps its end", 22, {"22:30"}, {"00:30"}, By::Append, {6},
     {"22:15"}, {"00:30"}, {"22:15 - 00:30"}},
    // An end before the start runs to the ruler's end too, and holds the hours to 01:00 the
    // next day: joined from 01:30 it still ends there; joined from 00:30 it would hold the whole
    // day, which no range says, and the ranges stay apart.
    {"an end before the start that still reads so", 0, {"02:00"}, {"01:00"}, By::Append, {26, 34},
     {"01:30"}, {"01:00"}, {"01:30 - 01:00"}},
    {"an end before the start that would hold the whole day", 0, {"02:00"}, {"01:00"},
     By::Append, {10, 34}, {"02:00", "00:30"}, {"01:00", "02:15"}, {"00:30 - 02:15"}},
    // On a ruler from 21:00 to midnight, midnight reads as the ruler's start: no texts show the
    // whole ruler as one block, and the ranges stay apart rather than vanish.
    {"a join no texts can show", 21, {"21:00", "22:30"}, {"22:30", "00:00"}, By::Append, {22, 26},
     {"21:00", "22:30", "22:15"}, {"22:30", "00:00", "22:45"}, {"22:15 - 22:45"}},
};
// clang-format on

class MergeTable : public EditTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTable, AStoredRangeJoinsTheRangesItOverlapsOrTouches) {
    const MergeCase& c = GetParam();
    Small(false, c.startHour);
    Ruler->SetEditRanges(c.by == By::Edit);
    Ruler->SetMergeRanges(true);
    SetLists(c.starts, c.ends);
    Ruler->SetFocused(true);
    Watch();
    Gesture(c.xs, mbLeft, c.by == By::Append ? ssCtrl : 0);
    EXPECT_EQ(Starts(), c.startsAfter);
    EXPECT_EQ(Ends(), c.endsAfter);
    EXPECT_TRUE(Paired());
    EXPECT_EQ(Selected, c.selected);
    EXPECT_EQ(Changes, Starts() != c.starts || Ends() != c.ends ? 1 : 0);
    EXPECT_TRUE(ScreenIsAPaint());
}

INSTANTIATE_TEST_SUITE_P(Merging, MergeTable, ::testing::ValuesIn(kMergeCases),
                         vcl::testing::CaseName{});

} // namespace

TEST_F(EditTest, WithoutMergeRangesOverlappingRangesStayApart) {
    Small();
    Ruler->SetEditRanges(false);
    SetLists({"00:30"}, {"01:30"});
    Gesture({18, 30}, mbLeft, ssCtrl);
    EXPECT_EQ(Starts(), (Texts{"00:30", "01:00"}));
    EXPECT_EQ(Ends(), (Texts{"01:30", "02:00"}));
}

TEST_F(EditTest, AKeyCommitJoinsToo) {
    Small();
    Ruler->SetMergeRanges(true);
    SetLists({"00:30"}, {"01:00"});
    Ruler->SetFocused(true);
    Watch();
    Ruler->SetCaret(4);
    PressTimes(2, VK_RIGHT, ssShift);
    EXPECT_EQ(Press(VK_RETURN, ssCtrl), 0);
    EXPECT_EQ(Starts(), Texts{"00:30"});
    EXPECT_EQ(Ends(), Texts{"01:45"});
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Selected, (std::vector<std::string>{"00:30 - 01:45"}));
    EXPECT_TRUE(ScreenIsAPaint());
}
