// The rules of storing on quarters alone (Dayrule/Rules.h): what a trim leaves of a range, what
// a range may not be, and where blocked time stops a selection, an edit and the caret. Clock
// quarters count from midnight (36 is 09:00); ruler quarters from the ruler's start.

#include "Dayrule/Editing.h"
#include "Dayrule/Rules.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vcl;
using namespace vcl::dayrule_detail;

namespace {

using vcl::testing::PrintTo;

struct CutCase {
    const char* Name;
    TClockArc Range, Cut;
    std::vector<TPiece> Left;
};

// clang-format off
const CutCase kCuts[] = {
    {"the middle: two pieces, each with one own end", {36, 12}, {40, 4},
     {{{36, 4}, true, false}, {{44, 4}, false, true}}},
    {"the start", {36, 12}, {34, 4}, {{{38, 10}, false, true}}},
    {"the end", {36, 12}, {46, 6}, {{{36, 10}, true, false}}},
    {"all of it", {36, 4}, {30, 20}, {}},
    {"exactly it", {36, 4}, {36, 4}, {}},
    {"nothing of it", {36, 4}, {44, 4}, {{{36, 4}, true, true}}},
    {"touching takes nothing", {36, 4}, {40, 4}, {{{36, 4}, true, true}}},
    // 22:00 to 02:00 less 23:00 to 01:00: 22:00-23:00 and 01:00-02:00.
    {"across midnight", {88, 16}, {92, 8}, {{{88, 4}, true, false}, {{4, 4}, false, true}}},
    // 02:00 to 23:00 less 22:00 to 03:00: what is left is 03:00-22:00, both ends cut.
    {"a cut over both ends", {8, 84}, {88, 20}, {{{12, 76}, false, false}}},
    {"an empty cut", {36, 4}, {38, 0}, {{{36, 4}, true, true}}},
};
// clang-format on

class CutTable : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTable, LeavesWhatTheCutDoesNotCover) {
    const CutCase& c = GetParam();
    EXPECT_EQ(CutAway(c.Range, c.Cut), c.Left);
}

INSTANTIATE_TEST_SUITE_P(Trim, CutTable, ::testing::ValuesIn(kCuts), vcl::testing::CaseName{});

TDayQuarters Clock(int from, int to) {
    TDayQuarters q;
    for (int i = from; i < to; ++i) q.set(static_cast<std::size_t>(i % 96));
    return q;
}

TEST(Rules, WhatAPlacedRangeMayNotBe) {
    TRangeRules rules;
    rules.Blocked = Clock(48, 52); // 12:00 to 13:00
    rules.MinimumQuarters = 2;
    EXPECT_EQ(CheckPlaced(rules, {44, 4}), TRuleVerdict::Stored) << "ends where blocked begins";
    EXPECT_EQ(CheckPlaced(rules, {52, 2}), TRuleVerdict::Stored) << "starts where it ends";
    EXPECT_EQ(CheckPlaced(rules, {44, 5}), TRuleVerdict::InBlockedTime);
    EXPECT_EQ(CheckPlaced(rules, {40, 20}), TRuleVerdict::InBlockedTime) << "over all of it";
    EXPECT_EQ(CheckPlaced(rules, {60, 1}), TRuleVerdict::TooShort);
    // Past midnight into blocked time early in the morning.
    rules.Blocked = Clock(0, 2);
    EXPECT_EQ(CheckPlaced(rules, {92, 5}), TRuleVerdict::InBlockedTime);
    EXPECT_EQ(CheckPlaced(rules, {92, 4}), TRuleVerdict::Stored);
    // Without a minimum, a whole day (both texts the same: no length) is not too short.
    EXPECT_EQ(CheckPlaced(TRangeRules{}, {0, 0}), TRuleVerdict::Stored);
}

TEST(Rules, TheMaximumCountsOnlyWhatIsAdded) {
    TRangeRules rules;
    EXPECT_FALSE(OverTheMaximum(rules, 500, 501)) << "0 is no limit";
    rules.MaximumRanges = 2;
    EXPECT_FALSE(OverTheMaximum(rules, 1, 2));
    EXPECT_TRUE(OverTheMaximum(rules, 2, 3));
    EXPECT_FALSE(OverTheMaximum(rules, 4, 4)) << "an edit of ranges stored over it";
    EXPECT_TRUE(OverTheMaximum(rules, 3, 4)) << "a trim that splits one of them";
}

// A ruler from 00:00 with 01:00 to 02:00 (ruler quarters 4 to 8) blocked.
TRulerQuarters LunchAtOne() {
    return BlockedOnRuler(Clock(4, 8), 0);
}

TEST(Rules, BlockedTimeOnTheRulerFollowsItsStartHour) {
    const TRulerQuarters onEight = BlockedOnRuler(Clock(48, 52), 8); // 12:00 on a ruler from 8
    for (int q = 0; q < 98; ++q) EXPECT_EQ(onEight[q], q >= 16 && q < 20) << q;
    // A ruler from 22:00 shows 00:00 to 00:30 at its quarters 8 and 9.
    const TRulerQuarters late = BlockedOnRuler(Clock(0, 2), 22);
    EXPECT_TRUE(late[8] && late[9] && !late[7] && !late[10]);
    EXPECT_TRUE(BlockedOnRuler({}, 5).none());
    // From 12:00, 12:00 to 13:00 is the ruler's first hour, and again its two quarters past a
    // whole day.
    const TRulerQuarters noon = BlockedOnRuler(Clock(48, 52), 12);
    for (int q = 0; q < 98; ++q) EXPECT_EQ(noon[q], q < 4 || q >= 96) << q;
}

