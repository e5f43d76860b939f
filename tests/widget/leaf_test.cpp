// The widget as a leaf, the way a Qt developer tests a QSlider: QTest's mouse and keys sent to
// the DayruleWidget itself, and a QMouseEvent sent to it, select, append, edit and show the
// pointer's shape; its paints draw only what changed.
//
// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter from column 2;
// the selection band from row 39, the rubber band's rows 40 to 55.

#include "WidgetTesting.h"
#include "support/PaintAreas.h"
#include "widget/WidgetPrivate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using vcl::testing::PaintAreas;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;

class LeafWidget : public ::testing::Test {
protected:
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(&ruler, Qt::LeftButton, mods, from);
        QTest::mouseMove(&ruler, (from + to) / 2);
        QTest::mouseMove(&ruler, to);
        QTest::mouseRelease(&ruler, Qt::LeftButton, mods, to);
        Pump();
    }
    // The cursor the widget has set on itself, or nothing.
    std::optional<Qt::CursorShape> Shape() const {
        if (!ruler.testAttribute(Qt::WA_SetCursor)) return std::nullopt;
        return ruler.cursor().shape();
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, ruler.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&ruler, &e);
    }

    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    QSignalSpy changed{&ruler, &DayruleWidget::rangesChanged};
    QSignalSpy selected{&ruler, &DayruleWidget::rangeSelected};
};

TEST_F(LeafWidget, QTestsMouseOnTheWidgetSelectsAndAppends) {
    Drag({100, 45}, {200, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
    Drag({300, 45}, {350, 45}, Qt::ControlModifier);
    EXPECT_EQ(ruler.ranges(),
              (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}, {QTime(4, 30), QTime(5, 30)}}));
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(1).at(2).toBool()) << "Ctrl at the release appends";
}

TEST_F(LeafWidget, AMouseEventSentToTheWidgetSelects) {
    Send(QEvent::MouseButtonPress, {100, 45}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, {200, 45}, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {200, 45}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
    EXPECT_EQ(selected.count(), 1);
}

// While the button is down the ruler keeps the pointer, wherever it goes.
TEST_F(LeafWidget, ADragHoldsThePointerOutsideTheWidget) {
    Send(QEvent::MouseButtonPress, {100, 45}, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, {900, -40}, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, {900, -40}, Qt::LeftButton, Qt::NoButton);
    // Past the right edge the end stops one step past the last slot.
    EXPECT_EQ(ruler.startTexts(), QStringList{"01:30"});
    EXPECT_EQ(ruler.endTexts(), QStringList{"12:15"});
}

TEST_F(LeafWidget, QTestsKeysOnTheWidgetSelect) {
    for (int i = 0; i < 2; ++i) QTest::keyClick(&ruler, Qt::Key_Right);
    for (int i = 0; i < 2; ++i) QTest::keyClick(&ruler, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&ruler, Qt::Key_Return);
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(0, 30), QTime(1, 15)}}));
    EXPECT_EQ(selected.count(), 1);
}

// 01:00 to 02:00 covers columns 66 to 130; its right edge takes the columns 127 to 133.
TEST_F(LeafWidget, QTestsMouseOnTheWidgetEditsInPlace) {
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    changed.clear();
    QTest::mouseMove(&ruler, {130, 45});
    EXPECT_EQ(Shape(), Qt::SizeHorCursor);
    Drag({130, 45}, {162, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(2, 30)}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 0) << "an edit selects no new range";
    QTest::mouseClick(&ruler, Qt::RightButton, Qt::NoModifier, {98, 45});
    EXPECT_EQ(ruler.rangeCount(), 0) << "a right click removes the block";
}

