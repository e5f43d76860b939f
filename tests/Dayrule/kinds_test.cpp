// Kinds of range in the lists and the texts, and a host's calls under the rules (StoreRanges), on
// the small ruler (EditFixture.h: quarter q starts at column 2 + 4q).

#include "EditFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

// Starts each test on the small ruler with editing off and two kinds, so that drags add or replace
// ranges and the number of a kind is its index in the table: 0 is Comfort, 1 is Eco.
class KindsTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        Small();
        // With editing off, a drag that begins on a stored range still makes a new one. The test
        // of the last change turns it on for the rows that resize, move or remove.
        Ruler->SetEditRanges(false);
        Ruler->SetKinds({{"Comfort", {}}, {"Eco", RGB(0x20, 0xA0, 0x40)}});
    }
    // Lines run parallel to the start and end lists, or there are none at all when every range is
    // of kind 0.
    Texts Kinds() const { return Ruler->SelectedKind()->Lines(); }
    TStoreResult Store(const Texts& starts, const Texts& ends, const Texts& kinds, bool append) {
        return Ruler->StoreRanges({starts, ends, kinds}, append);
    }
    // Starts from the ruler's present rules, so whatever is not set here, such as blocked time, is
    // kept. A maximum of 0 sets no limit.
    void Rules(TOverlapRule overlap, int minimum = 1, int maximum = 0) {
        TRangeRules rules = Ruler->Rules();
        rules.Overlap = overlap;
        rules.MinimumQuarters = minimum;
        rules.MaximumRanges = maximum;
        Ruler->SetRules(rules);
    }
};

TEST_F(KindsTest, TheKindsListStaysEmptyWhileEveryRangeIsOfKindZero) {
    // Columns 18 and 30 lie in quarters 4 and 7, so the range is 01:00 to 02:00; column 38 is
    // quarter 9, 02:15.
    Gesture({18, 30});
    Gesture({38}, mbLeft, ssCtrl);
    EXPECT_EQ(Starts(), (Texts{"01:00", "02:15"}));
    EXPECT_TRUE(Kinds().empty());
    Ruler->SetCurrentKind(1);
    Gesture({42}, mbLeft, ssCtrl);
    EXPECT_EQ(Kinds(), (Texts{"0", "0", "1"})) << "a line for every range once one is not kind 0";
    Ruler->SetFocused(true);
    // Quarter 10 is where column 42 put the range of kind 1, so Delete removes that one and only
    // ranges of kind 0 remain.
    Ruler->SetCaret(10);
    Press(VK_DELETE);
    EXPECT_EQ(Starts(), (Texts{"01:00", "02:15"}));
    EXPECT_TRUE(Kinds().empty()) << "empty again with the last range of another kind";
    // The current kind is still 1, and the list that was empty gets its line from the new range
    // alone.
    Gesture({6});
    EXPECT_EQ(Kinds(), Texts{"1"}) << "a drag without Ctrl replaces the kinds too";
}

TEST_F(KindsTest, TextsNameTheKind) {
    SetLists({"01:00", "02:00"}, {"02:00", "02:30"});
    Ruler->SelectedKind()->Add("0");
    Ruler->SelectedKind()->Add("1");
    EXPECT_EQ(Ruler->RangeName(0), "01:00 to 02:00, Comfort");
    EXPECT_EQ(Ruler->RangeName(1), "02:00 to 02:30, Eco");
    EXPECT_EQ(Ruler->ValueText(), "01:00 to 02:00, Comfort, 02:00 to 02:30, Eco");
    Ruler->SetCurrentKind(1);
    EXPECT_EQ(Ruler->PressText(46, 45), "02:45, Eco") << "what a click there stores";
    // Quarters 10 and 11, so 02:30 to 03:00. The text during the drag joins the times with a dash,
    // the name of a stored range with "to".
    Ruler->MouseDown(mbLeft, 0, 42, 45);
    Ruler->MouseMove(0, 46, 45);
    EXPECT_EQ(Ruler->DragText(46), "02:30 - 03:00, Eco");
    Ruler->MouseUp(mbLeft, 0, 46, 45);
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00, Eco") << "the drag replaced them";
    // A kind the table has no entry for, or a table without names, names nothing.
    Ruler->SelectedKind()->Put(0, "7");
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00");
    // Back to a kind that had a name, so that only the emptied table can be the reason for the
    // missing one.
    Ruler->SelectedKind()->Put(0, "1");
    Ruler->SetKinds({});
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00");
}

