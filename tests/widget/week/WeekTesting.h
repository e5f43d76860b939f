#pragma once
// The week widget's tests share a window that holds one DayruleWeekWidget at the window's width,
// in the rulers' classic font, and a picture of what it shows. Input goes to the widget itself,
// as a Qt developer sends QTest's events to any leaf widget.
//
// The classic font gives rulers of 58 rows: a band of 19 rows (58 / 3), so the hour axis is the
// ruler's rows 19 to 38 (20 rows at the top of the widget) and each day's row the ruler's rows 39
// to 55 (17 rows: the separator and the band), the last row with the two frame rows below it.
// Row r's band starts at widget row 20 + 17 r; its middle is row 29 + 17 r.
//
// Across, the day names' column comes first (docs/week.md: the widest short day name, in bold,
// with 6 pixels at both ends), and a window of that width plus a ruler's width leaves no spare
// columns: the rulers start right after the names.

#include "../WidgetTesting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <dayrule/DayruleWeekWidget.h>
#include <gtest/gtest.h>

// A range as failures print it: "09:00-10:30 kind 1".
inline void PrintTo(const DayruleRange& r, std::ostream* os) {
    *os << r.toString().toStdString() << " kind " << r.kind;
}

namespace vcl::testing {

constexpr int kAxisRows = 20;
constexpr int kRowHeight = 17;
// The middle of row r's band, in widget rows.
constexpr int BandRow(int row) {
    return kAxisRows + kRowHeight * row + 9;
}

inline void UseClassicFont(QWidget& widget) {
    QFont classic("MS Sans Serif");
    classic.setPixelSize(11);
    widget.setFont(classic);
}

// The names' column worked out as docs/week.md says, from the font's own advances.
inline int NameColumn(const DayruleWeekWidget& week) {
    QFont bold = week.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const Qt::DayOfWeek day : week.days())
        widest = std::max(widest, metrics.horizontalAdvance(
                                      week.locale().standaloneDayName(day, QLocale::ShortFormat)));
    return widest + 12;
}

class WeekWindow {
public:
    // A window whose rulers are `rulerWidth` wide (772: 12 slots of 64 pixels, 16 a quarter),
    // right after the names.
    explicit WeekWindow(int rulerWidth = 772) : FWindow(new QWidget), FWeek(new DayruleWeekWidget) {
        QPalette p = FWindow->palette();
        p.setColor(QPalette::Window, QColor(kParentColor));
        FWindow->setPalette(p);
        FWindow->setAutoFillBackground(true);
        UseClassicFont(*FWeek);
        // Monday first, and the day names and their lists in English ("Tuesday and Friday").
        FWeek->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto* layout = new QVBoxLayout(FWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FWeek);
        layout->addStretch();
        FWindow->resize(NameColumn(*FWeek) + rulerWidth, 200);
        FWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow));
        Pump();
    }
    ~WeekWindow() { delete FWindow.data(); }
    WeekWindow(const WeekWindow&) = delete;
    WeekWindow& operator=(const WeekWindow&) = delete;

    DayruleWeekWidget& Week() const { return *FWeek; }
    // The widget's point over column x of row r's ruler, in the middle of its band.
    QPoint At(int row, int x) const { return {NameColumn(*FWeek) + x, BandRow(row)}; }
    QWidget& Window() const { return *FWindow; }
    void Resize(int width) {
        Pump();
        FWindow->resize(width, 200);
        Pump();
    }
    // What the widget shows now, in its own coordinates.
    QImage Shown() const {
        Pump();
        return FWeek->grab().toImage();
    }

    // The mouse, sent to the widget itself.
    void Press(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(FWeek, button, mods, at);
    }
    void Move(QPoint to, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent move(QEvent::MouseMove, to, FWeek->mapToGlobal(to), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(FWeek, &move);
    }
    void Release(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(FWeek, button, mods, at);
        Pump();
    }
    // Press at `from`, move in a few steps to `to`, release there.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(from, mods);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) Move(from + (to - from) * i / kSteps);
        Release(to, mods);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(FWeek, key, mods);
        Pump();
    }

private:
    QPointer<QWidget> FWindow;
    DayruleWeekWidget* FWeek;
};

} // namespace vcl::testing
