// A finger on the widget, through QTest::touchEvent: a drag selects as the mouse's does, a tap
// commits nothing, and where editRanges is on a drag edits a block and a long press removes it.
//
// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter from column 2,
// the selection band from row 39. 01:00 to 02:00 covers columns 66 to 130; its right edge takes
// the columns 127 to 133, its inside the columns between. Every touch here is on row 45.

#include "WidgetTesting.h"
#include "support/CaseName.h"
#include "widget/WidgetPrivate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolTip>
#include <QTouchEvent>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using vcl::testing::Pump;
using vcl::testing::RulerWindow;

QPointingDevice* TouchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

// The system's press-and-hold time, short for the tests and given back after.
constexpr int kHoldMs = 60;
// And the distance a finger moves before its press is a drag.
constexpr int kDragDistance = 10;

// The short press-and-hold time while it lives.
class ShortHold {
public:
    ShortHold() : FOld(QGuiApplication::styleHints()->mousePressAndHoldInterval()) {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHoldMs);
    }
    ~ShortHold() { QGuiApplication::styleHints()->setMousePressAndHoldInterval(FOld); }
    ShortHold(const ShortHold&) = delete;
    ShortHold& operator=(const ShortHold&) = delete;

private:
    int FOld;
};

struct Step {
    // Roll: the finger lifts where it is and the next finger (Finger + 1) goes down at X, in one
    // event.
    enum Kind { Press, Move, Release, Hold, Cancel, Roll } What;
    int X = 0;
    int Finger = 0;
};

using vcl::testing::PrintTo;

struct TouchCase {
    std::string Name;
    bool EditRanges;
    QList<DayruleRange> Before;
    std::vector<Step> Steps;
    QList<DayruleRange> After;
    int Changes;    // rangesChanged
    int Selections; // rangeSelected
};

class WidgetTouch : public ::testing::TestWithParam<TouchCase> {
protected:
    void SetUp() override {
        FHold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
        FDistance = QGuiApplication::styleHints()->startDragDistance();
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHoldMs);
        QGuiApplication::styleHints()->setStartDragDistance(kDragDistance);
    }
    void TearDown() override {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(FHold);
        QGuiApplication::styleHints()->setStartDragDistance(FDistance);
    }
    // One step; the other fingers on the screen stay where they are, as a touch screen reports
    // them.
    void Run(const Step& s) {
        const QPoint at(s.X, 45);
        if (s.What == Step::Press || s.What == Step::Move || s.What == Step::Release) {
            QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(&ruler, TouchScreen());
            for (const auto& [finger, where] : FDown)
                if (finger != s.Finger) touch.stationary(finger);
            if (s.What == Step::Press) touch.press(s.Finger, at);
            if (s.What == Step::Move) touch.move(s.Finger, at);
            if (s.What == Step::Release) touch.release(s.Finger, at);
            if (s.What == Step::Release)
                FDown.erase(s.Finger);
            else
                FDown[s.Finger] = at;
        } else if (s.What == Step::Roll) {
            QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(&ruler, TouchScreen());
            touch.release(s.Finger, FDown[s.Finger]);
            touch.press(s.Finger + 1, at);
            FDown.erase(s.Finger);
            FDown[s.Finger + 1] = at;
        } else if (s.What == Step::Hold) {
            // Past the press-and-hold time, with the event loop running.
            QTest::qWait(3 * kHoldMs);
        } else {
            QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
            QApplication::sendEvent(&ruler, &cancel);
            FDown.clear();
        }
        Pump();
    }

    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();

private:
    int FHold = 0;
    int FDistance = 0;
    std::map<int, QPoint> FDown;
};

