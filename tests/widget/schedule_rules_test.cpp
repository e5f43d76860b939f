// The widget's schedule properties through its API and the window: kinds with their colours and
// names, blocked time, the rules and what the user is shown when they refuse a gesture.
//
// The window's ruler has the demo's geometry: 12 slots from 00:00, 16 pixels a quarter from
// column 2, the selection band's block rows 41 to 54; 01:00 is column 66, 02:00 column 130.

#include "WidgetTesting.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using Rule = DayruleWidget::OverlapRule;

constexpr QRgb kComfort = 0xE07020;

QRgb Rgb(QRgb c) {
    return c & 0xFFFFFF;
}

QList<DayruleKind> Thermostat() {
    return {DayruleKind("Comfort", QColor(kComfort)), DayruleKind("Eco", QColor(0x20A040))};
}

class WidgetSchedule : public ::testing::Test {
protected:
    QRgb Shown(int x, int y) { return Rgb(window.Shown().pixel(window.At(x, y))); }
    // The tooltip a rest of the pointer at (x, y) shows.
    QString TipAt(int x, int y) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(x, y), ruler.mapToGlobal(QPoint(x, y)));
        QCoreApplication::sendEvent(&ruler, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    std::optional<Qt::CursorShape> CursorAt(int x, int y) {
        window.Move({x, y});
        const QWidget* under = window.Window().childAt(window.At(x, y));
        if (!under || !under->testAttribute(Qt::WA_SetCursor)) return std::nullopt;
        return under->cursor().shape();
    }

    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    QSignalSpy changed{&ruler, &DayruleWidget::rangesChanged};
    QSignalSpy refused{&ruler, &DayruleWidget::rangeRefused};
};

TEST_F(WidgetSchedule, KindsAreATableThatRangesIndex) {
    QSignalSpy kindsChanged(&ruler, &DayruleWidget::kindsChanged);
    EXPECT_EQ(ruler.setKinds({DayruleKind("")}).error(), DayruleResult::BadKindName);
    EXPECT_EQ(ruler.setKinds({DayruleKind("A"), DayruleKind("A")}).error(),
              DayruleResult::DuplicateKind);
    EXPECT_EQ(ruler.addRange(DayruleRange(QTime(1, 0), QTime(2, 0), 1)).error(),
              DayruleResult::NoSuchKind)
        << "no table, no kind 1";
    EXPECT_EQ(kindsChanged.count(), 0);
    ASSERT_TRUE(ruler.setKinds(Thermostat()));
    EXPECT_EQ(kindsChanged.count(), 1);
    EXPECT_EQ(ruler.kinds(), Thermostat());
    ASSERT_TRUE(ruler.setKinds(Thermostat()));
    EXPECT_EQ(kindsChanged.count(), 1) << "the same table again";

    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0), 1}, {QTime(3, 0), QTime(4, 0), 0}}));
    EXPECT_EQ(ruler.ranges(),
              (QList<DayruleRange>{{QTime(1, 0), QTime(2, 0), 1}, {QTime(3, 0), QTime(4, 0), 0}}));
    EXPECT_EQ(ruler.startTexts(), (QStringList{"01:00", "03:00"})) << "the clock texts as ever";
    const DayruleResult inUse = ruler.setKinds({DayruleKind("Comfort")});
    EXPECT_EQ(inUse.error(), DayruleResult::KindInUse);
    EXPECT_EQ(inUse.index(), 1);
    EXPECT_EQ(ruler.kinds(), Thermostat()) << "refused: nothing changed";
    changed.clear();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0), 0}, {QTime(3, 0), QTime(4, 0), 0}}));
    EXPECT_EQ(changed.count(), 1) << "a change of kind alone is a change of the ranges";
}

TEST_F(WidgetSchedule, ABlockTakesItsKindsColourAndItsNameGoesIntoTexts) {
    ASSERT_TRUE(ruler.setKinds(Thermostat()));
    ASSERT_TRUE(ruler.addRange(DayruleRange(QTime(1, 0), QTime(2, 0), 1)));
    ASSERT_TRUE(ruler.addRange(DayruleRange(QTime(3, 0), QTime(4, 0), 0)));
    EXPECT_EQ(Shown(74, 47), 0x20A040u) << "Eco's green";
    EXPECT_EQ(Shown(202, 47), kComfort) << "kind 0 has a colour of its own here";
    EXPECT_EQ(Shown(66, 47), Rgb(ruler.lineSelectColor().rgb())) << "the tick over the block";
    EXPECT_EQ(Shown(67, 47), Rgb(ruler.color().rgb())) << "and its gap";
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&ruler);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "01:00 to 02:00, Eco");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "03:00 to 04:00, Comfort");
    ruler.setEditRanges(true);
    EXPECT_EQ(TipAt(98, 45), "01:00 to 02:00, Eco") << "a block's tip names it";
    QToolTip::hideText();
}

