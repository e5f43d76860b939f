// The API as a Qt developer expects it: a QDate date with the text kept as dateText, a writable
// ranges property, Error as a Q_ENUM, messages that count ranges as people do, readOnly, and an
// AM/PM switch that keeps the hours in view.

#include "KeyInput.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QAction>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;

QRgb Rgb(const QColor& c) {
    return c.rgb() & 0xFFFFFF;
}

// The tests run in the C locale: short dates are m/d/yy.
TEST(WidgetDate, IsAQDateShownInTheShortDateFormat) {
    DayruleWidget w;
    EXPECT_EQ(w.date(), QDate::currentDate());
    QSignalSpy dates(&w, &DayruleWidget::dateChanged);
    QSignalSpy texts(&w, &DayruleWidget::dateTextChanged);
    w.setDate(QDate(2025, 1, 31));
    EXPECT_EQ(w.date(), QDate(2025, 1, 31)) << "a two-digit year in the text changes nothing";
    EXPECT_EQ(w.dateText(), "1/31/25");
    EXPECT_EQ(dates.count(), 1);
    EXPECT_EQ(texts.count(), 1);
    // 1925 writes the same text: only the date changed.
    w.setDate(QDate(1925, 1, 31));
    EXPECT_EQ(dates.count(), 2);
    EXPECT_EQ(texts.count(), 1);
    w.setDate(QDate(1925, 1, 31));
    EXPECT_EQ(dates.count(), 2);

    w.setDate(QDate());
    EXPECT_FALSE(w.date().isValid());
    EXPECT_EQ(w.dateText(), "");
    EXPECT_EQ(texts.count(), 2);
    // A year the short date cannot hold is no date either.
    w.setDate(QDate(2025, 1, 31));
    w.setDate(QDate(-44, 3, 15));
    EXPECT_FALSE(w.date().isValid());
    EXPECT_EQ(w.dateText(), "");
}

TEST(WidgetDate, TheTextFormReadsAsTheRulerReadsIt) {
    const struct {
        const char* Text;
        const char* Shown;
        QDate Date;
    } cases[] = {
        {"6/27/96", "6/27/96", QDate(1996, 6, 27)},
        {"12/31/2025", "12/31/2025", QDate(2025, 12, 31)},
        // Two-digit years are 19xx, as the ruler reads them.
        {"1/31/25", "1/31/25", QDate(1925, 1, 31)},
        {"2025-01-31", "0/0/0", QDate()},
        {"soon", "0/0/0", QDate()},
        {"", "0/0/0", QDate()},
    };
    for (const auto& c : cases) {
        DayruleWidget w;
        w.setDateText(c.Text);
        EXPECT_EQ(w.dateText(), c.Shown) << c.Text;
        EXPECT_EQ(w.date(), c.Date) << c.Text;
    }
}

// The caption is drawn in pure green, so its pixels can be counted in the date band (rows 2 to
// 17 of the classic ruler).
TEST(WidgetDate, AnInvalidDateShowsNoCaption) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    w.setDateTextColor(Qt::green);
    auto captionPixels = [&] {
        const QImage shown = window.Shown();
        int n = 0;
        for (int y = 2; y < 18; ++y)
            for (int x = 3; x < 771; ++x)
                n += (shown.pixel(window.At(x, y)) & 0xFFFFFF) == 0x00FF00;
        return n;
    };
    w.setDate(QDate(2025, 1, 31));
    EXPECT_GT(captionPixels(), 10);
    w.setDate(QDate());
    EXPECT_EQ(captionPixels(), 0);
    w.setDateText("6/27/96");
    EXPECT_GT(captionPixels(), 10);
}

TEST(WidgetRangesProperty, IsWritable) {
    DayruleWidget w;
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    const QList<DayruleRange> two{{QTime(8, 0), QTime(9, 0)}, {QTime(10, 0), QTime(11, 30)}};
    ASSERT_TRUE(w.setProperty("ranges", QVariant::fromValue(two)));
    EXPECT_EQ(w.ranges(), two);
    EXPECT_EQ(w.property("ranges").value<QList<DayruleRange>>(), two);
    EXPECT_EQ(changed.count(), 1);
    // A list the widget refuses stores nothing, and says why on the warning channel.
    QTest::ignoreMessage(QtWarningMsg, "DayruleWidget: the ranges were not set: range 2: start "
                                       "and end fall on the same quarter");
    w.setProperty("ranges", QVariant::fromValue(QList<DayruleRange>{{QTime(12, 0), QTime(13, 0)},
                                                                    {QTime(14, 0), QTime(14, 0)}}));
    EXPECT_EQ(w.ranges(), two);
    EXPECT_EQ(changed.count(), 1);
}

TEST(WidgetResult, ErrorIsAQEnum) {
    const QMetaEnum errors = QMetaEnum::fromType<DayruleResult::Error>();
    ASSERT_TRUE(errors.isValid());
    EXPECT_STREQ(errors.scope(), "DayruleResult");
    EXPECT_STREQ(errors.valueToKey(DayruleResult::EmptyRange), "EmptyRange");
    EXPECT_EQ(errors.keyToValue("UnequalLists"), DayruleResult::UnequalLists);
    EXPECT_EQ(errors.keyToValue("TooManyKinds"), DayruleResult::TooManyKinds);
    EXPECT_EQ(QVariant::fromValue(DayruleResult::AfterLastQuarter).toString(), "AfterLastQuarter");
}

