// The day widget's schedule on every day of the week: kinds (the current kind on every day a
// drag covers, blocks in their kind's colour, the kind in the undo step), blocked time per day
// or for every day, and the rules of storing, which each day a drag covers applies to the drag
// on its own: a day that refuses keeps its ranges and says why, the others store, and the whole
// gesture is one undo step. Calls are all or nothing across days.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;
using Rule = DayruleWidget::OverlapRule;

// The middle of quarter q of the window's rulers (16 pixels a quarter from column 2).
constexpr int Mid(int quarter) {
    return 10 + 16 * quarter;
}

const QList<DayruleKind> kKinds = {DayruleKind("Work"), DayruleKind("Comfort", QColor("#e07020")),
                                   DayruleKind("Eco", QColor("#3a9a48"))};

DayruleRange R(int h1, int m1, int h2, int m2, int kind = 0) {
    return DayruleRange(QTime(h1, m1), QTime(h2, m2), kind);
}

class WeekRules : public ::testing::Test {
protected:
    WeekRules() { week.setUndoStack(&stack); }
    // What a test copied goes with it: the next finds the clipboard empty.
    ~WeekRules() override { QGuiApplication::clipboard()->clear(); }
    // The days refused, in the order reported, and why.
    static std::vector<std::pair<Qt::DayOfWeek, DayruleResult::Error>>
    Refusals(const QSignalSpy& spy) {
        std::vector<std::pair<Qt::DayOfWeek, DayruleResult::Error>> out;
        for (const QList<QVariant>& a : spy)
            out.emplace_back(a.at(0).value<Qt::DayOfWeek>(),
                             a.at(1).value<DayruleResult>().error());
        return out;
    }

    QUndoStack stack;
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
};

TEST_F(WeekRules, ADragTakesTheCurrentKindOnEveryDayAndShowsItsColour) {
    ASSERT_TRUE(week.setKinds(kKinds));
    week.setCurrentKind(1);
    // Monday to Wednesday, 09:00 to 11:00.
    window.Drag(window.At(0, Mid(36)), window.At(2, Mid(43)));
    for (const Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Wednesday})
        EXPECT_EQ(week.ranges(day), Ranges{R(9, 0, 11, 0, 1)}) << day;
    EXPECT_TRUE(week.ranges(Qt::Thursday).isEmpty());
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), "Select 09:00-11:00 Comfort on Monday, Tuesday and Wednesday");
    const QImage shown = window.Shown();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(shown.pixel(window.At(row, Mid(40))) & 0xFFFFFF, 0xe07020u) << row;
    EXPECT_NE(shown.pixel(window.At(3, Mid(40))) & 0xFFFFFF, 0xe07020u);
}

TEST_F(WeekRules, TheKindsTableIsRefusedWhereAnyDayUsesAKindItLacks) {
    ASSERT_TRUE(week.setKinds(kKinds));
    week.setCurrentKind(2);
    ASSERT_TRUE(week.setRanges(Qt::Saturday, {R(9, 0, 10, 0, 2)}));
    QSignalSpy kinds(&week, &DayruleWeekWidget::kindsChanged);
    EXPECT_EQ(week.setKinds(kKinds.mid(0, 2)).error(), DayruleResult::KindInUse);
    EXPECT_EQ(week.kinds(), kKinds);
    EXPECT_EQ(kinds.count(), 0);
    EXPECT_EQ(week.setRanges(Qt::Monday, {R(9, 0, 10, 0, 3)}).error(), DayruleResult::NoSuchKind);
    ASSERT_TRUE(week.setRanges(Qt::Saturday, {}));
    QSignalSpy current(&week, &DayruleWeekWidget::currentKindChanged);
    ASSERT_TRUE(week.setKinds(kKinds.mid(0, 2)));
    EXPECT_EQ(week.currentKind(), 0) << "a current kind the table lacks goes back to 0";
    EXPECT_EQ(current.count(), 1);
}

