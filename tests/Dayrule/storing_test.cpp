// Gestures on the small ruler under each rule of storing: blocked time, the minimum length, the
// maximum number of ranges and the overlap rules trim, forbid and merge with kinds. Each row is
// worked out by hand from the small ruler's grid (EditFixture.h): quarter q starts at column
// 2 + 4q, a drag covers the steps under both its ends, 12 quarters from the start hour.

#include "EditFixture.h"
#include "support/CaseName.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

using vcl::testing::PrintTo;
using V = TRuleVerdict;

enum class By { Append, Replace, Edit, Keys };

TDayQuarters Clock(int from, int to) {
    TDayQuarters q;
    for (int i = from; i < to; ++i) q.set(static_cast<std::size_t>(i % 96));
    return q;
}

struct RuleCase {
    const char* Name;
    TRangeRules rules;
    int startHour;
    Texts starts, ends, kinds; // the lists before
    int currentKind;
    By by;
    // A drag: press at the first, moves through the rest, release at the last. Keys: the caret's
    // quarter, then how many Shift+Right, then Enter.
    std::vector<int> xs;
    Texts startsAfter, endsAfter, kindsAfter;
    V refused; // Stored when the gesture was stored
};

TRangeRules Rule(TOverlapRule overlap, int minimum = 1, int maximum = 0,
                 TDayQuarters blocked = {}) {
    return {overlap, minimum, maximum, blocked};
}

constexpr auto Allow = TOverlapRule::Allow;
constexpr auto Trim = TOverlapRule::Trim;
constexpr auto Forbid = TOverlapRule::Forbid;
constexpr auto Merge = TOverlapRule::Merge;
// 01:00 to 01:30, quarters 4 and 5 of a ruler from 00:00.
const TDayQuarters kOneAM = Clock(4, 6);