TEST_F(WidgetSchedule, ADragTakesTheCurrentKind) {
    ASSERT_TRUE(ruler.setKinds(Thermostat()));
    QSignalSpy current(&ruler, &DayruleWidget::currentKindChanged);
    ruler.setCurrentKind(5);
    ruler.setCurrentKind(-1);
    EXPECT_EQ(ruler.currentKind(), 0) << "no such kinds";
    ruler.setCurrentKind(1);
    EXPECT_EQ(current.count(), 1);
    window.Drag({70, 45}, {120, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(2, 0), 1}}));
    EXPECT_EQ(TipAt(300, 45), "04:30, Eco") << "what a click there stores";
    QToolTip::hideText();
    ASSERT_TRUE(ruler.setRanges({}));
    ASSERT_TRUE(ruler.setKinds({DayruleKind("Comfort")}));
    EXPECT_EQ(ruler.currentKind(), 0) << "kind 1 has gone from the table";
    ASSERT_EQ(current.count(), 2);
    EXPECT_EQ(current.back().at(0).toInt(), 0);
}

TEST_F(WidgetSchedule, BlockedTimeIsRefusedToCallsAndStopsDrags) {
    QSignalSpy blockedChanged(&ruler, &DayruleWidget::blockedRangesChanged);
    ASSERT_TRUE(ruler.addRange(QTime(3, 0), QTime(4, 0)));
    const DayruleResult over = ruler.setBlockedRanges({{QTime(2, 0), QTime(3, 15)}});
    EXPECT_EQ(over.error(), DayruleResult::BlockedTime);
    EXPECT_EQ(over.index(), 0) << "the stored range in it";
    EXPECT_TRUE(ruler.blockedRanges().isEmpty());
    // 01:10 rounds up to 01:15.
    ASSERT_TRUE(ruler.setBlockedRanges({{QTime(1, 10), QTime(2, 0)}}));
    EXPECT_EQ(ruler.blockedRanges(), (QList<DayruleRange>{{QTime(1, 15), QTime(2, 0)}}));
    EXPECT_EQ(blockedChanged.count(), 1);
    const DayruleResult call = ruler.addRange(QTime(0, 30), QTime(1, 30));
    EXPECT_EQ(call.error(), DayruleResult::BlockedTime);
    EXPECT_EQ(call.index(), 1);
    EXPECT_EQ(ruler.rangeCount(), 1);
    EXPECT_EQ(refused.count(), 0) << "a call says why in its result";
    // 01:15 to 02:00 is columns 82 to 130: the hatch, the cursor, the tip.
    EXPECT_NE(Shown(90, 47), Rgb(ruler.color().rgb()));
    EXPECT_EQ(CursorAt(90, 45), Qt::ForbiddenCursor);
    EXPECT_EQ(TipAt(90, 45), "Blocked 01:15 - 02:00");
    QToolTip::hideText();
    window.Drag({20, 45}, {200, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(0, 15), QTime(1, 15)}}))
        << "the drag stopped where blocked time begins";
    ruler.clearBlockedRanges();
    EXPECT_TRUE(ruler.blockedRanges().isEmpty());
    EXPECT_EQ(blockedChanged.count(), 2);
}

// Over blocked time and over a named block the band's tips come before the widget's own
// toolTip, also over the ruler's first quarter (columns 2 to 17); elsewhere the toolTip shows.
TEST_F(WidgetSchedule, TheScheduleTipsComeBeforeTheWidgetsToolTip) {
    ruler.setToolTip("Heating");
    ASSERT_TRUE(ruler.setKinds(Thermostat()));
    ASSERT_TRUE(ruler.setBlockedRanges({{QTime(0, 0), QTime(0, 15)}}));
    ASSERT_TRUE(ruler.addRange(DayruleRange(QTime(1, 0), QTime(2, 0), 1)));
    ruler.setEditRanges(true);
    const struct {
        int x, y;
        QString tip;
    } cases[] = {
        {2, 45, "Blocked 00:00 - 00:15"},
        {17, 45, "Blocked 00:00 - 00:15"},
        {98, 45, "01:00 to 02:00, Eco"},
        {98, 30, "Heating"},
    };
    for (const auto& c : cases) EXPECT_EQ(TipAt(c.x, c.y), c.tip) << c.x << ", " << c.y;
    EXPECT_EQ(CursorAt(10, 45), Qt::ForbiddenCursor);
    QToolTip::hideText();
}

