// The week's keyboard: Up and Down move the caret from day to day at the step it stood on, every
// other key acts on the caret's day as on one day, and the keys of a whole day copy, paste and
// clear it. Keys sent to the widget, and (for the window's shortcuts) through the window.
//
// The rulers: 12 slots from 0:00, quarter hours; the caret's step 4 is 01:00 to 01:15.

#include "../KeyInput.h"
#include "WeekTesting.h"
#include "widget/week/WeekPrivate.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

class WeekKeys : public ::testing::Test {
protected:
    WeekKeys() {
        week.setFocus();
        vcl::testing::Pump();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { window.Key(key, mods); }
    QList<Ranges> Week() const {
        QList<Ranges> out;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            out.append(week.ranges(static_cast<Qt::DayOfWeek>(d)));
        return out;
    }

    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
};

const Ranges kOneStep{{QTime(1, 0), QTime(1, 15)}};
const Ranges kNineToEleven{{QTime(9, 0), QTime(11, 0)}};

TEST_F(WeekKeys, DownMovesTheCaretToTheNextDayAtTheSameStep) {
    QSignalSpy current(&week, &DayruleWeekWidget::currentDayChanged);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(week.currentDay(), Qt::Tuesday);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Tuesday);
    Key(Qt::Key_Return);
    EXPECT_EQ(Week(), (QList<Ranges>{{}, kOneStep, {}, {}, {}, {}, {}}));
}

TEST_F(WeekKeys, UpAndDownStopAtTheFirstAndTheLastDay) {
    Key(Qt::Key_Up);
    EXPECT_EQ(week.currentDay(), Qt::Monday);
    for (int i = 0; i < 9; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(week.currentDay(), Qt::Sunday);
    Key(Qt::Key_Up);
    EXPECT_EQ(week.currentDay(), Qt::Saturday);
}

// A selection pending on Monday belongs to Monday: Down lets it go (its rubber band goes from
// Monday's row), and Enter on Tuesday stores the caret's step there, nothing on Monday.
TEST_F(WeekKeys, DownLetsAPendingSelectionGo) {
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    const QImage unselected = window.Shown();
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_NE(window.Shown(), unselected) << "the pending selection shows";
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(window.Shown(), unselected);
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Return);
    EXPECT_EQ(Week(), (QList<Ranges>{{}, kOneStep, {}, {}, {}, {}, {}}));
}

TEST_F(WeekKeys, DeleteRemovesTheRangeUnderTheCaretOfTheCaretsDayOnly) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kOneStep));
    ASSERT_TRUE(week.setRanges(Qt::Tuesday, kOneStep));
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Week(), (QList<Ranges>{kOneStep, {}, {}, {}, {}, {}, {}}));
}

TEST_F(WeekKeys, CtrlCAndCtrlVCopyADayOntoAnother) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kNineToEleven));
    ASSERT_TRUE(week.setRanges(Qt::Wednesday, kOneStep));
    QSignalSpy schedule(&week, &DayruleWeekWidget::scheduleChanged);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mon 09:00-11:00\n");
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{kNineToEleven, {}, kNineToEleven, {}, {}, {}, {}}));
    EXPECT_EQ(schedule.count(), 1);
}

// A pasted day is read back from what the clipboard holds: what another program put there under
// the week's format and is no schedule pastes nothing.
TEST_F(WeekKeys, APasteOfWhatIsNoScheduleChangesNothing) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kOneStep));
    auto* data = new QMimeData;
    data->setData("application/x-dayrule-schedule+json", "{\"format\": \"something else\"}");
    QGuiApplication::clipboard()->setMimeData(data);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{kOneStep, {}, {}, {}, {}, {}, {}}));
}

TEST_F(WeekKeys, ShiftDeleteClearsTheDayAndCtrlShiftDeleteEveryDay) {
    for (int d = Qt::Monday; d <= Qt::Wednesday; ++d)
        ASSERT_TRUE(week.setRanges(static_cast<Qt::DayOfWeek>(d), kNineToEleven));
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{kNineToEleven, {}, kNineToEleven, {}, {}, {}, {}}));
    Key(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{{}, {}, {}, {}, {}, {}, {}}));
}

TEST_F(WeekKeys, CtrlXCutsTheDay) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kNineToEleven));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(week.ranges(Qt::Monday), Ranges{});
    Key(Qt::Key_Down);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(week.ranges(Qt::Tuesday), kNineToEleven);
}

// Read only, the user changes no day: the copy still works, the paste and the clears do
// nothing.
TEST_F(WeekKeys, ReadOnlyTheKeysOfADayOnlyCopy) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kNineToEleven));
    week.setReadOnly(true);
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_Down);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Up);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{kNineToEleven, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Mon 09:00-11:00\n");
}

// While the week has the focus its keys come before the window's shortcuts on them, as a line
// edit's do; Tab goes on to the window.
TEST(WeekKeysInAWindow, TheWeeksKeysComeBeforeTheWindowsShortcuts) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QAction copy(&window.Window()), down(&window.Window());
    copy.setShortcut(QKeySequence::Copy);
    down.setShortcut(Qt::Key_Down);
    window.Window().addAction(&copy);
    window.Window().addAction(&down);
    QSignalSpy copied(&copy, &QAction::triggered), moved(&down, &QAction::triggered);
    vcl::testing::Activate(window.Window());
    week.setFocus();
    vcl::testing::Type(window.Window(), Qt::Key_Down);
    vcl::testing::Type(window.Window(), Qt::Key_C, Qt::ControlModifier);
    vcl::testing::Pump();
    EXPECT_EQ(week.currentDay(), Qt::Tuesday);
    EXPECT_EQ(copied.count(), 0);
    EXPECT_EQ(moved.count(), 0);
}

// The focus stays with the current day: a day taken out of the week while it had the focus
// keeps none of it, and shows none when it comes back.
TEST(WeekFocus, ADayTakenOutWithTheFocusKeepsNone) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    vcl::testing::Activate(window.Window());
    week.setFocus();
    vcl::testing::Pump();
    ASSERT_EQ(week.currentDay(), Qt::Monday);
    const vcl::TDayrule& monday = DayruleWeekWidgetPrivate::Of(week).Ruler(0);
    ASSERT_TRUE(monday.Focused());
    week.setDays({Qt::Tuesday, Qt::Wednesday});
    EXPECT_FALSE(monday.Focused());
    EXPECT_EQ(week.currentDay(), Qt::Tuesday);
    week.resetDays();
    EXPECT_FALSE(monday.Focused()) << "Tuesday is still the current day";
}

} // namespace

namespace {

// The caret's day hidden and shown again: the caret went to the next day shown, and the day it
// left shows no focus marks: its row is as after the caret went up to it and down again.
TEST_F(WeekKeys, ADayHiddenUnderTheCaretKeepsNoFocusMarks) {
    week.setDays({Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday});
    week.resetDays();
    const QRect monday(0, vcl::testing::kAxisRows, week.width(), vcl::testing::kRowHeight);
    const QImage shown = window.Shown().copy(monday);
    Key(Qt::Key_Up);
    ASSERT_NE(window.Shown().copy(monday), shown) << "the caret on Monday shows";
    Key(Qt::Key_Down);
    EXPECT_EQ(window.Shown().copy(monday), shown);
}

} // namespace