// index() counts from 0, as ranges() and removeRange() do; the message counts from 1, as people
// do: the second of two ranges is "range 2".
TEST(WidgetResult, MessagesCountRangesFromOne) {
    DayruleWidget w;
    const DayruleResult second =
        w.setRanges({{QTime(8, 0), QTime(9, 0)}, {QTime(23, 50), QTime(0, 0)}});
    EXPECT_EQ(second.index(), 1);
    EXPECT_EQ(second.message(), "range 2: a time after 23:45, the ruler's last quarter");
    const DayruleResult text = w.setRangeTexts({"9:00"}, {"noon"});
    EXPECT_EQ(text.index(), 0);
    EXPECT_EQ(text.message(), "range 1: the text is no clock time");
    ASSERT_TRUE(w.addRange(QTime(8, 0), QTime(9, 0)));
    const DayruleResult added = w.addRange(QTime(10, 5), QTime(10, 10));
    EXPECT_EQ(added.index(), 1) << "the place it would have taken";
    EXPECT_EQ(added.message(), "range 2: start and end fall on the same quarter");
    EXPECT_EQ(w.removeRange(4).message(), "range 5: there is no such range");
    EXPECT_EQ(w.setRangeTexts({"9:00"}, {}).message(), "the start and end lists differ in length");
    EXPECT_EQ(DayruleResult().message(), "");
}

// Read only: a drag, a click on a block with editing on, and the keys that store or remove
// change nothing and raise nothing; Tab, the caret keys and the screen reader's view still work,
// and calls still change the ranges.
TEST(WidgetReadOnly, RefusesTheUserAndNotTheApplication) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    w.setEditRanges(true);
    ASSERT_TRUE(w.addRange(QTime(1, 0), QTime(2, 0))); // columns 66 to 129
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    QSignalSpy selected(&w, &DayruleWidget::rangeSelected);
    w.setReadOnly(true);
    const QList<DayruleRange> before = w.ranges();

    window.Drag({300, 45}, {400, 45});
    window.Drag({129, 45}, {180, 45}); // the block's right edge
    window.Drag({90, 45}, {250, 45});  // the block itself
    QTest::mouseClick(window.Window().windowHandle(), Qt::RightButton, {}, window.At(90, 45));
    Pump();
    Activate(window.Window());
    w.setFocus();
    Pump();
    ASSERT_TRUE(w.hasFocus());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace}) {
        Type(window.Window(), Qt::Key_Home);
        Type(window.Window(), Qt::Key_Right, Qt::ShiftModifier);
        Type(window.Window(), key);
        Type(window.Window(), key, Qt::ControlModifier);
    }
    Pump();
    EXPECT_EQ(w.ranges(), before);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(selected.count(), 0);

    // The caret keys move the caret onto the range, which the screen reader then hears about.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_EQ(iface->childCount(), 1);
    Type(window.Window(), Qt::Key_Home);
    for (int i = 0; i < 4; ++i) Type(window.Window(), Qt::Key_Right);
    EXPECT_EQ(iface->focusChild(), iface->child(0)) << "the caret is on 01:00";

    ASSERT_TRUE(w.addRange(QTime(5, 0), QTime(6, 0))) << "calls still work";
    EXPECT_EQ(changed.count(), 1);

    w.setReadOnly(false);
    EXPECT_FALSE(iface->state().readOnly);
    window.Drag({300, 45}, {400, 45});
    EXPECT_EQ(selected.count(), 1) << "writable again";
}

// Read only, Enter and Delete are the window's again: its shortcuts on them work.
TEST(WidgetReadOnly, LeavesTheChangingKeysToTheWindow) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    int deletes = 0;
    auto* action = new QAction(&window.Window());
    action->setShortcut(Qt::Key_Delete);
    QObject::connect(action, &QAction::triggered, [&] { ++deletes; });
    window.Window().addAction(action);
    Activate(window.Window());
    w.setFocus();
    Pump();
    Type(window.Window(), Qt::Key_Delete);
    EXPECT_EQ(deletes, 0) << "writable, the ruler takes Delete first";
    w.setReadOnly(true);
    Type(window.Window(), Qt::Key_Delete);
    EXPECT_EQ(deletes, 1);
}

TEST(WidgetReadOnly, GoingReadOnlyDuringADragStoresNothing) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    const QImage before = window.Shown();
    window.Press({100, 45});
    window.Move({300, 45});
    w.setReadOnly(true);
    window.Release({300, 45});
    EXPECT_EQ(w.rangeCount(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(window.Shown(), before) << "the band went with the drag";
}

// Twelve slots from 15:00 in 24-hour form; switched to AM/PM they still run from 3:00 PM, and a
// range from 15:00 to 16:00 stays at the ruler's left end (columns 2 to 65).
TEST(WidgetAmPm, SwitchingKeepsTheStartHour) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    w.setStartHour(15);
    ASSERT_TRUE(w.addRange(QTime(15, 0), QTime(16, 0)));
    w.setSelectedColor(Qt::green);
    QSignalSpy hours(&w, &DayruleWidget::startHourChanged);
    QSignalSpy ampm(&w, &DayruleWidget::ampmFormatChanged);
    w.setAmpmFormat(true);
    EXPECT_EQ(w.startHour(), 15);
    EXPECT_EQ(hours.count(), 0);
    EXPECT_EQ(ampm.count(), 1);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w);
    EXPECT_EQ(iface->text(QAccessible::Description), "03:00 PM to 03:00 AM, quarter hours");
    const QImage shown = window.Shown();
    EXPECT_EQ(shown.pixel(window.At(8, 45)) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(window.At(72, 45)) & 0xFFFFFF, Rgb(w.color()));
    w.setAmpmFormat(false);
    EXPECT_EQ(w.startHour(), 15);
    EXPECT_EQ(hours.count(), 0);
}

} // namespace