// A call is checked as a whole: one range that breaks a rule keeps the others out too, and the
// ranges stored before stay, even though the call was to replace them.
TEST_F(KindsTest, ACallStoresUnderTheRulesOrNotAtAll) {
    struct Case {
        const char* name;
        TOverlapRule overlap;
        int minimum, maximum;
        Texts starts, ends, kinds; // passed, replacing the stored ranges
        // The verdict and the index, among the ranges passed, of the first that breaks a rule; {}
        // where the call stores. Under Forbid 00:30 to 01:15 only touches range 0 but overlaps
        // range 1, so it is refused as index 2.
        TStoreResult result;
        // What the lists hold afterwards, which may be more ranges than were passed: under Trim
        // 00:30 to 00:45 splits 00:00 to 01:00 in two, and both pieces keep its kind 1. After a
        // refusal it is the 02:00 to 02:15 set up below.
        Texts startsAfter, endsAfter, kindsAfter;
    } cases[] = {
        {"allow keeps them as passed",
         TOverlapRule::Allow,
         1,
         0,
         {"00:00", "00:30"},
         {"01:00", "01:30"},
         {"1", "0"},
         {},
         {"00:00", "00:30"},
         {"01:00", "01:30"},
         {"1", "0"}},
        {"merge joins them in turn",
         TOverlapRule::Merge,
         1,
         0,
         {"00:00", "00:30", "02:00"},
         {"01:00", "01:30", "02:30"},
         {},
         {},
         {"00:00", "02:00"},
         {"01:30", "02:30"},
         {}},
        {"trim lets the later cut the earlier",
         TOverlapRule::Trim,
         1,
         0,
         {"00:00", "00:30"},
         {"01:00", "00:45"},
         {"1", "0"},
         {},
         {"00:00", "00:45", "00:30"},
         {"00:30", "01:00", "00:45"},
         {"1", "1", "0"}},
        {"forbid refuses the first that overlaps",
         TOverlapRule::Forbid,
         1,
         0,
         {"00:00", "01:00", "00:30"},
         {"00:30", "01:30", "01:15"},
         {},
         {TRuleVerdict::Overlaps, 2},
         {"02:00"},
         {"02:15"},
         {}},
        {"too short",
         TOverlapRule::Allow,
         2,
         0,
         {"00:00", "01:00"},
         {"01:00", "01:15"},
         {},
         {TRuleVerdict::TooShort, 1},
         {"02:00"},
         {"02:15"},
         {}},
        {"too many",
         TOverlapRule::Allow,
         1,
         2,
         {"00:00", "01:00", "02:00"},
         {"00:15", "01:15", "02:15"},
         {},
         {TRuleVerdict::TooMany, 2},
         {"02:00"},
         {"02:15"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one ruler. The rules of the row before are lifted first, and the kinds it
        // left are cleared below, so that each row starts from the same single range.
        Rules(TOverlapRule::Allow);
        SetLists({"02:00"}, {"02:15"});
        Ruler->SelectedKind()->Clear();
        Rules(c.overlap, c.minimum, c.maximum);
        Watch();
        EXPECT_EQ(Store(c.starts, c.ends, c.kinds, false), c.result);
        EXPECT_EQ(Starts(), c.startsAfter);
        EXPECT_EQ(Ends(), c.endsAfter);
        EXPECT_EQ(Kinds(), c.kindsAfter);
        EXPECT_EQ(Changes, 0) << "a call raises no event";
        EXPECT_EQ(Beeps, 0) << "nor beeps";
    }
}

TEST_F(KindsTest, ACallInBlockedTimeIsRefused) {
    TRangeRules rules;
    rules.Blocked.set(4); // 01:00 to 01:15
    Ruler->SetRules(rules);
    // 01:15 is the end of quarter 4, so the range takes in the blocked quarter. Ending at 01:00 it
    // holds quarters 0 to 3 and merely touches it, which is allowed.
    EXPECT_EQ(Store({"00:00"}, {"01:15"}, {}, true),
              (TStoreResult{TRuleVerdict::InBlockedTime, 0}));
    EXPECT_EQ(Store({"00:00"}, {"01:00"}, {}, true), (TStoreResult{TRuleVerdict::Stored, -1}))
        << "stored: no range is named";
    EXPECT_EQ(Starts(), Texts{"00:00"});
    EXPECT_EQ(Ruler->RangeIn(rules.Blocked), -1);
    TDayQuarters lunch;
    lunch.set(3);
    EXPECT_EQ(Ruler->RangeIn(lunch), 0) << "what a host checks before it blocks time";
    // Starts at quarter 5, right where the blocked time ends, and becomes range 1.
    EXPECT_EQ(Store({"01:15"}, {"01:30"}, {}, true), TStoreResult{});
    lunch.reset();
    lunch.set(5);
    EXPECT_EQ(Ruler->RangeIn(lunch), 1) << "the first range that holds any of it";
}

TEST_F(KindsTest, ListsGoBackAsTheyWere) {
    SetLists({"01:00", "02:00"}, {"02:00", "02:30"});
    const TRangeLists before = Ruler->Lists();
    const TSurface shown = S();
    // A range of kind 1 also fills the kinds list, which was empty, so going back has to empty it
    // again and not just shorten the other two.
    Ruler->SetCurrentKind(1);
    Gesture({6}, mbLeft, ssCtrl);
    ASSERT_NE(Ruler->Lists(), before);
    Ruler->SetLists(before);
    EXPECT_EQ(Ruler->Lists(), before);
    // Setting the lists only asks for a paint, so the screen can be compared after Paint and not
    // before.
    EXPECT_TRUE(Ruler->PaintRequested());
    Paint();
    EXPECT_TRUE(SameAs(S(), shown));
}

} // namespace

namespace {

// Anything but plain digits gives kind 0: a sign, a blank on either side, trailing letters, an
// empty line, or a number too large for an int. No part of such a line is used, so "2x" is not 2.
TEST(KindLines, AKindIsAWholeNumberFromZeroAsWritten) {
    struct Case {
        const char* line;
        int kind;
    } cases[] = {{"0", 0},  {"3", 3}, {"12", 12}, {"-1", 0}, {"x", 0},
                 {"2x", 0}, {"", 0},  {" 1", 0},  {"1 ", 0}, {"99999999999", 0}};
    for (const Case& c : cases) EXPECT_EQ(KindOfLine(c.line), c.kind) << "'" << c.line << "'";
}

// Blocked runs as the host asks for them at a column (for a tooltip), on the small ruler: quarter
// q at columns 2 + 4q to 5 + 4q, twelve quarters to column 50.
TEST_F(KindsTest, TheBlockedRunAtAColumn) {
    // Blocked quarters are counted from midnight, the run from the ruler's start, both with the
    // end excluded. On the ruler from 22:00, which is clock quarter 88, the blocked 90..92 is the
    // run 2..4, and column 14 lies in quarter 3.
    struct Case {
        const char* name;
        int startHour, from, to; // clock quarters blocked
        int x;
        TQuarterSpan run;
    } cases[] = {
        {"the first column of the ruler", 0, 0, 3, 2, {0, 3}},
        {"left of the ruler", 0, 0, 3, 1, {}},
        {"inside the run", 0, 0, 3, 6, {0, 3}},
        {"its last quarter", 0, 0, 3, 13, {0, 3}},
        {"right of it", 0, 0, 3, 14, {}},
        {"a run through the ruler's end stops there", 0, 10, 14, 46, {10, 12}},
        {"the ruler's end column", 0, 10, 14, 50, {}},
        {"a run from before midnight starts at the ruler's start", 0, 95, 98, 2, {0, 2}},
        {"on a ruler from 22:00", 22, 90, 92, 14, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Small(false, c.startHour);
        TRangeRules rules;
        // Past midnight the count wraps: 95..98 sets quarters 95, 0 and 1. On a ruler from 00:00
        // only the last two show, as the run 0..2.
        for (int q = c.from; q < c.to; ++q) rules.Blocked.set(static_cast<std::size_t>(q % 96));
        Ruler->SetRules(rules);
        EXPECT_EQ(Ruler->BlockedAt(c.x), c.run);
    }
}

TEST_F(KindsTest, ARangeWhoseTextsSayNoTimeOverlapsWhereItShows) {
    // "x" reads as the ruler's start: the range shows 00:00 to 01:00.
    Rules(TOverlapRule::Forbid);
    SetLists({"x"}, {"01:00"});
    Gesture({10, 22}, mbLeft, ssCtrl);
    // The refused drag leaves the list as it was, and the text stays "x": reading it as a time
    // does not rewrite it.
    EXPECT_EQ(Starts(), Texts{"x"}) << "00:30 to 01:30 overlaps it";
    Gesture({18, 30}, mbLeft, ssCtrl);
    EXPECT_EQ(Starts(), (Texts{"x", "01:00"})) << "01:00 to 02:00 touches it";
}

// What the user's change was, for the undo step's text: on the small ruler, editing on for the
// edits.
TEST_F(KindsTest, TheLastChangeSaysWhatTheUserDid) {
    using C = TChangeAction;
    // One gesture and the record it leaves. The start and end texts are joined by " - " for the
    // comparison, so a bare " - " means that both are empty.
    struct Case {
        const char* name;
        TOverlapRule rule;
        Texts starts, ends;
        // Columns of the gesture. Column 10 is where 00:00 to 00:30 ends, so the drag to 18 moves
        // that edge to 01:00; from 6 to 14 is two quarters, which moves the whole range to 00:30.
        std::vector<int> xs;
        TShiftState shift;
        TMouseButton button;
        C action;
        const char *was, *now;
        bool merged;
        // The range that came of a merge, while the one before it stays as dragged: 01:00 to 02:00
        // joins 00:00 to 01:00, which it only touches, into 00:00 to 02:00.
        const char* joined;
        // How many stored ranges were cut. 00:45 to 02:15 cuts the end of the first and the start
        // of the second, so 2; under the same rule a range that meets no other gives 0.
        int trimmed;
    } cases[] = {
        {"a new range",
         TOverlapRule::Allow,
         {},
         {},
         {18, 30},
         0,
         mbLeft,
         C::Replace,
         " - ",
         "01:00 - 02:00",
         false,
         " - ",
         0},
        {"one added",
         TOverlapRule::Allow,
         {"00:00"},
         {"00:30"},
         {18, 30},
         ssCtrl,
         mbLeft,
         C::Append,
         " - ",
         "01:00 - 02:00",
         false,
         " - ",
         0},
        {"an edge",
         TOverlapRule::Allow,
         {"00:00"},
         {"00:30"},
         {10, 18},
         0,
         mbLeft,
         C::Resize,
         "00:00 - 00:30",
         "00:00 - 01:00",
         false,
         " - ",
         0},
        {"a move",
         TOverlapRule::Allow,
         {"00:00"},
         {"00:30"},
         {6, 14},
         0,
         mbLeft,
         C::Move,
         "00:00 - 00:30",
         "00:30 - 01:00",
         false,
         " - ",
         0},
        {"a removal",
         TOverlapRule::Allow,
         {"00:00"},
         {"00:30"},
         {6},
         0,
         mbRight,
         C::Remove,
         "00:00 - 00:30",
         " - ",
         false,
         " - ",
         0},
        {"a join",
         TOverlapRule::Merge,
         {"00:00"},
         {"01:00"},
         {18, 30},
         ssCtrl,
         mbLeft,
         C::Append,
         " - ",
         "01:00 - 02:00",
         true,
         "00:00 - 02:00",
         0},
        {"a trim of two",
         TOverlapRule::Trim,
         {"00:00", "01:30"},
         {"01:15", "02:30"},
         {14, 34},
         ssCtrl,
         mbLeft,
         C::Append,
         " - ",
         "00:45 - 02:15",
         false,
         " - ",
         2},
        {"a trim that cuts nothing",
         TOverlapRule::Trim,
         {"00:00"},
         {"00:30"},
         {18, 30},
         ssCtrl,
         mbLeft,
         C::Append,
         " - ",
         "01:00 - 02:00",
         false,
         " - ",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off for the other rows, since their drags may begin on a stored range or at its edge, as
        // the join does at column 18, and are meant to add a range.
        Ruler->SetEditRanges(c.action == C::Resize || c.action == C::Move || c.action == C::Remove);
        Rules(c.rule);
        SetLists(c.starts, c.ends);
        Ruler->SelectedKind()->Clear();
        Gesture(c.xs, c.button, c.shift);
        const TRangeChange& change = Ruler->LastChange();
        EXPECT_EQ(change.Action, c.action);
        EXPECT_EQ(change.WasStart + " - " + change.WasEnd, c.was);
        EXPECT_EQ(change.NowStart + " - " + change.NowEnd, c.now);
        EXPECT_EQ(change.Merged, c.merged);
        EXPECT_EQ(change.JoinedStart + " - " + change.JoinedEnd, c.joined);
        EXPECT_EQ(change.Trimmed, c.trimmed);
        // The current kind is not changed in this test, so each change is recorded with kind 0.
        EXPECT_EQ(change.Kind, 0);
    }
}

} // namespace