TEST(Rules, FreeTimeAroundASpan) {
    const TRulerQuarters b = LunchAtOne();
    EXPECT_EQ(FreeAround(b, {1, 2}), (TQuarterSpan{0, 4}));
    EXPECT_EQ(FreeAround(b, {8, 9}), (TQuarterSpan{8, 98})) << "to the end of the quarters";
    EXPECT_EQ(FreeAround(b, {3, 5}), std::nullopt) << "it holds blocked time itself";
    EXPECT_EQ(FreeAround(b, {5, 6}), std::nullopt);
    EXPECT_EQ(FreeAround({}, {10, 12}), (TQuarterSpan{0, 98}));
}

TEST(Rules, ASelectionStopsAtBlockedTime) {
    const TRulerQuarters b = LunchAtOne();
    struct Case {
        const char* name;
        TQuarterSpan selection;
        int anchor, step;
        TQuarterSpan held;
    } cases[] = {
        {"short of it", {0, 3}, 0, 1, {0, 3}},
        {"into it from the left", {1, 10}, 1, 1, {1, 4}},
        {"into it from the right", {2, 11}, 10, 1, {8, 11}},
        {"over it to the far side", {0, 12}, 0, 1, {0, 4}},
        {"from inside it", {5, 6}, 5, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoldSelection(b, c.selection, c.anchor, c.step), c.held) << c.name;
    // On the half-hour grid a step that reaches into blocked time is not free: with 01:15 to
    // 01:45 blocked (quarters 5 to 7), a selection from 00:00 ends at 01:00, one from 02:00
    // starts there.
    const TRulerQuarters odd = BlockedOnRuler(Clock(5, 7), 0);
    EXPECT_EQ(HoldSelection(odd, {0, 12}, 0, 2), (TQuarterSpan{0, 4}));
    EXPECT_EQ(HoldSelection(odd, {0, 12}, 8, 2), (TQuarterSpan{8, 12}));
    EXPECT_EQ(HoldSelection(odd, {0, 12}, 4, 2), (TQuarterSpan{})) << "its step reaches in";
}

TEST(Rules, AnEditStopsAtBlockedTime) {
    const TRulerQuarters b = LunchAtOne();
    using A = TPressAction;
    struct Case {
        const char* name;
        A action;
        TQuarterSpan was, now;
        TQuarterSpan held;
    } cases[] = {
        {"an edge short of it", A::ResizeRight, {0, 2}, {0, 3}, {0, 3}},
        {"an edge into it", A::ResizeRight, {0, 2}, {0, 6}, {0, 4}},
        {"a left edge into it", A::ResizeLeft, {9, 11}, {3, 11}, {8, 11}},
        {"a move against it", A::Move, {0, 2}, {3, 5}, {2, 4}},
        {"a move does not jump over it", A::Move, {0, 2}, {10, 12}, {2, 4}},
        {"a move away from it", A::Move, {9, 11}, {10, 12}, {10, 12}},
        {"no travel", A::Move, {0, 2}, {0, 2}, {0, 2}},
        // A range that lies in blocked time already is not held: what it stores is refused.
        {"from inside it", A::Move, {3, 5}, {10, 12}, {10, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(HoldEdit(b, c.action, c.was, c.now, 1), c.held) << c.name;
    EXPECT_EQ(HoldEdit({}, A::ResizeRight, {0, 2}, {0, 20}, 1), (TQuarterSpan{0, 20}))
        << "nothing blocked";
}

// The small ruler: 52 x 58, 3 slots, 4 pixels a quarter, 12 quarters.
TEST(Rules, AnEdgeKeepsTheMinimumLength) {
    const RulerGeometry g(52, 58, 3);
    using A = TPressAction;
    struct Case {
        const char* name;
        A action;
        TQuarterSpan was;
        int dx, minimum;
        bool halfHours;
        TQuarterSpan now;
    } cases[] = {
        {"a right edge held at it", A::ResizeRight, {8, 12}, -12, 3, false, {8, 11}},
        {"a left edge held at it", A::ResizeLeft, {8, 12}, 12, 3, false, {9, 12}},
        {"short of it", A::ResizeRight, {0, 8}, -12, 3, false, {0, 5}},
        {"in whole steps: 3 quarters keep 4", A::ResizeRight, {8, 12}, -8, 3, true, {8, 12}},
        {"no room for it right of the start", A::ResizeRight, {9, 11}, 4, 6, false, {9, 11}},
        {"no room for it left of the end", A::ResizeLeft, {0, 2}, -4, 3, false, {0, 2}},
        {"a move keeps the length it has", A::Move, {0, 1}, 8, 3, false, {2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditedSpanOf(c.action, c.was, c.dx, g, c.halfHours, c.minimum), c.now) << c.name;
}

TEST(Rules, TheCaretOfAKeySelectionStopsAtBlockedTime) {
    const TRulerQuarters b = LunchAtOne();
    EXPECT_EQ(HoldCaret(b, 0, 6, 1), 3);
    EXPECT_EQ(HoldCaret(b, 9, 2, 1), 8);
    EXPECT_EQ(HoldCaret(b, 9, 11, 1), 11);
    EXPECT_EQ(HoldCaret(b, 5, 0, 1), 0) << "an anchor in blocked time holds nothing";
    EXPECT_EQ(HoldCaret(BlockedOnRuler(Clock(5, 7), 0), 0, 10, 2), 2) << "whole steps";
}

} // namespace
