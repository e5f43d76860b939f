// The week's ranges by calls: a day at a time, the whole schedule, copies and clears; what is
// refused stores nothing on any day, and the days not shown keep their ranges.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

class WeekSchedule : public ::testing::Test {
protected:
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QSignalSpy schedule{&week, &DayruleWeekWidget::scheduleChanged};
    QSignalSpy days{&week, &DayruleWeekWidget::rangesChanged};
};

const Ranges kNight{{QTime(22, 0), QTime(6, 0)}};
const Ranges kWork{{QTime(9, 0), QTime(17, 0)}, {QTime(18, 0), QTime(0, 0)}};

TEST_F(WeekSchedule, TheScheduleReadsEveryDaysRanges) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kWork));
    ASSERT_TRUE(week.setRanges(Qt::Sunday, kNight));
    DayruleSchedule expected;
    ASSERT_TRUE(expected.setRanges(Qt::Monday, kWork));
    ASSERT_TRUE(expected.setRanges(Qt::Sunday, kNight));
    EXPECT_EQ(week.schedule(), expected);
    EXPECT_EQ(week.property("schedule").value<DayruleSchedule>(), expected);
}

TEST_F(WeekSchedule, SettingAScheduleIsOneChangeOfTheDaysItChanges) {
    ASSERT_TRUE(week.setRanges(Qt::Tuesday, kNight));
    schedule.clear();
    days.clear();
    DayruleSchedule s;
    ASSERT_TRUE(s.setRanges(Qt::Monday, kWork));
    ASSERT_TRUE(s.setRanges(Qt::Tuesday, kNight));
    ASSERT_TRUE(s.setRanges(Qt::Friday, kWork));
    ASSERT_TRUE(week.setSchedule(s));
    EXPECT_EQ(week.schedule(), s);
    EXPECT_EQ(schedule.count(), 1);
    ASSERT_EQ(days.count(), 2) << "Tuesday kept its ranges";
    EXPECT_EQ(days.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Monday);
    EXPECT_EQ(days.at(1).at(0).value<Qt::DayOfWeek>(), Qt::Friday);
    // The same again changes nothing, and says nothing.
    ASSERT_TRUE(week.setSchedule(s));
    EXPECT_EQ(schedule.count(), 1);
}

// Worked from the rulers' rules: a time between quarters rounds up, 09:10 is 09:15.
TEST_F(WeekSchedule, ADaysRangesRoundUpToTheirQuarters) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, {{QTime(9, 10), QTime(10, 0)}}));
    EXPECT_EQ(week.ranges(Qt::Monday), (Ranges{{QTime(9, 15), QTime(10, 0)}}));
}

// A refusal stores nothing, on no day.
TEST_F(WeekSchedule, ARefusedRangeStoresNothing) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kNight));
    schedule.clear();
    const DayruleResult r =
        week.setRanges(Qt::Monday, {{QTime(1, 0), QTime(2, 0)}, {QTime(3, 5), QTime(3, 10)}});
    EXPECT_EQ(r.error(), DayruleResult::EmptyRange);
    EXPECT_EQ(r.index(), 1);
    EXPECT_EQ(week.addRange(Qt::Monday, {QTime(23, 50), QTime(1, 0)}).error(),
              DayruleResult::AfterLastQuarter);
    EXPECT_EQ(week.removeRange(Qt::Monday, 1).error(), DayruleResult::NoSuchRange);
    // 0 is the one value Qt::DayOfWeek holds that is no day; a number past 7 is no value of the
    // type at all, and the sanitizer's check of enums rightly refuses to load it.
    EXPECT_EQ(week.setRanges(static_cast<Qt::DayOfWeek>(0), kWork).error(),
              DayruleResult::NoSuchDay);
    EXPECT_EQ(week.copyDay(Qt::Monday, {Qt::Tuesday, static_cast<Qt::DayOfWeek>(0)}).error(),
              DayruleResult::NoSuchDay);
    EXPECT_EQ(week.ranges(Qt::Monday), kNight);
    EXPECT_EQ(week.ranges(Qt::Tuesday), Ranges{});
    EXPECT_EQ(schedule.count(), 0);
}