// Wednesday's ten o'clock hour is blocked: the drag stops at it there, and goes on everywhere
// else.
TEST_F(WeekRules, BlockedTimeHoldsADragOnItsOwnDayOnly) {
    ASSERT_TRUE(week.setBlockedRanges(Qt::Wednesday, {R(10, 0, 11, 0)}));
    EXPECT_EQ(week.blockedRanges(Qt::Wednesday), Ranges{R(10, 0, 11, 0)});
    EXPECT_TRUE(week.blockedRanges(Qt::Tuesday).isEmpty());
    // Monday to Friday, 09:00 to 11:45.
    window.Drag(window.At(0, Mid(36)), window.At(4, Mid(46)));
    for (const Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Thursday, Qt::Friday})
        EXPECT_EQ(week.ranges(day), Ranges{R(9, 0, 11, 45)}) << day;
    EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{R(9, 0, 10, 0)});
    EXPECT_EQ(stack.count(), 1);

    // Pressed in Wednesday's blocked hour, at 10:15, the drag stores nothing there, and on the
    // days below what it selects on them.
    QSignalSpy changed(&week, &DayruleWeekWidget::rangesChanged);
    window.Drag(window.At(2, Mid(41)), window.At(4, Mid(43)));
    EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{R(9, 0, 10, 0)});
    EXPECT_EQ(week.ranges(Qt::Thursday), Ranges{R(10, 15, 11, 0)});
    EXPECT_EQ(week.ranges(Qt::Friday), Ranges{R(10, 15, 11, 0)});
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(WeekRules, BlockingEveryDayIsRefusedWhereAnyDayHasARangeThere) {
    ASSERT_TRUE(week.setBlockedRanges(Qt::Monday, {R(7, 0, 8, 0)}));
    ASSERT_TRUE(week.setRanges(Qt::Thursday, {R(12, 30, 13, 30)}));
    QSignalSpy blocked(&week, &DayruleWeekWidget::blockedRangesChanged);
    const DayruleResult r = week.setBlockedRanges({R(12, 0, 13, 0)});
    EXPECT_EQ(r.error(), DayruleResult::BlockedTime);
    EXPECT_EQ(r.index(), 0) << "Thursday's first range";
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_EQ(week.blockedRanges(Qt::Monday), Ranges{R(7, 0, 8, 0)}) << "nothing changed";
    EXPECT_TRUE(week.blockedRanges(Qt::Tuesday).isEmpty());

    ASSERT_TRUE(week.setRanges(Qt::Thursday, {}));
    ASSERT_TRUE(week.setBlockedRanges({R(12, 0, 13, 0)}));
    EXPECT_EQ(blocked.count(), 1);
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        EXPECT_EQ(week.blockedRanges(static_cast<Qt::DayOfWeek>(d)), Ranges{R(12, 0, 13, 0)});
    // A call that would store a range there is refused and stores nothing.
    EXPECT_EQ(week.setRanges(Qt::Friday, {R(9, 0, 10, 0), R(12, 30, 14, 0)}).error(),
              DayruleResult::BlockedTime);
    EXPECT_TRUE(week.ranges(Qt::Friday).isEmpty());
    week.clearBlockedRanges();
    EXPECT_TRUE(week.blockedRanges(Qt::Friday).isEmpty());
}

// Wednesday holds 10:00-12:00; the drag is Monday to Friday, 09:00 to 11:00.
struct RuleCase {
    const char* name;
    Rule rule;
    bool ctrl;
    Ranges wednesday; // after the drag
    bool refused;     // Wednesday refused it
};

const RuleCase kRuleCases[] = {
    {"allow", Rule::Allow, true, {R(10, 0, 12, 0), R(9, 0, 11, 0)}, false},
    {"merge", Rule::Merge, true, {R(9, 0, 12, 0)}, false},
    {"trim", Rule::Trim, true, {R(11, 0, 12, 0), R(9, 0, 11, 0)}, false},
    {"forbid", Rule::Forbid, true, {R(10, 0, 12, 0)}, true},
    {"forbid, in place of the others", Rule::Forbid, false, {R(9, 0, 11, 0)}, false},
};

