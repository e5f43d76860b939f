// The mouse on the week, sent to the widget itself: a drag over several days stores the same
// range on each of them as one change, the days a drag leaves again are as they were, Ctrl adds
// on every day, an edit stays on its day, Escape cancels on all of them.
//
// The rulers: 12 slots from 0:00, 16 pixels a quarter; quarter q's left edge at ruler column
// 2 + 16 q, so its middle at 10 + 16 q. A drag from the middle of quarter 36 to the middle of
// quarter 43 covers quarters 36 to 43: 09:00 to 11:00.

#include "WeekTesting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

constexpr int Mid(int quarter) {
    return 10 + 16 * quarter;
}

class WeekMouse : public ::testing::Test {
protected:
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QSignalSpy schedule{&week, &DayruleWeekWidget::scheduleChanged};
    QSignalSpy days{&week, &DayruleWeekWidget::rangesChanged};
    QSignalSpy selected{&week, &DayruleWeekWidget::rangeSelected};

    QList<Qt::DayOfWeek> ChangedDays() const {
        QList<Qt::DayOfWeek> out;
        for (const QList<QVariant>& a : days) out.append(a.at(0).value<Qt::DayOfWeek>());
        return out;
    }
    // Each day's ranges, Monday first.
    QList<Ranges> Week() const {
        QList<Ranges> out;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            out.append(week.ranges(static_cast<Qt::DayOfWeek>(d)));
        return out;
    }
    void Set(Qt::DayOfWeek day, const Ranges& ranges) {
        ASSERT_TRUE(week.setRanges(day, ranges));
        schedule.clear();
        days.clear();
        selected.clear();
    }
};

const Ranges kNineToEleven{{QTime(9, 0), QTime(11, 0)}};

TEST_F(WeekMouse, ADragOverFiveDaysStoresTheSameRangeOnEachAsOneChange) {
    window.Drag(window.At(0, Mid(36)), window.At(4, Mid(43)));
    EXPECT_EQ(
        Week(),
        (QList<Ranges>{
            kNineToEleven, kNineToEleven, kNineToEleven, kNineToEleven, kNineToEleven, {}, {}}));
    EXPECT_EQ(schedule.count(), 1);
    EXPECT_EQ(ChangedDays(), (QList<Qt::DayOfWeek>{Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                                   Qt::Thursday, Qt::Friday}));
    ASSERT_EQ(selected.count(), 5);
    for (int i = 0; i < 5; ++i) {
        const QList<QVariant>& a = selected.at(i);
        EXPECT_EQ(a.at(0).value<Qt::DayOfWeek>(), static_cast<Qt::DayOfWeek>(Qt::Monday + i));
        EXPECT_EQ(a.at(1).toTime(), QTime(9, 0));
        EXPECT_EQ(a.at(2).toTime(), QTime(11, 0));
        EXPECT_FALSE(a.at(3).toBool());
    }
    // The keys go on from where the mouse left off.
    EXPECT_EQ(week.currentDay(), Qt::Friday);
}

TEST_F(WeekMouse, ADragUpwardsCoversTheSameDays) {
    window.Drag(window.At(4, Mid(43)), window.At(0, Mid(36)));
    EXPECT_EQ(
        Week(),
        (QList<Ranges>{
            kNineToEleven, kNineToEleven, kNineToEleven, kNineToEleven, kNineToEleven, {}, {}}));
    EXPECT_EQ(week.currentDay(), Qt::Monday);
}