// clang-format off
const RuleCase kRuleCases[] = {
    // ---- trim: a new or edited range cuts away what it covers of the others ----
    {"trim: the middle of another, which becomes two", Rule(Trim), 0,
     {"00:00"}, {"03:00"}, {"1"}, 0, By::Append, {18, 30},
     {"00:00", "02:00", "01:00"}, {"01:00", "03:00", "02:00"}, {"1", "1", "0"}, V::Stored},
    {"trim: all of another, which goes", Rule(Trim), 0,
     {"01:15"}, {"01:45"}, {}, 0, By::Append, {18, 30},
     {"01:00"}, {"02:00"}, {}, V::Stored},
    {"trim: the end of another, whose start keeps its text", Rule(Trim), 0,
     {"0:30"}, {"01:30"}, {}, 0, By::Append, {22, 34},
     {"0:30", "01:15"}, {"01:15", "02:15"}, {}, V::Stored},
    {"trim: touching cuts nothing", Rule(Trim), 0,
     {"00:00"}, {"01:00"}, {}, 0, By::Append, {18, 30},
     {"00:00", "01:00"}, {"01:00", "02:00"}, {}, V::Stored},
    {"trim: an edge drag trims too", Rule(Trim), 0,
     {"00:00", "02:00"}, {"01:45", "02:30"}, {}, 0, By::Edit, {34, 26},
     {"00:00", "01:30"}, {"01:30", "02:30"}, {}, V::Stored},
    // From 22:00 to 01:00, a drag over the whole ruler (to a step past its end, 01:15) cuts
    // 23:00 to 04:00 down to the hours the ruler does not show, which stay stored.
    {"trim: the hidden part of another stays", Rule(Trim), 22,
     {"23:00"}, {"04:00"}, {}, 0, By::Append, {2, 50},
     {"01:15", "22:00"}, {"04:00", "01:15"}, {}, V::Stored},
    {"trim: a piece shorter than the minimum refuses it", Rule(Trim, 2), 0,
     {"00:00"}, {"02:00"}, {}, 0, By::Append, {6, 30},
     {"00:00"}, {"02:00"}, {}, V::TooShort},
    {"trim: a split past the maximum refuses it", Rule(Trim, 1, 2), 0,
     {"00:00"}, {"03:00"}, {}, 0, By::Append, {18, 30},
     {"00:00"}, {"03:00"}, {}, V::TooMany},
    // ---- forbid: an overlapping gesture stores nothing ----
    {"forbid: an overlapping new range", Rule(Forbid), 0,
     {"00:30"}, {"01:30"}, {}, 0, By::Append, {18, 30},
     {"00:30"}, {"01:30"}, {}, V::Overlaps},
    {"forbid: touching is no overlap", Rule(Forbid), 0,
     {"00:00"}, {"01:00"}, {}, 0, By::Append, {18, 30},
     {"00:00", "01:00"}, {"01:00", "02:00"}, {}, V::Stored},
    {"forbid: without Ctrl it replaces them", Rule(Forbid), 0,
     {"00:30"}, {"01:30"}, {}, 0, By::Replace, {18, 30},
     {"01:00"}, {"02:00"}, {}, V::Stored},
    {"forbid: an edge drag onto another", Rule(Forbid), 0,
     {"00:00", "02:00"}, {"01:45", "02:30"}, {}, 0, By::Edit, {34, 26},
     {"00:00", "02:00"}, {"01:45", "02:30"}, {}, V::Overlaps},
    {"forbid: a key selection over another", Rule(Forbid), 0,
     {"00:30"}, {"01:30"}, {}, 0, By::Keys, {2, 3},
     {"00:30"}, {"01:30"}, {}, V::Overlaps},
    // ---- merge joins only ranges of the new range's kind ----
    {"merge: only its own kind joins", Rule(Merge), 0,
     {"00:30", "01:30"}, {"01:00", "02:00"}, {"1", "0"}, 0, By::Append, {18, 22},
     {"00:30", "01:00"}, {"01:00", "02:00"}, {"1", "0"}, V::Stored},
    {"merge: a kind of its own joins its own", Rule(Merge), 0,
     {"00:30", "01:30"}, {"01:00", "02:00"}, {"1", "0"}, 1, By::Append, {18, 22},
     {"00:30", "01:30"}, {"01:30", "02:00"}, {"1", "0"}, V::Stored},
    // ---- blocked time: 01:00 to 01:30 ----
    {"blocked: a drag stops short of it", Rule(Allow, 1, 0, kOneAM), 0,
     {}, {}, {}, 0, By::Replace, {6, 40},
     {"00:15"}, {"01:00"}, {}, V::Stored},
    {"blocked: a leftward drag stops short of it", Rule(Allow, 1, 0, kOneAM), 0,
     {}, {}, {}, 0, By::Replace, {46, 6},
     {"01:30"}, {"03:00"}, {}, V::Stored},
    {"blocked: a press in it selects nothing", Rule(Allow, 1, 0, kOneAM), 0,
     {"02:00"}, {"02:30"}, {}, 0, By::Replace, {22, 40},
     {"02:00"}, {"02:30"}, {}, V::Stored},
    {"blocked: a press in its first quarter, the ruler's, selects nothing",
     Rule(Allow, 1, 0, Clock(0, 1)), 0,
     {"02:00"}, {"02:30"}, {}, 0, By::Replace, {3, 40},
     {"02:00"}, {"02:30"}, {}, V::Stored},
    {"blocked: an edge stops at it", Rule(Allow, 1, 0, kOneAM), 0,
     {"00:00"}, {"00:30"}, {}, 0, By::Edit, {10, 40},
     {"00:00"}, {"01:00"}, {}, V::Stored},
    {"blocked: a moved block stops against it", Rule(Allow, 1, 0, kOneAM), 0,
     {"00:00"}, {"00:30"}, {}, 0, By::Edit, {6, 40},
     {"00:30"}, {"01:00"}, {}, V::Stored},
    {"blocked: a key selection stops at it", Rule(Allow, 1, 0, kOneAM), 0,
     {}, {}, {}, 0, By::Keys, {2, 5},
     {"00:30"}, {"01:00"}, {}, V::Stored},
    {"blocked: Enter on it is refused", Rule(Allow, 1, 0, kOneAM), 0,
     {"02:00"}, {"02:30"}, {}, 0, By::Keys, {4, 0},
     {"02:00"}, {"02:30"}, {}, V::InBlockedTime},
    // ---- the minimum length and the maximum number ----
    {"minimum: a click shorter than it", Rule(Allow, 2), 0,
     {}, {}, {}, 0, By::Replace, {6},
     {}, {}, {}, V::TooShort},
    {"minimum: a drag as long as it", Rule(Allow, 2), 0,
     {}, {}, {}, 0, By::Replace, {6, 10},
     {"00:15"}, {"00:45"}, {}, V::Stored},
    {"minimum: an edge stops at it", Rule(Allow, 3), 0,
     {"00:00"}, {"01:00"}, {}, 0, By::Edit, {18, 6},
     {"00:00"}, {"00:45"}, {}, V::Stored},
    {"maximum: one more is refused", Rule(Allow, 1, 1), 0,
     {"00:00"}, {"00:30"}, {}, 0, By::Append, {18, 30},
     {"00:00"}, {"00:30"}, {}, V::TooMany},
    {"maximum: without Ctrl it replaces them", Rule(Allow, 1, 1), 0,
     {"00:00"}, {"00:30"}, {}, 0, By::Replace, {18, 30},
     {"01:00"}, {"02:00"}, {}, V::Stored},
    {"maximum: an edit of ranges over it", Rule(Allow, 1, 1), 0,
     {"00:00", "02:00"}, {"00:30", "02:30"}, {}, 0, By::Edit, {42, 46},
     {"00:00", "02:00"}, {"00:30", "02:45"}, {}, V::Stored},
};
// clang-format on

