// The widget in a right-to-left layout: its time axis mirrors as a horizontal QSlider's does,
// following layoutDirection(), and invertedAppearance turns it round, also back to left to
// right. The mouse and the keys store the time the user points at and sees.

#include "KeyInput.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;

// Whether the window shows the ruler mirrored: in the tick band's lowest rows the first hour's
// line stands at column 770 (over the frame's right edge) rather than at column 2. The lines are
// drawn red, so the frame's black tells the two apart.
bool ShowsMirrored(const RulerWindow& window) {
    window.Ruler().setLineColor(Qt::red);
    const QImage shown = window.Shown();
    const QRgb line = 0xFF0000;
    const bool right = (shown.pixel(window.At(770, 36)) & 0xFFFFFF) == line;
    const bool left = (shown.pixel(window.At(2, 36)) & 0xFFFFFF) == line;
    EXPECT_NE(right, left) << "one of the ruler's ends shows its first hour";
    return right;
}

TEST(WidgetRightToLeft, FollowsTheLayoutDirection) {
    RulerWindow window(772);
    EXPECT_FALSE(ShowsMirrored(window));
    window.Window().setLayoutDirection(Qt::RightToLeft);
    Pump();
    EXPECT_TRUE(ShowsMirrored(window));
    EXPECT_EQ(window.Ruler().sizeHint(), QSize(388, 58)) << "the same size either way";
    window.Window().setLayoutDirection(Qt::LeftToRight);
    Pump();
    EXPECT_FALSE(ShowsMirrored(window));
}

TEST(WidgetRightToLeft, AWidgetOfARightToLeftApplicationStartsMirrored) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        RulerWindow window(772);
        EXPECT_TRUE(ShowsMirrored(window));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Qt's own way keeps one widget left to right in a right-to-left window; invertedAppearance
// does it too, as a QSlider's, and in a left-to-right window it mirrors the axis.
TEST(WidgetRightToLeft, InvertedAppearanceTurnsItRound) {
    RulerWindow window(772);
    DayruleWidget& w = window.Ruler();
    QSignalSpy spy(&w, &DayruleWidget::invertedAppearanceChanged);
    w.setInvertedAppearance(true);
    EXPECT_TRUE(w.invertedAppearance());
    EXPECT_TRUE(ShowsMirrored(window));
    window.Window().setLayoutDirection(Qt::RightToLeft);
    Pump();
    EXPECT_FALSE(ShowsMirrored(window)) << "inverted in a right-to-left window";
    w.setInvertedAppearance(true);
    EXPECT_EQ(spy.count(), 1);
    w.setInvertedAppearance(false);
    EXPECT_FALSE(w.invertedAppearance());
    EXPECT_TRUE(ShowsMirrored(window));
    w.setLayoutDirection(Qt::LeftToRight);
    Pump();
    EXPECT_FALSE(ShowsMirrored(window)) << "the widget's own direction";
    EXPECT_EQ(spy.count(), 2);
}

// A drag from column 672 to 572 points at the times a drag from 100 to 200 points at left to
// right: 01:30 to 03:15.
TEST(WidgetRightToLeft, TheMouseStoresTheTimePointedAt) {
    RulerWindow window(772);
    window.Window().setLayoutDirection(Qt::RightToLeft);
    Pump();
    DayruleWidget& w = window.Ruler();
    QSignalSpy selected(&w, &DayruleWidget::rangeSelected);
    window.Drag(QPoint(672, 45), QPoint(572, 45));
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
    EXPECT_EQ(selected.count(), 1);
    // The block shows where the drag went: quarter 6 (axis 98..113) at columns 659 to 674.
    const QImage shown = window.Shown();
    EXPECT_EQ(shown.pixel(window.At(665, 45)) & 0xFFFFFF, w.selectedColor().rgb() & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(window.At(110, 45)) & 0xFFFFFF, w.color().rgb() & 0xFFFFFF);
}

// The caret starts at the first step, at the right; Left moves it on to 00:15, as the user sees
// it move; Shift+Left extends on to 00:30, and Enter stores the two steps.
TEST(WidgetRightToLeft, LeftMovesOnInTime) {
    RulerWindow window(772);
    window.Window().setLayoutDirection(Qt::RightToLeft);
    Activate(window.Window());
    DayruleWidget& w = window.Ruler();
    w.setFocus();
    Pump();
    Type(window.Window(), Qt::Key_Left);
    Type(window.Window(), Qt::Key_Left, Qt::ShiftModifier);
    Type(window.Window(), Qt::Key_Return);
    Pump();
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(0, 15), QTime(0, 45)}}));
    Type(window.Window(), Qt::Key_Right);
    Type(window.Window(), Qt::Key_Delete);
    Pump();
    EXPECT_TRUE(w.ranges().isEmpty()) << "Right went back into the range, Delete removed it";
}

} // namespace
