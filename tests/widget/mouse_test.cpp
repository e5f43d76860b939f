// The user's drags through the window, as Qt delivers them: what they store, which signals they
// raise (and which they do not), and that in a layout the ruler keeps equal quarters and maps
// the pointer exactly, however wide its cell.

#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::kParentColor;
using vcl::testing::RulerWindow;

// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter; the date band
// above row 19, the selection band from row 39.
class WidgetMouse : public ::testing::Test {
protected:
    RulerWindow window{772};
    DayruleWidget& ruler = window.Ruler();
    QSignalSpy changed{&ruler, &DayruleWidget::rangesChanged};
    QSignalSpy selected{&ruler, &DayruleWidget::rangeSelected};

    // The i-th rangeSelected as (start, end, appended).
    std::tuple<QTime, QTime, bool> Selected(int i) const {
        const QList<QVariant>& a = selected.at(i);
        return {a.at(0).toTime(), a.at(1).toTime(), a.at(2).toBool()};
    }
};

TEST_F(WidgetMouse, ADragStoresOneRangeAndSaysSoOnce) {
    ASSERT_EQ(ruler.width(), 772);
    window.Drag({100, 45}, {200, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(Selected(0), std::make_tuple(QTime(1, 30), QTime(3, 15), false));
}

TEST_F(WidgetMouse, TheSameDragAgainSelectsButChangesNothing) {
    window.Drag({100, 45}, {200, 45});
    window.Drag({200, 45}, {100, 45});
    EXPECT_EQ(ruler.rangeCount(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 2);
}

TEST_F(WidgetMouse, ACtrlDragIsReportedAsAppended) {
    window.Drag({100, 45}, {200, 45});
    window.Drag({300, 45}, {350, 45}, Qt::ControlModifier);
    EXPECT_EQ(ruler.ranges(),
              (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}, {QTime(4, 30), QTime(5, 30)}}));
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(Selected(1), std::make_tuple(QTime(4, 30), QTime(5, 30), true));
}

TEST_F(WidgetMouse, AClickWithoutAMoveSelectsOneQuarter) {
    window.Press({100, 45});
    window.Release({100, 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(1, 45)}}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(WidgetMouse, AClickInTheDateBandRaisesNothing) {
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    changed.clear();
    window.Press({100, 10});
    window.Move({200, 10});
    window.Release({200, 10});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(ruler.rangeCount(), 1);
}

TEST_F(WidgetMouse, AStoredRangeIsShownWhereADragWouldPutIt) {
    ASSERT_TRUE(ruler.addRange(QTime(1, 15), QTime(2, 30)));
    const QImage shown = window.Shown();
    const QRgb selectedRgb = ruler.selectedColor().rgb() & 0xFFFFFF;
    // The block of quarters 5..9 fills columns 82..161 of rows 41..54, cut by the ticks' gaps.
    EXPECT_EQ(shown.pixel(window.At(90, 48)) & 0xFFFFFF, selectedRgb);
    EXPECT_EQ(shown.pixel(window.At(155, 48)) & 0xFFFFFF, selectedRgb);
    EXPECT_NE(shown.pixel(window.At(170, 48)) & 0xFFFFFF, selectedRgb);
    EXPECT_NE(shown.pixel(window.At(75, 48)) & 0xFFFFFF, selectedRgb);
}

// A cell width, the ruler's width and left edge there (the width rule, spare columns split
// evenly), and a quarter boundary's window column, worked out by hand: the ruler is
// 4 + 48 x quarter width wide and quarter q starts at ruler column 2 + q x quarter width.
using vcl::testing::PrintTo;

struct CellCase {
    std::string Name;
    int Cell;
    int RulerWidth;
    int Left;
    int Quarter6;  // window column where quarter 6 (01:30) starts
    int Quarter14; // window column where quarter 14 (03:30) starts
};

class WidgetInACell : public ::testing::TestWithParam<CellCase> {};

TEST_P(WidgetInACell, KeepsEqualQuartersCentredInTheParentsBackground) {
    const CellCase& c = GetParam();
    RulerWindow window(c.Cell);
    ASSERT_EQ(window.Ruler().width(), c.Cell);
    const QImage shown = window.Shown();
    auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
    const int y = 30; // in the tick band
    for (int x = 0; x < c.Left; ++x) ASSERT_EQ(at(x, y), kParentColor) << "column " << x;
    for (int x = c.Left + c.RulerWidth; x < c.Cell; ++x)
        ASSERT_EQ(at(x, y), kParentColor) << "column " << x;
    // The ruler's own columns: its background, then the left bevel in the shadow colour.
    EXPECT_EQ(at(c.Left, y), window.Ruler().color().rgb() & 0xFFFFFF);
    EXPECT_EQ(at(c.Left + 1, y), window.Ruler().shadowColor().rgb() & 0xFFFFFF);
    EXPECT_EQ(at(c.Left + c.RulerWidth - 1, y), window.Ruler().highlightColor().rgb() & 0xFFFFFF);
}

TEST_P(WidgetInACell, MapsThePointerExactly) {
    const CellCase& c = GetParam();
    RulerWindow window(c.Cell);
    DayruleWidget& ruler = window.Ruler();
    auto rulerX = [&](int windowX) { return windowX - window.At(0, 0).x(); };
    // From the first column of quarter 6 to the last of quarter 13: 01:30 to 03:30.
    window.Drag({rulerX(c.Quarter6), 45}, {rulerX(c.Quarter14 - 1), 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 30)}}));
    // One column further out on both sides: 01:15 to 03:45.
    window.Drag({rulerX(c.Quarter6 - 1), 45}, {rulerX(c.Quarter14), 45});
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 15), QTime(3, 45)}}));
}

INSTANTIATE_TEST_SUITE_P(Widget, WidgetInACell,
                         ::testing::Values(CellCase{"exact 772", 772, 772, 0, 98, 226},
                                           CellCase{"500 spare 16", 500, 484, 8, 70, 150},
                                           CellCase{"501 spare 17", 501, 484, 8, 70, 150},
                                           CellCase{"400 spare 12", 400, 388, 6, 56, 120}),
                         vcl::testing::CaseName());

TEST(WidgetResize, FollowsItsCellAndTheSlotCount) {
    RulerWindow window(500);
    window.Resize(772);
    QImage shown = window.Shown();
    // 772 holds 12 slots of 64 exactly: the ruler starts at the cell's left edge.
    EXPECT_EQ(shown.pixel(1, 30) & 0xFFFFFF, window.Ruler().shadowColor().rgb() & 0xFFFFFF);
    // 7 slots: 4 + 28 x 27 = 760, 12 spare columns, 6 on each side.
    window.Ruler().setTimeSlots(7);
    shown = window.Shown();
    EXPECT_EQ(shown.pixel(5, 30) & 0xFFFFFF, kParentColor);
    EXPECT_EQ(shown.pixel(7, 30) & 0xFFFFFF, window.Ruler().shadowColor().rgb() & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(766, 30) & 0xFFFFFF, kParentColor);
    // Back to 12 slots the ruler grows again to the whole cell.
    window.Ruler().setTimeSlots(12);
    shown = window.Shown();
    EXPECT_EQ(shown.pixel(1, 30) & 0xFFFFFF, window.Ruler().shadowColor().rgb() & 0xFFFFFF);
}

} // namespace