class RuleTable : public EditTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetKindLines(const Texts& kinds) {
        TStringList k;
        for (const auto& t : kinds) k.Add(t);
        Ruler->SelectedKind()->Assign(&k);
    }
};

TEST_P(RuleTable, EachGestureIsHeldToTheRules) {
    const RuleCase& c = GetParam();
    Small(false, c.startHour);
    Ruler->SetEditRanges(c.by == By::Edit);
    Ruler->SetRules(c.rules);
    Ruler->SetKinds({{"A", RGB(1, 2, 3)}, {"B", RGB(4, 5, 6)}});
    SetKindLines(c.kinds);
    SetLists(c.starts, c.ends);
    Ruler->SetCurrentKind(c.currentKind);
    Ruler->SetFocused(true);
    Watch();
    std::vector<TRuleVerdict> refusals;
    Ruler->OnRangeRefused = [&](TObject*, TRuleVerdict why) { refusals.push_back(why); };
    int releases = 0;
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };
    const int beepsBefore = Beeps;
    if (c.by == By::Keys) {
        Ruler->SetCaret(c.xs[0]);
        PressTimes(c.xs[1], VK_RIGHT, ssShift);
        EXPECT_EQ(Press(VK_RETURN, ssCtrl), 0);
    } else {
        Gesture(c.xs, mbLeft, c.by == By::Append || c.by == By::Keys ? ssCtrl : 0);
    }
    EXPECT_EQ(Starts(), c.startsAfter);
    EXPECT_EQ(Ends(), c.endsAfter);
    EXPECT_EQ(Ruler->SelectedKind()->Lines(), c.kindsAfter);
    const bool stored = c.refused == V::Stored;
    EXPECT_EQ(refusals, stored ? std::vector<V>{} : std::vector<V>{c.refused});
    EXPECT_EQ(Beeps - beepsBefore, stored ? 0 : 1) << "a refusal beeps once";
    EXPECT_EQ(Changes, Starts() != c.starts || Ends() != c.ends ? 1 : 0);
    EXPECT_EQ(releases, c.by == By::Keys ? 0 : 1) << "the host sees the release, refused or not";
    if (!stored) {
        EXPECT_TRUE(Selected.empty()) << "nothing was selected";
    }
    EXPECT_TRUE(ScreenIsAPaint());
}

INSTANTIATE_TEST_SUITE_P(Storing, RuleTable, ::testing::ValuesIn(kRuleCases),
                         vcl::testing::CaseName{});

} // namespace