// A tip of the band stays while the pointer stays over what it tells of, in the band's rows
// (39 to 55). Where the pointer then rests on something else of the band, that one's tip takes
// its place; where it rests off the band (the spare columns 0, 1, 770, 771, the bevel's rows,
// the ticks), nothing does, and the tip goes. Blocked, 00:00 to 00:15 is columns 2 to 17 and
// 11:45 to 12:00 columns 754 to 769; the named block 11:00 to 12:00 is columns 706 to 769.
TEST_F(WidgetSchedule, ATipGoesWhenThePointerLeavesWhatItTellsOf) {
    const struct {
        const char* name;
        bool named; // kinds and the block, else blocked time
        QPoint shown, to;
        bool stays;
    } cases[] = {
        {"blocked at the start, its last column", false, {10, 45}, {17, 55}, true},
        {"blocked at the start, a spare column", false, {10, 45}, {1, 45}, false},
        {"blocked at the start, the bevel's row", false, {10, 45}, {10, 56}, false},
        {"blocked at the start, the ticks", false, {10, 45}, {10, 38}, false},
        {"blocked at the end, a spare column", false, {760, 45}, {770, 45}, false},
        {"a step, its first column", true, {10, 45}, {2, 39}, true},
        {"a step, a spare column", true, {10, 45}, {1, 45}, false},
        {"a named block, its last column", true, {720, 45}, {769, 45}, true},
        {"a named block, a spare column", true, {720, 45}, {770, 45}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ruler.clearBlockedRanges();
        ASSERT_TRUE(ruler.setRanges({}));
        ASSERT_TRUE(ruler.setKinds({}));
        ruler.setEditRanges(c.named);
        if (c.named) {
            ASSERT_TRUE(ruler.setKinds(Thermostat()));
            ASSERT_TRUE(ruler.setRanges({DayruleRange(QTime(11, 0), QTime(12, 0), 1)}));
        } else {
            ASSERT_TRUE(ruler.setBlockedRanges(
                {{QTime(0, 0), QTime(0, 15)}, {QTime(11, 45), QTime(12, 0)}}));
        }
        const QString tip = TipAt(c.shown.x(), c.shown.y());
        ASSERT_FALSE(tip.isEmpty());
        window.Move(c.to);
        if (c.stays) {
            // Longer than a tip that goes takes to fade (300 ms).
            QTest::qWait(350);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), tip);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        }
        // Gone before the next case (a tip of the same text shown while this one fades would
        // fade with it), and the pointer where Qt's next request for a tip finds none.
        window.Move({400, 10});
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
}

// A call that replaces the ranges says which of those it was given the rules refused, and one
// that stores replaces what was there.
TEST_F(WidgetSchedule, ACallThatReplacesTheRangesNamesTheOneRefused) {
    ASSERT_TRUE(ruler.addRange(QTime(5, 0), QTime(6, 0)));
    ASSERT_TRUE(ruler.setBlockedRanges({{QTime(1, 0), QTime(2, 0)}}));
    const DayruleResult ranges =
        ruler.setRanges({{QTime(3, 0), QTime(4, 0)}, {QTime(1, 30), QTime(2, 30)}});
    EXPECT_EQ(ranges.error(), DayruleResult::BlockedTime);
    EXPECT_EQ(ranges.index(), 1);
    const DayruleResult texts = ruler.setRangeTexts({"03:00", "01:30"}, {"04:00", "02:30"});
    EXPECT_EQ(texts.error(), DayruleResult::BlockedTime);
    EXPECT_EQ(texts.index(), 1);
    EXPECT_EQ(ruler.startTexts(), QStringList{"05:00"}) << "refused: nothing changed";
    ASSERT_TRUE(ruler.setRangeTexts({"03:00", "08:00"}, {"04:00", "09:00"}));
    EXPECT_EQ(ruler.startTexts(), (QStringList{"03:00", "08:00"}));
}