TEST_F(WeekRules, EachDayAppliesTheOverlapRuleAndTheGestureIsOneStep) {
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        week.clearAll();
        stack.clear();
        ASSERT_TRUE(week.setRanges(Qt::Wednesday, {R(10, 0, 12, 0)}));
        week.setOverlapRule(c.rule);
        QSignalSpy refused(&week, &DayruleWeekWidget::rangeRefused);
        window.Drag(window.At(0, Mid(36)), window.At(4, Mid(43)),
                    c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(week.ranges(Qt::Wednesday), c.wednesday);
        for (const Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Thursday, Qt::Friday})
            EXPECT_EQ(week.ranges(day), Ranges{R(9, 0, 11, 0)}) << day;
        using Refused = std::vector<std::pair<Qt::DayOfWeek, DayruleResult::Error>>;
        const Refused expected =
            c.refused ? Refused{{Qt::Wednesday, DayruleResult::Overlap}} : Refused{};
        EXPECT_EQ(Refusals(refused), expected);
        ASSERT_EQ(stack.count(), 1);
        stack.undo();
        EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{R(10, 0, 12, 0)});
        EXPECT_TRUE(week.ranges(Qt::Monday).isEmpty());
        stack.redo();
        EXPECT_EQ(week.ranges(Qt::Wednesday), c.wednesday);
        EXPECT_EQ(week.ranges(Qt::Friday), Ranges{R(9, 0, 11, 0)});
    }
}

TEST_F(WeekRules, TheMinimumAndTheMaximumHoldEveryDayOfADrag) {
    week.setMinimumLength(4);
    EXPECT_EQ(week.minimumLength(), 4);
    QSignalSpy refused(&week, &DayruleWeekWidget::rangeRefused);
    // Monday and Tuesday, 09:00 to 09:30: shorter than an hour on both.
    window.Drag(window.At(0, Mid(36)), window.At(1, Mid(37)));
    EXPECT_TRUE(week.ranges(Qt::Monday).isEmpty());
    EXPECT_TRUE(week.ranges(Qt::Tuesday).isEmpty());
    using Refused = std::vector<std::pair<Qt::DayOfWeek, DayruleResult::Error>>;
    EXPECT_EQ(Refusals(refused), (Refused{{Qt::Monday, DayruleResult::TooShort},
                                          {Qt::Tuesday, DayruleResult::TooShort}}));
    EXPECT_EQ(stack.count(), 0) << "a gesture that stored nothing is no step";

    week.setMinimumLength(1);
    week.setMaximumRanges(1);
    ASSERT_TRUE(week.setRanges(Qt::Monday, {R(14, 0, 15, 0)}));
    refused.clear();
    window.Drag(window.At(0, Mid(36)), window.At(1, Mid(39)), Qt::ControlModifier);
    EXPECT_EQ(week.ranges(Qt::Monday), Ranges{R(14, 0, 15, 0)});
    EXPECT_EQ(week.ranges(Qt::Tuesday), Ranges{R(9, 0, 10, 0)});
    EXPECT_EQ(Refusals(refused), (Refused{{Qt::Monday, DayruleResult::RangeLimit}}));
}

TEST_F(WeekRules, MergeRangesIsTheOverlapRuleMerge) {
    QSignalSpy rule(&week, &DayruleWeekWidget::overlapRuleChanged);
    QSignalSpy merge(&week, &DayruleWeekWidget::mergeRangesChanged);
    week.setMergeRanges(true);
    EXPECT_EQ(week.overlapRule(), Rule::Merge);
    week.setOverlapRule(Rule::Trim);
    EXPECT_FALSE(week.mergeRanges());
    EXPECT_EQ(rule.count(), 2);
    EXPECT_EQ(merge.count(), 2);
}

