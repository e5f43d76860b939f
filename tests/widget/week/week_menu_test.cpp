// The week's context menu, as a user opens it over a day (or with Shift+F10 at the caret): copy
// the day to another day or to every other day, through the clipboard, clear it or every day.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using vcl::testing::BandRow;
using vcl::testing::Pump;
using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

const Ranges kWork{{QTime(9, 0), QTime(11, 0)}};

class WeekMenu : public ::testing::Test {
protected:
    WeekMenu() { EXPECT_TRUE(week.setRanges(Qt::Tuesday, kWork)); }
    ~WeekMenu() override {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        Pump();
    }
    // The menu a right click over row r opens.
    QMenu* Open(int row) {
        const QPoint at = window.At(row, 100);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, week.mapToGlobal(at));
        QApplication::sendEvent(&week, &event);
        Pump();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* Find(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions()) {
            if (a->text().remove('&') == text) return a;
            if (a->menu())
                if (QAction* inner = Find(a->menu(), text)) return inner;
        }
        return nullptr;
    }
    void Trigger(QMenu* menu, const QString& text) {
        QAction* a = Find(menu, text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        ASSERT_TRUE(a->isEnabled()) << text.toStdString();
        a->trigger();
        menu->close();
        Pump();
    }
    QList<Ranges> Week() const {
        QList<Ranges> out;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            out.append(week.ranges(static_cast<Qt::DayOfWeek>(d)));
        return out;
    }

    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
};

TEST_F(WeekMenu, CopiesTheDayUnderThePointerToAnother) {
    QMenu* menu = Open(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(week.currentDay(), Qt::Tuesday);
    Trigger(menu, "Thursday");
    EXPECT_EQ(Week(), (QList<Ranges>{{}, kWork, {}, kWork, {}, {}, {}}));
}

TEST_F(WeekMenu, CopiesTheDayToEveryOtherDay) {
    Trigger(Open(1), "Every other day");
    EXPECT_EQ(Week(), (QList<Ranges>{kWork, kWork, kWork, kWork, kWork, kWork, kWork}));
}

TEST_F(WeekMenu, ClearsTheDayOrEveryDay) {
    ASSERT_TRUE(week.setRanges(Qt::Sunday, kWork));
    Trigger(Open(1), "Clear Tuesday");
    EXPECT_EQ(Week(), (QList<Ranges>{{}, {}, {}, {}, {}, {}, kWork}));
    Trigger(Open(0), "Clear every day");
    EXPECT_TRUE(week.schedule().isEmpty());
}

TEST_F(WeekMenu, CopyAndPasteThroughTheClipboard) {
    // What an earlier test in the same program copied is not this test's.
    QGuiApplication::clipboard()->clear();
    QMenu* menu = Open(2);
    EXPECT_FALSE(Find(menu, "Paste")->isEnabled()) << "nothing copied yet";
    menu->close();
    Trigger(Open(1), "Copy");
    Trigger(Open(5), "Paste");
    EXPECT_EQ(week.ranges(Qt::Saturday), kWork);
}

TEST_F(WeekMenu, ReadOnlyOffersTheCopyAlone) {
    week.setReadOnly(true);
    QMenu* menu = Open(1);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        EXPECT_EQ(a->isEnabled(), a->text().remove('&') == "Copy") << a->text().toStdString();
    }
}

// From the keyboard the menu is the caret's day's.
TEST_F(WeekMenu, ShiftF10OpensItForTheCaretsDay) {
    week.setFocus();
    window.Key(Qt::Key_Down);
    window.Key(Qt::Key_Down);
    window.Key(Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(Find(menu, "Clear Wednesday"), nullptr);
}

// Editing in place, a right click on a block removes it, as on one day; elsewhere the right
// button is the menu's and stores nothing.
TEST_F(WeekMenu, TheRightButtonRemovesABlockOnlyWhereItWouldOnOneDay) {
    week.setEditRanges(true);
    const QPoint block = window.At(1, 10 + 16 * 37), empty = window.At(1, 10 + 16 * 20);
    window.Press(empty, Qt::NoModifier, Qt::RightButton);
    window.Release(empty, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(week.ranges(Qt::Tuesday), kWork);
    window.Press(block, Qt::NoModifier, Qt::RightButton);
    window.Release(block, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(week.ranges(Qt::Tuesday), Ranges{});
}

} // namespace
