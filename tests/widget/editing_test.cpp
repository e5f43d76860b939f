// Editing ranges in place through the window, as Qt delivers the mouse: the cursor at a block's
// edges and over it, what an edge drag, a move and a right-button click store, and which signals
// they raise.

#include "KeyInput.h"
#include "WidgetTesting.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using vcl::testing::RulerWindow;

// The demo ruler's geometry: 16 pixels a quarter from column 2, the selection band from row 39.
// 01:00 to 02:00 covers quarters 4 to 8, columns 66 to 130; an edge takes three columns either
// side of its tick.
class WidgetEditing : public ::testing::Test {
protected:
    void SetUp() override {
        ruler.setEditRanges(true);
        ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
        changed.clear();
    }
    // The cursor the window shows over the ruler at (x, y): the shape its widget there has
    // set, or none.
    std::optional<Qt::CursorShape> CursorAt(int x, int y) {
        window.Move({x, y});
        return CursorShownAt(x, y);
    }
    // The same, with the pointer left where it is.
    std::optional<Qt::CursorShape> CursorShownAt(int x, int y) {
        const QWidget* under = window.Window().childAt(window.At(x, y));
        if (!under || !under->testAttribute(Qt::WA_SetCursor)) return std::nullopt;
        return under->cursor().shape();
    }
    void RightClick(QPoint at) {
        QTest::mouseClick(window.Window().windowHandle(), Qt::RightButton, Qt::NoModifier,
                          window.At(at.x(), at.y()));
        vcl::testing::Pump();
    }

    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    QSignalSpy changed{&ruler, &DayruleWidget::rangesChanged};
    QSignalSpy selected{&ruler, &DayruleWidget::rangeSelected};
};

TEST_F(WidgetEditing, TheCursorShowsWhatAPressDoes) {
    EXPECT_EQ(CursorAt(63, 45), Qt::SizeHorCursor) << "left of the left edge's tick";
    EXPECT_EQ(CursorAt(69, 45), Qt::SizeHorCursor);
    EXPECT_EQ(CursorAt(70, 45), Qt::OpenHandCursor) << "inside";
    EXPECT_EQ(CursorAt(133, 45), Qt::SizeHorCursor) << "right of the right edge's tick";
    EXPECT_EQ(CursorAt(134, 45), Qt::IBeamCursor) << "the empty band, where a press selects";
    EXPECT_EQ(CursorAt(98, 30), std::nullopt) << "the tick band";
    window.Press({98, 45});
    EXPECT_EQ(CursorAt(200, 45), Qt::ClosedHandCursor) << "moving, wherever the pointer is";
    window.Release({200, 45});
    EXPECT_EQ(CursorAt(200, 45), Qt::OpenHandCursor) << "over the block where it went";
    ruler.setEditRanges(false);
    EXPECT_EQ(CursorAt(130, 45), Qt::IBeamCursor) << "off, a press there selects";
}

// What a press does can change under a pointer at rest: the shape follows without a move.
TEST_F(WidgetEditing, TheCursorFollowsChangesUnderAPointerAtRest) {
    ASSERT_EQ(CursorAt(66, 45), Qt::SizeHorCursor);
    ruler.setEditRanges(false);
    EXPECT_EQ(CursorShownAt(66, 45), Qt::IBeamCursor) << "editing switched off";
    ruler.setEditRanges(true);
    EXPECT_EQ(CursorShownAt(66, 45), Qt::SizeHorCursor) << "and on again";
    ASSERT_EQ(CursorAt(98, 45), Qt::OpenHandCursor);
    ASSERT_TRUE(ruler.removeRange(0));
    EXPECT_EQ(CursorShownAt(98, 45), Qt::IBeamCursor) << "the block under it removed";
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    EXPECT_EQ(CursorShownAt(98, 45), Qt::OpenHandCursor) << "a block added under it";
}