// While the pointer or the caret is held, the rubber band shows what the release or Enter would
// store: it too stops short of blocked time (01:00 to 01:30, columns 18 to 26).
// Lists of unequal length show no ranges, so no rule has ranges to hold a Ctrl-drag against: it
// adds its texts to each list as the ruler always has, under every rule, and nothing breaks.
TEST_F(EditTest, ACtrlDragOnListsOfUnequalLengthAddsToEach) {
    for (const TOverlapRule overlap : {Allow, Trim, Forbid, Merge}) {
        SCOPED_TRACE(static_cast<int>(overlap));
        Small(false, 0);
        Ruler->SetRules(Rule(overlap, 2, 1));
        SetLists({"00:00", "05:00"}, {"01:00"});
        Gesture({18, 30}, mbLeft, ssCtrl);
        EXPECT_EQ(Starts(), (Texts{"00:00", "05:00", "01:00"}));
        EXPECT_EQ(Ends(), (Texts{"01:00", "02:00"}));
    }
}

TEST_F(EditTest, TheRubberBandStopsAtBlockedTimeToo) {
    Small();
    TRangeRules rules;
    rules.Blocked = kOneAM;
    Ruler->SetRules(rules);
    Paint();
    const TSurface before = S();
    auto inverted = [&](const TRect& area) {
        for (const std::string& row : InversionPicture(S(), before, area))
            if (row.find('#') != std::string::npos) return true;
        return false;
    };
    Ruler->MouseDown(mbLeft, 0, 6, 45);
    Ruler->MouseMove(0, 40, 45);
    EXPECT_TRUE(inverted(Rect(6, 40, 18, 56))) << "the band up to 01:00";
    EXPECT_FALSE(inverted(Rect(18, 40, 52, 56))) << "nothing from 01:00 on";
    Ruler->MouseUp(mbLeft, 0, 40, 45);

    Ruler->SetFocused(true);
    Ruler->SetCaret(2);
    PressTimes(5, VK_RIGHT, ssShift);
    EXPECT_EQ(Ruler->Caret(), 3) << "the caret stops at the last free step";
    EXPECT_EQ(Ruler->KeyText(), "00:30 - 01:00");
}

// With half-hour steps a press at 01:15, free itself, takes the step from 01:00, whose first
// quarter is blocked: the band follows the pointer as it would on a ruler without blocked time,
// and the release stores nothing and says so, as Enter there does.
TEST_F(EditTest, APressWhoseStepHoldsBlockedTimeIsRefusedAtTheRelease) {
    Small(true);
    TRangeRules rules;
    rules.Blocked = Clock(4, 5);
    Ruler->SetRules(rules);
    Paint();
    Watch();
    const TSurface before = S();
    std::vector<TRuleVerdict> refusals;
    Ruler->OnRangeRefused = [&](TObject*, TRuleVerdict why) { refusals.push_back(why); };
    int releases = 0;
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };
    Ruler->MouseDown(mbLeft, 0, 23, 45);
    ASSERT_TRUE(Ruler->Dragging()) << "01:15 itself is free";
    Ruler->MouseMove(0, 40, 45);
    // The band's outline stands in its first and last columns.
    std::size_t first = std::string::npos, last = 0;
    for (const std::string& row : InversionPicture(S(), before, Rect(0, 40, 52, 56))) {
        first = std::min(first, row.find('#'));
        if (const std::size_t r = row.rfind('#'); r != std::string::npos) last = std::max(last, r);
    }
    EXPECT_EQ(first, 23u) << "the band runs from the press";
    EXPECT_EQ(last, 39u) << "to the pointer";
    Ruler->MouseUp(mbLeft, 0, 40, 45);
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(refusals, std::vector<TRuleVerdict>{TRuleVerdict::InBlockedTime});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(ScreenIsAPaint());
}

// Right to left the drag runs on the mirrored axis (axis column a is the control's column
// 52 - a): from 00:15 towards 02:30 it still stops where 01:00 is blocked.
TEST_F(EditTest, RightToLeftADragStopsAtBlockedTimeToo) {
    Small();
    Ruler->SetRightToLeft(true);
    TRangeRules rules;
    rules.Blocked = kOneAM;
    Ruler->SetRules(rules);
    Paint();
    Gesture({52 - 6, 52 - 40});
    EXPECT_EQ(Starts(), Texts{"00:15"});
    EXPECT_EQ(Ends(), Texts{"01:00"});
    EXPECT_EQ(Ruler->PressAt(52 - 22, 45).Action, TPressAction::None) << "01:15 is blocked";
    EXPECT_TRUE(ScreenIsAPaint());
}