TEST_F(WeekRules, ACopyThatADayRefusesTakesNoDay) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, {R(12, 0, 13, 0)}));
    ASSERT_TRUE(week.setBlockedRanges(Qt::Wednesday, {R(12, 30, 13, 0)}));
    const DayruleResult r = week.copyDay(Qt::Monday, {Qt::Tuesday, Qt::Wednesday, Qt::Thursday});
    EXPECT_EQ(r.error(), DayruleResult::BlockedTime);
    EXPECT_TRUE(week.ranges(Qt::Tuesday).isEmpty());
    EXPECT_TRUE(week.ranges(Qt::Thursday).isEmpty());
    // The user's copy and paste the same way, and the user hears why.
    week.setCurrentDay(Qt::Monday);
    QSignalSpy refused(&week, &DayruleWeekWidget::rangeRefused);
    window.Key(Qt::Key_C, Qt::ControlModifier);
    week.setCurrentDay(Qt::Wednesday);
    window.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(week.ranges(Qt::Wednesday).isEmpty());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Wednesday);
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(WeekRules, APastedDayKeepsItsKindsByName) {
    ASSERT_TRUE(week.setKinds(kKinds));
    ASSERT_TRUE(week.setRanges(Qt::Monday, {R(9, 0, 10, 0, 1), R(11, 0, 12, 0, 2)}));
    week.setFocus();
    week.setCurrentDay(Qt::Monday);
    window.Key(Qt::Key_C, Qt::ControlModifier);

    // Another week, whose table has the same names in another order.
    WeekWindow other;
    DayruleWeekWidget& to = other.Week();
    ASSERT_TRUE(to.setKinds({DayruleKind("Work"), DayruleKind("Eco"), DayruleKind("Comfort")}));
    to.setFocus();
    to.setCurrentDay(Qt::Friday);
    other.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to.ranges(Qt::Friday), (Ranges{R(9, 0, 10, 0, 2), R(11, 0, 12, 0, 1)}));

    // One without Eco refuses the paste: its ranges would lose what they are.
    WeekWindow third;
    DayruleWeekWidget& lacking = third.Week();
    ASSERT_TRUE(lacking.setKinds(kKinds.mid(0, 2)));
    QSignalSpy refused(&lacking, &DayruleWeekWidget::rangeRefused);
    lacking.setFocus();
    third.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(lacking.ranges(lacking.currentDay()).isEmpty());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(1).value<DayruleResult>().error(), DayruleResult::NoSuchKind);
}

// The schedule brings its kinds; a schedule refused leaves ranges and kinds as they were, and an
// undone one puts both back.
TEST_F(WeekRules, AScheduleBringsItsKindsAllOrNothing) {
    ASSERT_TRUE(week.setKinds(kKinds.mid(0, 2)));
    ASSERT_TRUE(week.setRanges(Qt::Monday, {R(7, 0, 8, 0, 1)}));
    week.setUndoableCalls(true);
    stack.clear();
    DayruleSchedule schedule;
    ASSERT_TRUE(schedule.setKinds({DayruleKind("Heat"), DayruleKind("Off"), DayruleKind("Boost")}));
    ASSERT_TRUE(schedule.setRanges(Qt::Tuesday, {R(6, 0, 9, 0, 2), R(22, 0, 1, 0, 1)}));
    QSignalSpy kinds(&week, &DayruleWeekWidget::kindsChanged);
    ASSERT_TRUE(week.setSchedule(schedule));
    EXPECT_EQ(week.schedule(), schedule);
    EXPECT_EQ(week.kinds(), schedule.kinds());
    EXPECT_EQ(kinds.count(), 1);
    ASSERT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(week.kinds(), kKinds.mid(0, 2));
    EXPECT_EQ(week.ranges(Qt::Monday), Ranges{R(7, 0, 8, 0, 1)});
    EXPECT_TRUE(week.ranges(Qt::Tuesday).isEmpty());
    stack.redo();
    EXPECT_EQ(week.schedule(), schedule);

    stack.undo();
    ASSERT_TRUE(week.setBlockedRanges(Qt::Tuesday, {R(0, 0, 0, 30)}));
    const DayruleSchedule before = week.schedule();
    kinds.clear();
    EXPECT_EQ(week.setSchedule(schedule).error(), DayruleResult::BlockedTime);
    EXPECT_EQ(week.schedule(), before);
    EXPECT_EQ(kinds.count(), 0);
}

} // namespace