TEST_P(WidgetTouch, DrivesTheRulersOwnGestures) {
    const TouchCase& c = GetParam();
    ruler.setEditRanges(c.EditRanges);
    ASSERT_TRUE(ruler.setRanges(c.Before));
    QSignalSpy changed(&ruler, &DayruleWidget::rangesChanged);
    QSignalSpy selected(&ruler, &DayruleWidget::rangeSelected);
    const QImage before = window.Shown();
    for (const Step& s : c.Steps) Run(s);
    EXPECT_EQ(ruler.ranges(), c.After);
    EXPECT_EQ(changed.count(), c.Changes);
    EXPECT_EQ(selected.count(), c.Selections);
    // Nothing stored, nothing left on the screen: no band, no block.
    if (c.Changes == 0 && c.Selections == 0) {
        EXPECT_EQ(window.Shown(), before);
    }
    // And what the gestures drew is on the screen: nothing waits to be presented.
    EXPECT_EQ(DayruleWidgetPrivate::Of(ruler).Ruler().Surface().DirtyArea(), vcl::TRect{});
}

using S = Step;
const QList<DayruleRange> kNone;
const QList<DayruleRange> kOneToTwo{{QTime(1, 0), QTime(2, 0)}};

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetTouch,
    ::testing::Values(
        // As a mouse drag from 100 to 200 stores: 01:30 to 03:15.
        TouchCase{"a finger drag selects",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Move, 150}, {S::Move, 200}, {S::Release, 200}},
                  {{QTime(1, 30), QTime(3, 15)}},
                  1,
                  1},
        TouchCase{"a drag leftwards selects",
                  false,
                  kNone,
                  {{S::Press, 200}, {S::Move, 100}, {S::Release, 100}},
                  {{QTime(1, 30), QTime(3, 15)}},
                  1,
                  1},
        TouchCase{"a tap commits nothing",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Release, 100}},
                  kNone,
                  0,
                  0},
        TouchCase{"a tap that wobbles commits nothing",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Move, 103}, {S::Move, 98}, {S::Release, 99}},
                  kNone,
                  0,
                  0},
        TouchCase{"a tap leaves the ranges as they are",
                  false,
                  kOneToTwo,
                  {{S::Press, 300}, {S::Release, 300}},
                  kOneToTwo,
                  0,
                  0},
        TouchCase{"a long press on the empty band does nothing",
                  true,
                  kOneToTwo,
                  {{S::Press, 300}, {S::Hold}, {S::Release, 300}},
                  kOneToTwo,
                  0,
                  0},
        TouchCase{"a long press on the empty band may still drag",
                  true,
                  kOneToTwo,
                  {{S::Press, 300}, {S::Hold}, {S::Move, 350}, {S::Release, 350}},
                  {{QTime(4, 30), QTime(5, 30)}},
                  1,
                  1},
        TouchCase{"a drag from a block's edge resizes it",
                  true,
                  kOneToTwo,
                  {{S::Press, 130}, {S::Move, 150}, {S::Move, 162}, {S::Release, 162}},
                  {{QTime(1, 0), QTime(2, 30)}},
                  1,
                  0},
        TouchCase{"a drag from inside a block moves it",
                  true,
                  kOneToTwo,
                  {{S::Press, 98}, {S::Move, 130}, {S::Move, 162}, {S::Release, 162}},
                  {{QTime(2, 0), QTime(3, 0)}},
                  1,
                  0},
        TouchCase{"a tap on a block changes nothing",
                  true,
                  kOneToTwo,
                  {{S::Press, 98}, {S::Release, 98}},
                  kOneToTwo,
                  0,
                  0},
        TouchCase{"a long press on a block removes it",
                  true,
                  kOneToTwo,
                  {{S::Press, 98}, {S::Hold}, {S::Release, 98}},
                  kNone,
                  1,
                  0},
        TouchCase{"after the removal the finger does nothing more",
                  true,
                  kOneToTwo,
                  {{S::Press, 98}, {S::Hold}, {S::Move, 300}, {S::Release, 300}},
                  kNone,
                  1,
                  0},
        TouchCase{"a long press on a block removes nothing where editing is off",
                  false,
                  kOneToTwo,
                  {{S::Press, 98}, {S::Hold}, {S::Release, 98}},
                  kOneToTwo,
                  0,
                  0},
        TouchCase{"a second finger is ignored",
                  false,
                  kNone,
                  {{S::Press, 100},
                   {S::Press, 400, 1},
                   {S::Move, 500, 1},
                   {S::Move, 200},
                   {S::Release, 500, 1},
                   {S::Release, 200}},
                  {{QTime(1, 30), QTime(3, 15)}},
                  1,
                  1},
        // A finger whose release was lost on the way: the next touch starts a press of its own.
        TouchCase{
            "a new touch after a lost release drags from its own start",
            false,
            kNone,
            {{S::Press, 300}, {S::Press, 100}, {S::Move, 150}, {S::Move, 200}, {S::Release, 200}},
            {{QTime(1, 30), QTime(3, 15)}},
            1,
            1},
        // The drag distance is 10 pixels here: a move of exactly that far is a drag, within the
        // quarter of the press (columns 98 to 113) one quarter, as a click stores.
        TouchCase{"a move of the drag distance is a drag",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Move, 110}, {S::Release, 110}},
                  {{QTime(1, 30), QTime(1, 45)}},
                  1,
                  1},
        // As the first finger lifts (a tap) the next goes down: its drag is the one that counts.
        TouchCase{"a finger that goes down as the other lifts drags",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Roll, 300}, {S::Move, 350, 1}, {S::Release, 350, 1}},
                  {{QTime(4, 30), QTime(5, 30)}},
                  1,
                  1},
        TouchCase{"a cancelled touch stores nothing",
                  false,
                  kNone,
                  {{S::Press, 100}, {S::Move, 200}, {S::Cancel}},
                  kNone,
                  0,
                  0}),
    vcl::testing::CaseName());