TEST_F(LeafWidget, QTestsMovesOnTheWidgetSetThePointersShape) {
    QTest::mouseMove(&ruler, {100, 45});
    EXPECT_EQ(Shape(), Qt::IBeamCursor) << "over the band, where a press selects";
    QTest::mouseMove(&ruler, {100, 10});
    EXPECT_EQ(Shape(), std::nullopt) << "the date band";
    QTest::mouseMove(&ruler, {100, 45});
    ASSERT_EQ(Shape(), Qt::IBeamCursor);
    QTest::mouseMove(&ruler, {100, 30});
    EXPECT_EQ(Shape(), std::nullopt) << "the tick band";
}

// In a cell wider than the ruler, the columns beside it are the parent's: the pointer there has
// the widget's own shape, and a press there stores nothing.
TEST(LeafWidgetInACell, TheSpareColumnsAreNotTheRulers) {
    RulerWindow window(800); // the 772 pixels of the ruler sit 14 columns in
    DayruleWidget& ruler = window.Ruler();
    QTest::mouseMove(&ruler, {14 + 100, 45});
    ASSERT_TRUE(ruler.testAttribute(Qt::WA_SetCursor)) << "over the band";
    QTest::mouseMove(&ruler, {5, 45});
    EXPECT_FALSE(ruler.testAttribute(Qt::WA_SetCursor)) << "beside the ruler";
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, {5, 45});
    EXPECT_EQ(ruler.rangeCount(), 0);
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, {14 + 100, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(1, 45)}}));
}

// A drag move redraws the rubber band's rows between the press and the pointer, not the ruler.
TEST_F(LeafWidget, ADragMoveRedrawsOnlyTheBandItChanged) {
    QTest::mousePress(&ruler, Qt::LeftButton, Qt::NoModifier, {100, 45});
    QTest::mouseMove(&ruler, {150, 45});
    Pump();
    PaintAreas areas;
    ruler.installEventFilter(&areas);
    QTest::mouseMove(&ruler, {180, 45});
    Pump();
    ruler.removeEventFilter(&areas);
    QTest::mouseRelease(&ruler, Qt::LeftButton, Qt::NoModifier, {180, 45});
    ASSERT_FALSE(areas.Painted.isEmpty()) << "the move is shown";
    // The band now runs from the press's step (column 98) to the pointer's (column 194), rows
    // 40 to 55.
    EXPECT_TRUE((areas.Painted - QRegion(98, 40, 194 - 98, 16)).isEmpty())
        << "painted " << areas.Painted.boundingRect().x() << "," << areas.Painted.boundingRect().y()
        << " " << areas.Painted.boundingRect().width() << "x"
        << areas.Painted.boundingRect().height();
}

// An expose draws the surface as it is: the ruler is not asked to paint again.
TEST_F(LeafWidget, AnExposeDrawsWithoutAPaintOfTheRuler) {
    ASSERT_TRUE(ruler.addRange(QTime(1, 15), QTime(2, 30)));
    const QImage before = window.Shown();
    const vcl::TDayrule& inside = DayruleWidgetPrivate::Of(ruler).Ruler();
    const std::uint64_t requests = inside.RepaintRequests();
    ruler.repaint();
    window.Window().repaint();
    EXPECT_EQ(window.Shown(), before);
    EXPECT_EQ(inside.RepaintRequests(), requests);
}

// Rendered by a painter of its own, scaled (a print preview, a thumbnail) into an image with
// alpha, the widget shows its ruler stretched and opaque: the surface's pixels have no alpha byte
// of their own.
TEST_F(LeafWidget, RenderedScaledIntoAnImageWithAlphaItIsOpaque) {
    QImage target(2 * 772, 2 * 58, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter p(&target);
        p.scale(2, 2);
        ruler.render(&p);
    }
    const vcl::TSurface& s = DayruleWidgetPrivate::Of(ruler).Ruler().Surface();
    // Logical pixel (30, 30) is the device's 2 x 2 block from (60, 60).
    EXPECT_EQ(target.pixel(60, 60), 0xFF000000u | s.At(30, 30));
    EXPECT_EQ(target.pixel(61, 61), 0xFF000000u | s.At(30, 30));
}

} // namespace