// The press and the release change what a press does there, and the shape follows at once,
// before the pointer moves.
TEST_F(WidgetEditing, ThePressAndTheReleaseShowTheirShapeWithoutAMove) {
    ASSERT_EQ(CursorAt(200, 45), Qt::IBeamCursor);
    ASSERT_EQ(CursorAt(98, 45), Qt::OpenHandCursor);
    window.Press({98, 45});
    EXPECT_EQ(CursorShownAt(98, 45), Qt::ClosedHandCursor);
    window.Release({98, 45});
    EXPECT_EQ(CursorShownAt(98, 45), Qt::OpenHandCursor);
}

// Escape puts a moved block back: under the pointer, where the block was moved to, the band is
// empty again, and the pointer says a press there selects.
TEST_F(WidgetEditing, EscapeGivesThePointerTheShapeOfWhereItRests) {
    vcl::testing::Activate(window.Window());
    ruler.setFocus();
    window.Press({98, 45});
    window.Move({200, 45});
    ASSERT_EQ(CursorShownAt(200, 45), Qt::ClosedHandCursor);
    vcl::testing::Type(window.Window(), Qt::Key_Escape);
    EXPECT_EQ(CursorShownAt(200, 45), Qt::IBeamCursor);
    window.Release({200, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(2, 0)}}));
}

TEST_F(WidgetEditing, AnEdgeDragStoresTheRangeAndSaysSoOnce) {
    window.Drag({130, 45}, {162, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(2, 30)}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 0) << "an edit selects no new range";
}

TEST_F(WidgetEditing, AMoveKeepsTheLength) {
    ASSERT_TRUE(ruler.addRange(QTime(5, 0), QTime(5, 30)));
    changed.clear();
    window.Drag({98, 45}, {162, 45});
    EXPECT_EQ(ruler.ranges(),
              (QList<DayruleRange>{{QTime(2, 0), QTime(3, 0)}, {QTime(5, 0), QTime(5, 30)}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(WidgetEditing, AClickOnABlockChangesNothing) {
    ASSERT_TRUE(ruler.addRange(QTime(5, 0), QTime(5, 30)));
    changed.clear();
    // The click puts the focused ruler's caret on the clicked step (quarter 6); it stands there
    // already, so that the picture shows only what the click might change.
    ruler.setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(&ruler, Qt::Key_Right);
    const QImage before = window.Shown();
    window.Press({98, 45});
    window.Release({98, 45});
    EXPECT_EQ(ruler.rangeCount(), 2) << "the other range stays";
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(window.Shown(), before);
}

TEST_F(WidgetEditing, ARightClickRemovesTheBlock) {
    RightClick({98, 45});
    EXPECT_EQ(ruler.rangeCount(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(WidgetEditing, MergingReportsTheJoinedRange) {
    ruler.setMergeRanges(true);
    window.Drag({200, 45}, {120, 45}, Qt::ControlModifier);
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(3, 15)}}));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.front().at(0).toTime(), QTime(1, 0));
    EXPECT_EQ(selected.front().at(1).toTime(), QTime(3, 15));
}

// On a ruler from 12:00 to midnight, a block from its start to its end has no texts that show
// it ("12:00" to "00:00" reads as nothing), so dragging an edge there stores nothing, and the
// tip, which says what the release would store, goes.
TEST(WidgetEditTip, GoesWhereTheReleaseWouldStoreNothing) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ruler.setStartHour(12);
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.addRange(QTime(12, 0), QTime(13, 0))); // columns 2 to 66
    window.Press({66, 45});
    window.Move({200, 45});
    window.Move({400, 45});
    ASSERT_TRUE(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    window.Move({770, 45});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !QToolTip::isVisible() || QToolTip::text() != shown; }, 2000));
    EXPECT_FALSE(QToolTip::isVisible());
    window.Release({770, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(12, 0), QTime(13, 0)}}));
}

} // namespace