TEST_F(WidgetSchedule, BlockedRangesAreClockTimeAcrossMidnightToo) {
    ASSERT_TRUE(
        ruler.setBlockedRanges({{QTime(12, 0), QTime(13, 0)}, {QTime(23, 0), QTime(1, 0)}}));
    struct Case {
        QTime start, end;
        bool stored;
    } cases[] = {
        {QTime(12, 30), QTime(12, 45), false}, {QTime(11, 0), QTime(12, 0), true},
        {QTime(13, 0), QTime(14, 0), true},    {QTime(23, 45), QTime(0, 0), false},
        {QTime(0, 30), QTime(0, 45), false},   {QTime(1, 0), QTime(2, 0), true},
        {QTime(22, 0), QTime(23, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ruler.addRange(c.start, c.end).ok(), c.stored)
            << c.start.toString().toStdString() << " to " << c.end.toString().toStdString();
}

TEST_F(WidgetSchedule, TheCursorFollowsNewBlockedTimeWherethePointerRests) {
    EXPECT_EQ(CursorAt(90, 45), Qt::IBeamCursor);
    ASSERT_TRUE(ruler.setBlockedRanges({{QTime(1, 0), QTime(2, 0)}}));
    const QWidget* under = window.Window().childAt(window.At(90, 45));
    ASSERT_TRUE(under && under->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(under->cursor().shape(), Qt::ForbiddenCursor) << "without the pointer moving";
}

TEST_F(WidgetSchedule, TheRulesAreProperties) {
    QSignalSpy rule(&ruler, &DayruleWidget::overlapRuleChanged);
    QSignalSpy merge(&ruler, &DayruleWidget::mergeRangesChanged);
    QSignalSpy minimum(&ruler, &DayruleWidget::minimumLengthChanged);
    QSignalSpy maximum(&ruler, &DayruleWidget::maximumRangesChanged);
    // By default a range of any length, any number of them, overlapping as they were drawn.
    EXPECT_EQ(ruler.minimumLength(), 1);
    EXPECT_EQ(ruler.maximumRanges(), 0);
    EXPECT_EQ(ruler.overlapRule(), Rule::Allow);
    ruler.setMergeRanges(true);
    EXPECT_EQ(ruler.overlapRule(), Rule::Merge) << "mergeRanges is the rule Merge";
    ruler.setOverlapRule(Rule::Trim);
    EXPECT_FALSE(ruler.mergeRanges());
    EXPECT_EQ(rule.count(), 2);
    EXPECT_EQ(merge.count(), 2);
    ruler.setMergeRanges(false);
    EXPECT_EQ(ruler.overlapRule(), Rule::Trim) << "off already: Trim stays";
    ruler.setMinimumLength(0);
    EXPECT_EQ(minimum.count(), 0) << "clamps to 1, as it was";
    ruler.setMinimumLength(200);
    EXPECT_EQ(ruler.minimumLength(), 95);
    ruler.setMaximumRanges(-3);
    EXPECT_EQ(maximum.count(), 0) << "clamps to 0, as it was";
    ruler.setMaximumRanges(3);
    EXPECT_EQ(maximum.count(), 1);
    ruler.setMinimumLength(4);
    ASSERT_EQ(minimum.count(), 2);
    EXPECT_EQ(minimum.back().at(0).toInt(), 4);
    QSignalSpy undoable(&ruler, &DayruleWidget::undoableCallsChanged);
    ruler.setUndoableCalls(true);
    ruler.setUndoableCalls(true);
    EXPECT_EQ(undoable.count(), 1);
    EXPECT_TRUE(ruler.setProperty("overlapRule", QVariant::fromValue(Rule::Forbid)));
    EXPECT_EQ(ruler.overlapRule(), Rule::Forbid);
}

TEST_F(WidgetSchedule, ARefusedGestureSaysWhy) {
    ruler.setOverlapRule(Rule::Forbid);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    const DayruleResult call = ruler.addRange(QTime(1, 30), QTime(2, 30));
    EXPECT_EQ(call.error(), DayruleResult::Overlap);
    EXPECT_EQ(call.index(), 1);
    changed.clear();
    window.Drag({100, 45}, {200, 45}, Qt::ControlModifier);
    EXPECT_EQ(ruler.rangeCount(), 1);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(refused.count(), 1);
    const auto result = refused.front().at(0).value<DayruleResult>();
    EXPECT_EQ(result.error(), DayruleResult::Overlap);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), result.message());
    QToolTip::hideText();
}

} // namespace
