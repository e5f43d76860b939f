// Kinds of range in the lists and the texts, and a host's calls under the rules (StoreRanges), on
// the small ruler (EditFixture.h: quarter q starts at column 2 + 4q).

#include "EditFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

class KindsTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        Small();
        Ruler->SetEditRanges(false);
        Ruler->SetKinds({{"Comfort", {}}, {"Eco", RGB(0x20, 0xA0, 0x40)}});
    }
    Texts Kinds() const { return Ruler->SelectedKind()->Lines(); }
    TStoreResult Store(const Texts& starts, const Texts& ends, const Texts& kinds, bool append) {
        return Ruler->StoreRanges({starts, ends, kinds}, append);
    }
    void Rules(TOverlapRule overlap, int minimum = 1, int maximum = 0) {
        TRangeRules rules = Ruler->Rules();
        rules.Overlap = overlap;
        rules.MinimumQuarters = minimum;
        rules.MaximumRanges = maximum;
        Ruler->SetRules(rules);
    }
};

TEST_F(KindsTest, TheKindsListStaysEmptyWhileEveryRangeIsOfKindZero) {
    Gesture({18, 30});
    Gesture({38}, mbLeft, ssCtrl);
    EXPECT_EQ(Starts(), (Texts{"01:00", "02:15"}));
    EXPECT_TRUE(Kinds().empty());
    Ruler->SetCurrentKind(1);
    Gesture({42}, mbLeft, ssCtrl);
    EXPECT_EQ(Kinds(), (Texts{"0", "0", "1"})) << "a line for every range once one is not kind 0";
    Ruler->SetFocused(true);
    Ruler->SetCaret(10);
    Press(VK_DELETE);
    EXPECT_EQ(Starts(), (Texts{"01:00", "02:15"}));
    EXPECT_TRUE(Kinds().empty()) << "empty again with the last range of another kind";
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
    Ruler->MouseDown(mbLeft, 0, 42, 45);
    Ruler->MouseMove(0, 46, 45);
    EXPECT_EQ(Ruler->DragText(46), "02:30 - 03:00, Eco");
    Ruler->MouseUp(mbLeft, 0, 46, 45);
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00, Eco") << "the drag replaced them";
    // A kind the table has no entry for, or a table without names, names nothing.
    Ruler->SelectedKind()->Put(0, "7");
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00");
    Ruler->SelectedKind()->Put(0, "1");
    Ruler->SetKinds({});
    EXPECT_EQ(Ruler->RangeName(0), "02:30 to 03:00");
}

TEST_F(KindsTest, ACallStoresUnderTheRulesOrNotAtAll) {
    struct Case {
        const char* name;
        TOverlapRule overlap;
        int minimum, maximum;
        Texts starts, ends, kinds; // passed, replacing the stored ranges
        TStoreResult result;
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
    EXPECT_EQ(Store({"00:00"}, {"01:15"}, {}, true),
              (TStoreResult{TRuleVerdict::InBlockedTime, 0}));
    EXPECT_EQ(Store({"00:00"}, {"01:00"}, {}, true), TStoreResult{});
    EXPECT_EQ(Starts(), Texts{"00:00"});
    EXPECT_EQ(Ruler->RangeIn(rules.Blocked), -1);
    TDayQuarters lunch;
    lunch.set(3);
    EXPECT_EQ(Ruler->RangeIn(lunch), 0) << "what a host checks before it blocks time";
}

TEST_F(KindsTest, ListsGoBackAsTheyWere) {
    SetLists({"01:00", "02:00"}, {"02:00", "02:30"});
    const TRangeLists before = Ruler->Lists();
    const TSurface shown = S();
    Ruler->SetCurrentKind(1);
    Gesture({6}, mbLeft, ssCtrl);
    ASSERT_NE(Ruler->Lists(), before);
    Ruler->SetLists(before);
    EXPECT_EQ(Ruler->Lists(), before);
    EXPECT_TRUE(Ruler->PaintRequested());
    Paint();
    EXPECT_TRUE(SameAs(S(), shown));
}

} // namespace