// Down to Friday and back up to Wednesday before the release: Thursday and Friday had the press
// and gave it up, and show and keep what they had.
TEST_F(WeekMouse, TheDaysADragLeavesAgainAreAsTheyWere) {
    const Ranges thursday{{QTime(13, 0), QTime(14, 0)}};
    Set(Qt::Thursday, thursday);
    const QImage before = window.Shown();
    window.Press(window.At(0, Mid(36)));
    for (const int row : {1, 2, 3, 4, 3, 2}) window.Move(window.At(row, Mid(43)));
    window.Release(window.At(2, Mid(43)));
    EXPECT_EQ(Week(),
              (QList<Ranges>{kNineToEleven, kNineToEleven, kNineToEleven, thursday, {}, {}, {}}));
    EXPECT_EQ(ChangedDays(), (QList<Qt::DayOfWeek>{Qt::Monday, Qt::Tuesday, Qt::Wednesday}));
    const QImage after = window.Shown();
    // Thursday's and Friday's bands, rows 71 to 104 of the widget: as before the press.
    for (int y = vcl::testing::BandRow(3) - 9; y < vcl::testing::BandRow(5) - 9; ++y)
        for (int x = 0; x < after.width(); ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << "at " << x << ", " << y;
}

TEST_F(WeekMouse, CtrlAddsTheRangeOnEveryDayItCovers) {
    const Ranges one{{QTime(1, 0), QTime(2, 0)}};
    Set(Qt::Monday, one);
    Set(Qt::Wednesday, one);
    window.Drag(window.At(0, Mid(36)), window.At(2, Mid(43)), Qt::ControlModifier);
    EXPECT_EQ(
        Week(),
        (QList<Ranges>{one + kNineToEleven, kNineToEleven, one + kNineToEleven, {}, {}, {}, {}}));
    ASSERT_EQ(selected.count(), 3);
    for (const QList<QVariant>& a : selected) EXPECT_TRUE(a.at(3).toBool());
    // Without Ctrl each day's ranges give way to the new one.
    window.Drag(window.At(0, Mid(36)), window.At(2, Mid(43)));
    EXPECT_EQ(Week(), (QList<Ranges>{kNineToEleven, kNineToEleven, kNineToEleven, {}, {}, {}, {}}));
}

// The other days are pressed where a press starts a new range whatever lies under it: Tuesday's
// block under the press's column is replaced, as a drag that selects replaces, not moved.
TEST_F(WeekMouse, ADragOverADayWithABlockSelectsThereToo) {
    week.setEditRanges(true);
    Set(Qt::Tuesday, {{QTime(9, 0), QTime(10, 0)}});
    window.Drag(window.At(0, Mid(38)), window.At(1, Mid(44)));
    const Ranges selectedRange{{QTime(9, 30), QTime(11, 15)}};
    EXPECT_EQ(Week(), (QList<Ranges>{selectedRange, selectedRange, {}, {}, {}, {}, {}}));
}

TEST_F(WeekMouse, AnEditOfABlockStaysOnItsDay) {
    week.setEditRanges(true);
    const Ranges block{{QTime(9, 0), QTime(10, 0)}};
    Set(Qt::Monday, block);
    Set(Qt::Tuesday, block);
    // From inside Monday's block, four quarters on, the pointer wandering down to Wednesday.
    window.Press(window.At(0, Mid(37)));
    window.Move(window.At(1, Mid(39)));
    window.Move(window.At(2, Mid(41)));
    window.Release(window.At(2, Mid(41)));
    EXPECT_EQ(Week(), (QList<Ranges>{{{QTime(10, 0), QTime(11, 0)}}, block, {}, {}, {}, {}, {}}));
    EXPECT_EQ(ChangedDays(), QList<Qt::DayOfWeek>{Qt::Monday});
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(WeekMouse, EscapeCancelsTheDragOnEveryDay) {
    Set(Qt::Wednesday, {{QTime(1, 0), QTime(2, 0)}});
    const QList<Ranges> was = Week();
    const QImage before = window.Shown();
    window.Press(window.At(0, Mid(36)));
    window.Move(window.At(2, Mid(40)));
    window.Move(window.At(4, Mid(43)));
    window.Key(Qt::Key_Escape);
    window.Release(window.At(4, Mid(43)));
    EXPECT_EQ(Week(), was);
    EXPECT_EQ(schedule.count(), 0);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(window.Shown(), before);
}

TEST_F(WeekMouse, APressOnTheHourAxisOrBesideTheRulersStartsNothing) {
    window.Drag({vcl::testing::NameColumn(week) + Mid(36), 10}, window.At(2, Mid(43)));
    EXPECT_EQ(schedule.count(), 0);
    EXPECT_EQ(Week(), (QList<Ranges>{{}, {}, {}, {}, {}, {}, {}}));
}

TEST_F(WeekMouse, AClickOnADayNameMakesItTheCurrentDay) {
    QSignalSpy current(&week, &DayruleWeekWidget::currentDayChanged);
    window.Press({4, vcl::testing::BandRow(3)});
    window.Release({4, vcl::testing::BandRow(3)});
    EXPECT_EQ(week.currentDay(), Qt::Thursday);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Thursday);
    EXPECT_EQ(schedule.count(), 0);
}

// A row's band shows its day's blocks: Wednesday's 09:00 to 11:00 fills the selection colour
// between quarter 36's and quarter 44's ticks, and Tuesday's band stays empty there.
TEST_F(WeekMouse, EachRowShowsItsDaysBlocks) {
    Set(Qt::Wednesday, kNineToEleven);
    const QImage shown = window.Shown();
    const QRgb block = week.selectedColor().rgb(), face = week.color().rgb();
    const QPoint wednesday = window.At(2, Mid(40)), tuesday = window.At(1, Mid(40));
    EXPECT_EQ(shown.pixel(wednesday), block);
    EXPECT_EQ(shown.pixel(tuesday), face);
    EXPECT_EQ(shown.pixel(window.At(2, Mid(35))), face);
    EXPECT_EQ(shown.pixel(window.At(2, Mid(44))), face);
}

} // namespace