TEST_F(WeekSchedule, AddAndRemoveOneRange) {
    ASSERT_TRUE(week.addRange(Qt::Wednesday, kWork.at(0)));
    ASSERT_TRUE(week.addRange(Qt::Wednesday, kWork.at(1)));
    EXPECT_EQ(week.ranges(Qt::Wednesday), kWork);
    ASSERT_TRUE(week.removeRange(Qt::Wednesday, 0));
    EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{kWork.at(1)});
}

TEST_F(WeekSchedule, CopyDayGivesTheChosenDaysTheRangesOfOne) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kWork));
    ASSERT_TRUE(week.setRanges(Qt::Tuesday, kNight));
    schedule.clear();
    ASSERT_TRUE(week.copyDay(Qt::Monday, {Qt::Tuesday, Qt::Thursday, Qt::Monday}));
    for (const Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Thursday})
        EXPECT_EQ(week.ranges(day), kWork) << day;
    EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{});
    EXPECT_EQ(schedule.count(), 1);
}

TEST_F(WeekSchedule, ClearDayAndClearAll) {
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        ASSERT_TRUE(week.setRanges(static_cast<Qt::DayOfWeek>(d), kWork));
    week.clearDay(Qt::Saturday);
    EXPECT_EQ(week.ranges(Qt::Saturday), Ranges{});
    EXPECT_EQ(week.ranges(Qt::Sunday), kWork);
    schedule.clear();
    week.clearAll();
    EXPECT_TRUE(week.schedule().isEmpty());
    EXPECT_EQ(schedule.count(), 1);
}

// Monday to Friday only: the weekend's rows go, its ranges stay in the schedule.
TEST_F(WeekSchedule, TheDaysNotShownKeepTheirRanges) {
    ASSERT_TRUE(week.setRanges(Qt::Saturday, kNight));
    QSignalSpy shown(&week, &DayruleWeekWidget::daysChanged);
    week.setDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(week.days().size(), 5);
    EXPECT_EQ(week.ranges(Qt::Saturday), kNight);
    EXPECT_EQ(week.schedule().ranges(Qt::Saturday), kNight);
    // A drag down to the last row reaches Friday, not beyond.
    window.Drag(window.At(0, 100), window.At(6, 200));
    EXPECT_EQ(week.ranges(Qt::Saturday), kNight);
    EXPECT_FALSE(week.ranges(Qt::Friday).isEmpty());
}

// The days as given, each once; nothing valid, or a reset, gives the locale's seven back.
TEST_F(WeekSchedule, DaysAreShownAsGivenOrFromTheLocalesFirstDay) {
    week.setDays({Qt::Saturday, Qt::Sunday, Qt::Saturday, static_cast<Qt::DayOfWeek>(0)});
    EXPECT_EQ(week.days(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
    week.resetDays();
    EXPECT_EQ(week.days().size(), 7);
    EXPECT_EQ(week.days().first(), Qt::Monday);
    // A locale whose week starts on Sunday.
    week.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(week.days(), (QList<Qt::DayOfWeek>{Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                                 Qt::Thursday, Qt::Friday, Qt::Saturday}));
    // Days that were set stay as set.
    week.setDays({Qt::Monday, Qt::Tuesday});
    week.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(week.days(), (QList<Qt::DayOfWeek>{Qt::Monday, Qt::Tuesday}));
}

TEST_F(WeekSchedule, TheCurrentDayIsAlwaysADayShown) {
    week.setCurrentDay(Qt::Friday);
    EXPECT_EQ(week.currentDay(), Qt::Friday);
    QSignalSpy current(&week, &DayruleWeekWidget::currentDayChanged);
    week.setDays({Qt::Monday, Qt::Tuesday});
    EXPECT_EQ(week.currentDay(), Qt::Monday);
    EXPECT_EQ(current.count(), 1);
    week.setCurrentDay(Qt::Sunday);
    EXPECT_EQ(week.currentDay(), Qt::Monday);
}

// A slot may delete the widget: the rest of the change is not signalled, and nothing breaks.
TEST_F(WeekSchedule, ASlotMayDeleteTheWidget) {
    QPointer<DayruleWeekWidget> alive(&week);
    QObject::connect(&week, &DayruleWeekWidget::rangesChanged, &week,
                     [&](Qt::DayOfWeek) { delete alive.data(); });
    window.Drag(window.At(0, 100), window.At(3, 200));
    EXPECT_TRUE(alive.isNull());
}

} // namespace
