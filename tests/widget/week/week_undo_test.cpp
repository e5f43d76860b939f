// Undo on the week: each change the user makes is one command on the stack, whose undo and redo
// put back every day it changed, the screen with them; a drag over five days is one step. Calls
// push nothing unless undoableCalls asks; without a stack the keys go on to the window.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

constexpr int Mid(int quarter) {
    return 10 + 16 * quarter;
}

class WeekUndo : public ::testing::Test {
protected:
    WeekUndo() {
        week.setUndoStack(&stack);
        week.setFocus();
    }
    // The rulers' part of the picture, without the focus's marks: what the ranges look like.
    QImage Bands() {
        week.clearFocus();
        const QImage shown = window.Shown();
        const int left = vcl::testing::NameColumn(week);
        return shown.copy(left, 0, shown.width() - left, shown.height());
    }
    QList<Ranges> Week() const {
        QList<Ranges> out;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            out.append(week.ranges(static_cast<Qt::DayOfWeek>(d)));
        return out;
    }

    QUndoStack stack;
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
};

const Ranges kOneToTwo{{QTime(1, 0), QTime(2, 0)}};

TEST_F(WeekUndo, ADragOverFiveDaysIsOneStepThatPutsEveryDayAndTheScreenBack) {
    ASSERT_TRUE(week.setRanges(Qt::Tuesday, kOneToTwo));
    ASSERT_TRUE(week.setRanges(Qt::Saturday, kOneToTwo));
    const QList<Ranges> before = Week();
    const QImage shownBefore = Bands();
    EXPECT_EQ(stack.count(), 0) << "a call is no step to undo";

    window.Drag(window.At(0, Mid(36)), window.At(4, Mid(43)));
    const QList<Ranges> after = Week();
    const QImage shownAfter = Bands();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0),
              "Select 09:00-11:00 on Monday, Tuesday, Wednesday, Thursday and Friday");

    QSignalSpy schedule(&week, &DayruleWeekWidget::scheduleChanged);
    QSignalSpy days(&week, &DayruleWeekWidget::rangesChanged);
    stack.undo();
    EXPECT_EQ(Week(), before);
    EXPECT_EQ(Bands(), shownBefore);
    EXPECT_EQ(schedule.count(), 1);
    EXPECT_EQ(days.count(), 5);
    stack.redo();
    EXPECT_EQ(Week(), after);
    EXPECT_EQ(Bands(), shownAfter);
}

TEST_F(WeekUndo, CtrlZAndCtrlShiftZUndoAndRedoOnTheFocusedWidget) {
    window.Drag(window.At(1, Mid(4)), window.At(2, Mid(7)));
    const QList<Ranges> after = Week();
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Week(), (QList<Ranges>{{}, {}, {}, {}, {}, {}, {}}));
    window.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Week(), after);
}

// One step each, named by what it did.
TEST_F(WeekUndo, EveryChangeOfTheUserIsOneStep) {
    ASSERT_TRUE(week.setRanges(Qt::Monday, kOneToTwo));
    window.Key(Qt::Key_C, Qt::ControlModifier);
    window.Key(Qt::Key_Down);
    window.Key(Qt::Key_V, Qt::ControlModifier);
    window.Key(Qt::Key_Delete, Qt::ShiftModifier);
    window.Key(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    for (int i = 0; i < 8; ++i) window.Key(Qt::Key_Right);
    window.Key(Qt::Key_Return, Qt::ControlModifier);
    window.Key(Qt::Key_Delete);
    const QStringList expected{"Paste onto Tuesday", "Clear Tuesday", "Clear every day",
                               "Add 02:00-02:15 to Tuesday", "Remove 02:00-02:15 from Tuesday"};
    ASSERT_EQ(stack.count(), expected.size());
    for (int i = 0; i < stack.count(); ++i) EXPECT_EQ(stack.text(i), expected.at(i));
    // Back to the start, one step at a time.
    while (stack.canUndo()) stack.undo();
    EXPECT_EQ(Week(), (QList<Ranges>{kOneToTwo, {}, {}, {}, {}, {}, {}}));
}

TEST_F(WeekUndo, CallsPushOnlyWhenAskedTo) {
    (void)week.copyDay(Qt::Monday, {Qt::Tuesday});
    ASSERT_TRUE(week.setRanges(Qt::Monday, kOneToTwo));
    week.clearAll();
    EXPECT_EQ(stack.count(), 0);
    week.setUndoableCalls(true);
    ASSERT_TRUE(week.setRanges(Qt::Monday, kOneToTwo));
    ASSERT_TRUE(week.copyDay(Qt::Monday, {Qt::Tuesday, Qt::Friday}));
    week.clearDay(Qt::Monday);
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.text(1), "Copy Monday to Tuesday and Friday");
    stack.undo();
    stack.undo();
    EXPECT_EQ(Week(), (QList<Ranges>{kOneToTwo, {}, {}, {}, {}, {}, {}}));
}

// A drag in progress when the user undoes (a shortcut of the window's) was made on the ranges
// being replaced: it goes, and nothing of it is stored at the release.
TEST_F(WeekUndo, AnUndoDuringADragCancelsTheDrag) {
    window.Drag(window.At(0, Mid(4)), window.At(0, Mid(7)));
    window.Press(window.At(1, Mid(20)));
    window.Move(window.At(3, Mid(30)));
    stack.undo();
    window.Release(window.At(3, Mid(30)));
    EXPECT_EQ(Week(), (QList<Ranges>{{}, {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(stack.count(), 1);
}

TEST(WeekUndoWithoutAStack, KeepsNothingAndLeavesTheKeysToTheWindow) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    window.Drag(window.At(0, Mid(4)), window.At(0, Mid(7)));
    const auto monday = week.ranges(Qt::Monday);
    QKeyEvent undo(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(&week, &undo);
    EXPECT_FALSE(undo.isAccepted()) << "Ctrl+Z goes on to the window's shortcut";
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(week.ranges(Qt::Monday), monday);
}

} // namespace