// A long press that removes the block under a resting mouse pointer gives the pointer the shape
// of the empty band there.
TEST(WidgetTouchShape, ARemovalUnderTheMousePointerChangesItsShape) {
    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.setRanges(kOneToTwo));
    QTest::mouseMove(&ruler, {98, 45});
    ASSERT_TRUE(ruler.testAttribute(Qt::WA_SetCursor));
    ASSERT_NE(ruler.cursor().shape(), Qt::IBeamCursor) << "over the block";
    {
        const ShortHold hold;
        QTest::touchEvent(&ruler, TouchScreen()).press(0, QPoint(98, 45));
        QTest::qWait(3 * kHoldMs);
        QTest::touchEvent(&ruler, TouchScreen()).release(0, QPoint(98, 45));
        Pump();
    }
    ASSERT_EQ(ruler.ranges(), kNone);
    EXPECT_EQ(ruler.cursor().shape(), Qt::IBeamCursor);
}

// A drag's tip says what a release would store: a cancelled touch stores nothing, and its tip goes.
TEST(WidgetTouchTip, ACancelledDragTakesItsTipAway) {
    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    QToolTip::hideText();
    QTest::touchEvent(&ruler, TouchScreen()).press(0, QPoint(100, 45));
    QTest::touchEvent(&ruler, TouchScreen()).move(0, QPoint(200, 45));
    Pump();
    ASSERT_TRUE(QToolTip::isVisible()) << "the drag's tip";
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QApplication::sendEvent(&ruler, &cancel);
    // Qt takes a tip away after a short delay.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(ruler.ranges(), kNone);
}

// A read-only widget takes a finger as it takes the mouse: nothing the finger does changes the
// ranges.
TEST(WidgetTouchReadOnly, AFingerChangesNothing) {
    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.setRanges(kOneToTwo));
    ruler.setReadOnly(true);
    QSignalSpy changed(&ruler, &DayruleWidget::rangesChanged);
    const ShortHold hold;
    QTest::touchEvent(&ruler, TouchScreen()).press(0, QPoint(300, 45));
    QTest::touchEvent(&ruler, TouchScreen()).move(0, QPoint(350, 45));
    QTest::touchEvent(&ruler, TouchScreen()).release(0, QPoint(350, 45));
    QTest::touchEvent(&ruler, TouchScreen()).press(0, QPoint(98, 45));
    QTest::qWait(3 * kHoldMs);
    QTest::touchEvent(&ruler, TouchScreen()).release(0, QPoint(98, 45));
    Pump();
    EXPECT_EQ(ruler.ranges(), kOneToTwo);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
