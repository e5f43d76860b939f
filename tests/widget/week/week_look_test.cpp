// The week's size, worked out by hand, its narrowest width, right to left, and the palette it is
// given. The rulers in their classic font ask for 388 x 58 (12 slots of 32 pixels and the ends),
// and for 4 + 4 x 12 = 52 at the narrowest; the week adds the names' column across, and stacks
// 20 rows of the axis, 17 a day and 2 of the frame's bottom edges.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::BandRow;
using vcl::testing::NameColumn;
using vcl::testing::Pump;
using vcl::testing::WeekWindow;
using Ranges = QList<DayruleRange>;

TEST(WeekSize, HintsWorkedOutByHand) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    const int names = NameColumn(week);
    EXPECT_EQ(week.sizeHint(), QSize(names + 388, 20 + 7 * 17 + 2));
    EXPECT_EQ(week.minimumSizeHint(), QSize(names + 52, 141));
    week.setDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday});
    EXPECT_EQ(week.sizeHint(), QSize(names + 388, 20 + 5 * 17 + 2));
    week.setTimeSlots(24);
    EXPECT_EQ(week.minimumSizeHint(), QSize(names + 100, 107));
}

// At the narrowest grid, one pixel a quarter... and at two: a drag still stores what it points at.
TEST(WeekSize, ShrinksToItsMinimumAndStillTakesADrag) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    window.Resize(NameColumn(week) + 52);
    EXPECT_EQ(week.width(), NameColumn(week) + 52);
    window.Resize(NameColumn(week) + 100);
    // 2 pixels a quarter: quarter q's middle at column 3 + 2 q.
    window.Drag(window.At(0, 3 + 2 * 36), window.At(1, 3 + 2 * 43));
    const Ranges nineToEleven{{QTime(9, 0), QTime(11, 0)}};
    EXPECT_EQ(week.ranges(Qt::Monday), nineToEleven);
    EXPECT_EQ(week.ranges(Qt::Tuesday), nineToEleven);
}

// Right to left the names stand at the row's start, on the right, and the time axis mirrors as
// the day widget's does: quarter 36's middle, axis column 586, shows at column 772 - 586 = 186,
// and Monday's 09:00 to 11:00 covers columns 67 to 194 (quarter 40's middle, axis column 650,
// at column 122).
class WeekRightToLeft : public ::testing::Test {
protected:
    WeekRightToLeft() {
        window.Window().setLayoutDirection(Qt::RightToLeft);
        Pump();
    }
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
};

// A week made in a right-to-left application is mirrored from the start, as the day widget is.
TEST(WeekRightToLeftApplication, StartsMirrored) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        WeekWindow window;
        window.Drag({186, BandRow(0)}, {772 - 698, BandRow(0)});
        EXPECT_EQ(window.Week().ranges(Qt::Monday), (Ranges{{QTime(9, 0), QTime(11, 0)}}));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(WeekRightToLeft, TheMouseStoresTheTimePointedAt) {
    window.Drag({186, BandRow(0)}, {772 - 698, BandRow(2)});
    const Ranges nineToEleven{{QTime(9, 0), QTime(11, 0)}};
    EXPECT_EQ(week.ranges(Qt::Monday), nineToEleven);
    EXPECT_EQ(week.ranges(Qt::Wednesday), nineToEleven);
    const QImage shown = window.Shown();
    const QRgb block = week.selectedColor().rgb(), face = week.color().rgb();
    EXPECT_EQ(shown.pixel(122, BandRow(1)), block);
    EXPECT_EQ(shown.pixel(60, BandRow(1)), face);
    EXPECT_EQ(shown.pixel(200, BandRow(1)), face);
    EXPECT_EQ(shown.pixel(586, BandRow(1)), face) << "where left to right would put it";
}

TEST_F(WeekRightToLeft, TheDayNamesStandOnTheRight) {
    QSignalSpy current(&week, &DayruleWeekWidget::currentDayChanged);
    window.Press({772 + 4, BandRow(4)});
    window.Release({772 + 4, BandRow(4)});
    EXPECT_EQ(week.currentDay(), Qt::Friday);
    EXPECT_TRUE(week.schedule().isEmpty()) << "a click on a name stores nothing";
    // Left of the rulers there is no name: a press at column 1 is the ruler's frame.
    window.Press({1, BandRow(2)});
    window.Release({1, BandRow(2)});
    EXPECT_EQ(week.currentDay(), Qt::Wednesday);
    EXPECT_EQ(week.ranges(Qt::Wednesday), Ranges{});
}

TEST_F(WeekRightToLeft, InvertedAppearanceKeepsTheAxisLeftToRight) {
    week.setInvertedAppearance(true);
    // The names still stand on the right, the row's start in the layout's direction: the rulers
    // from column 0.
    window.Drag({10 + 16 * 36, BandRow(0)}, {10 + 16 * 43, BandRow(0)});
    EXPECT_EQ(week.ranges(Qt::Monday), (Ranges{{QTime(9, 0), QTime(11, 0)}}));
}

// Every row takes the widget's palette, as the day widget does, and the names its window text.
TEST(WeekPalette, EveryRowShowsThePaletteAndAColourSetOnTheWidget) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QPalette dark = week.palette();
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    QSignalSpy face(&week, &DayruleWeekWidget::colorChanged);
    week.setPalette(dark);
    EXPECT_EQ(face.count(), 1);
    EXPECT_EQ(week.color(), QColor(0x31, 0x36, 0x3b));
    EXPECT_EQ(week.lineSelectColor(), QColor(0x90, 0x93, 0x96)) << "halfway, rounded up";
    ASSERT_TRUE(week.setRanges(Qt::Sunday, {{QTime(1, 0), QTime(2, 0)}}));
    QImage shown = window.Shown();
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(shown.pixel(window.At(row, 10 + 16 * 20)) & 0xFFFFFF, 0x31363bu) << row;
    EXPECT_EQ(shown.pixel(window.At(6, 10 + 16 * 5)) & 0xFFFFFF, 0x3daee9u);
    week.setColor(Qt::green);
    shown = window.Shown();
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(shown.pixel(window.At(row, 10 + 16 * 20)) & 0xFFFFFF, 0x00ff00u) << row;
}

TEST(WeekPalette, DisabledShowsTheDisabledGroupAndTakesNoDrag) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QPalette p = week.palette();
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x80, 0x80, 0x10));
    week.setPalette(p);
    week.setEnabled(false);
    EXPECT_EQ(week.color(), QColor(0x80, 0x80, 0x10));
    EXPECT_EQ(window.Shown().pixel(window.At(3, 100)) & 0xFFFFFF, 0x808010u);
    window.Drag(window.At(0, 100), window.At(2, 200));
    EXPECT_TRUE(week.schedule().isEmpty());
}

TEST(WeekFont, TheFontSetOnTheWidgetSizesTheRows) {
    WeekWindow window;
    DayruleWeekWidget& week = window.Week();
    QSignalSpy font(&week, &DayruleWeekWidget::fontChanged);
    const QSize before = week.sizeHint();
    QFont big = week.font();
    big.setPixelSize(20);
    week.setFont(big);
    EXPECT_EQ(font.count(), 1);
    EXPECT_GT(week.sizeHint().height(), before.height());
    EXPECT_GT(week.sizeHint().width(), before.width());
}

} // namespace
