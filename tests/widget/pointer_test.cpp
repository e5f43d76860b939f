// The pointer over the widget: its shape says where dragging selects, and the tooltips say what
// a press or a release would store, read back after the release as what was stored.

#include "KeyInput.h"
#include "WidgetTesting.h"
#include "platform/qt/Cursors.h"
#include "support/CaseName.h"
#include "widget/PointerShape.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Pump;
using vcl::testing::RulerWindow;

// What a tooltip request at (x, y) of the widget shows, as Qt asks after the pointer rested.
QString TipAt(DayruleWidget& ruler, int x, int y) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(x, y), ruler.mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(&ruler, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// On the demo's geometry (772 x 58, 12 slots, 16 pixels a quarter; the date band above row 19,
// the selection band from row 39), x = 2 + 16 q + r lies in quarter q.
using vcl::testing::PrintTo;

struct HoverCase {
    std::string Name;
    int X, Y;
    bool HalfHours;
    QString ToolTip; // the widget's own
    QString Shown;
    // The widget's width: at 800 the 772 pixels of the ruler sit 14 columns in.
    int Cell = 772;
    int RulerLeft = 0;
};

class WidgetHoverTip : public ::testing::TestWithParam<HoverCase> {};

TEST_P(WidgetHoverTip, ShowsThePressTimeOverTheBandAndTheToolTipElsewhere) {
    const HoverCase& c = GetParam();
    RulerWindow window(c.Cell);
    window.Ruler().setHalfHourIncrements(c.HalfHours);
    window.Ruler().setToolTip(c.ToolTip);
    EXPECT_EQ(TipAt(window.Ruler(), c.RulerLeft + c.X, c.Y), c.Shown);
    QToolTip::hideText();
}

const QString kHint = "Opening hours";

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetHoverTip,
    ::testing::Values(HoverCase{"band quarter 6", 100, 45, false, {}, "01:30"},
                      HoverCase{"band quarter 7", 120, 45, false, {}, "01:45"},
                      HoverCase{"band half hours", 120, 45, true, {}, "01:30"},
                      HoverCase{"band last quarter", 769, 45, false, {}, "11:45"},
                      HoverCase{"band of a centred ruler", 100, 45, false, {}, "01:30", 800, 14},
                      HoverCase{"spare columns show the tool tip", -3, 45, false, kHint, kHint, 800,
                                14},
                      HoverCase{"band before the tool tip", 100, 45, false, kHint, "01:30"},
                      HoverCase{"tick band shows the tool tip", 100, 30, false, kHint, kHint},
                      HoverCase{"date band shows the tool tip", 100, 10, false, kHint, kHint},
                      HoverCase{"date band without a tool tip", 100, 10, false, {}, {}}),
    vcl::testing::CaseName());

// The tip is the ruler's over the band, the one of the widget's parent elsewhere.
TEST(WidgetHoverTip, ComesBeforeTheParentsToolTip) {
    RulerWindow window(772);
    window.Window().setToolTip("The window");
    EXPECT_EQ(TipAt(window.Ruler(), 100, 45), "01:30");
    EXPECT_EQ(TipAt(window.Ruler(), 100, 10), "The window");
    QToolTip::hideText();
}

// Over a stored block that a press would edit, a press stores no new time: the widget's own
// tooltip shows there.
TEST(WidgetHoverTip, OverABlockToEditTheWidgetsToolTipShows) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0))); // columns 66 to 130
    ruler.setToolTip(kHint);
    EXPECT_EQ(TipAt(ruler, 98, 45), kHint);
    EXPECT_EQ(TipAt(ruler, 200, 45), "03:00");
    QToolTip::hideText();
}

// Whether the tip goes within two seconds, as a tip fades (the next one, for the step the
// pointer rests on now, may come after it).
bool TipGoes() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
}

// The press time's tip stays while the pointer stays on its step's block rows: quarter 5 is
// columns 82 to 97, the block rows 39 to 55.
TEST(WidgetHoverTip, StaysOnItsStepAndGoesOffIt) {
    const struct {
        int x, y;
        bool stays;
    } moves[] = {{97, 45, true}, {98, 45, false}, {90, 55, true}, {90, 56, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.x) + "," + std::to_string(m.y));
        RulerWindow window(772);
        window.Move({90, 45});
        ASSERT_EQ(TipAt(window.Ruler(), 90, 45), "01:15");
        window.Move({m.x, m.y});
        if (m.stays) {
            QTest::qWait(500);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), "01:15");
        } else {
            EXPECT_TRUE(TipGoes());
        }
        QToolTip::hideText();
    }
}

// After a drag the widget's own tooltip is left alone by the moves that follow.
TEST(WidgetHoverTip, AfterADragTheWidgetsToolTipStaysAsTheMouseMoves) {
    RulerWindow window(772);
    window.Ruler().setToolTip(kHint);
    window.Drag({100, 45}, {200, 45});
    window.Move({100, 10});
    ASSERT_EQ(TipAt(window.Ruler(), 100, 10), kHint);
    window.Move({101, 10});
    QTest::qWait(500);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), kHint);
    QToolTip::hideText();
}

// A drag's tip, at the last move, against what its release stored: the stored texts are worked
// out by hand (the end widens by one step; past the right edge the end stops one step past the
// last slot).

struct DragCase {
    std::string Name;
    int From, To;
    QString Shown;
};

class WidgetDragTip : public ::testing::TestWithParam<DragCase> {};

TEST_P(WidgetDragTip, ShowsWhatTheReleaseStores) {
    const DragCase& c = GetParam();
    RulerWindow window(772);
    window.Press({c.From, 45});
    window.Move({(c.From + c.To) / 2, 45});
    window.Move({c.To, 45});
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), c.Shown);
    window.Release({c.To, 45});
    EXPECT_FALSE(QToolTip::isVisible()) << "the release takes the tip away";
    DayruleWidget& ruler = window.Ruler();
    ASSERT_EQ(ruler.rangeCount(), 1);
    EXPECT_EQ(ruler.startTexts().front() + " - " + ruler.endTexts().front(), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetDragTip,
    ::testing::Values(DragCase{"rightwards", 100, 200, "01:30 - 03:15"},
                      DragCase{"leftwards", 200, 100, "01:30 - 03:15"},
                      DragCase{"past the right edge", 100, 790, "01:30 - 12:15"},
                      DragCase{"past the left edge", 100, -30, "00:00 - 01:45"}),
    vcl::testing::CaseName());

TEST(WidgetDragTip, EscapeTakesTheTipAwayWithTheDrag) {
    RulerWindow window(772);
    vcl::testing::Activate(window.Window());
    window.Ruler().setFocus();
    window.Press({100, 45});
    window.Move({200, 45});
    ASSERT_TRUE(QToolTip::isVisible());
    vcl::testing::Type(window.Window(), Qt::Key_Escape);
    // A tip fades out rather than vanishing at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    window.Release({200, 45});
    EXPECT_EQ(window.Ruler().rangeCount(), 0);
}

// The cursor set on the widget, or nothing where it shows its parent's.
std::optional<Qt::CursorShape> WidgetShape(DayruleWidget& ruler) {
    if (!ruler.testAttribute(Qt::WA_SetCursor)) return std::nullopt;
    return ruler.cursor().shape();
}

TEST(WidgetCursor, ShowsTheSelectingShapeOverTheBandOnly) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    window.Move({100, 45});
    EXPECT_EQ(WidgetShape(ruler), Qt::IBeamCursor);
    window.Move({100, 10});
    EXPECT_EQ(WidgetShape(ruler), std::nullopt);
    window.Move({100, 30});
    EXPECT_EQ(WidgetShape(ruler), std::nullopt);
    // A drag keeps it wherever the pointer goes.
    window.Press({100, 45});
    window.Move({200, 10});
    EXPECT_EQ(WidgetShape(ruler), Qt::IBeamCursor);
    window.Release({200, 10});
}

TEST(WidgetCursor, ACursorSetOnTheWidgetWins) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    window.Move({100, 45});
    ASSERT_EQ(WidgetShape(ruler), Qt::IBeamCursor);
    ruler.setCursor(Qt::PointingHandCursor);
    window.Move({101, 45});
    EXPECT_EQ(WidgetShape(ruler), Qt::PointingHandCursor);
    window.Move({101, 10});
    EXPECT_EQ(WidgetShape(ruler), Qt::PointingHandCursor);
    ruler.unsetCursor();
    window.Move({101, 45});
    EXPECT_EQ(WidgetShape(ruler), Qt::IBeamCursor);
}

// The ruler's Cursor property, when set, shows over the whole ruler.
TEST(PointerShape, TheRulersCursorPropertyWinsEverywhere) {
    vcl::TDayrule ruler(nullptr);
    ruler.SetBounds(0, 0, 772, 58);
    EXPECT_EQ(dayrule_widget::PointerShapeAt(ruler, 100, 45), Qt::IBeamCursor);
    EXPECT_EQ(dayrule_widget::PointerShapeAt(ruler, 100, 10), std::nullopt);
    ruler.SetCursor(vcl::crHourGlass);
    EXPECT_EQ(dayrule_widget::PointerShapeAt(ruler, 100, 45), Qt::WaitCursor);
    EXPECT_EQ(dayrule_widget::PointerShapeAt(ruler, 100, 10), Qt::WaitCursor);
}

// Blocked time takes no press, and the pointer says so over the band; 00:00 to 00:15 is the
// ruler's first quarter, columns 2 to 17.
TEST(PointerShape, BlockedTimeIsForbiddenOverTheBand) {
    vcl::TDayrule ruler(nullptr);
    ruler.SetBounds(0, 0, 772, 58);
    vcl::TRangeRules rules;
    rules.Blocked.set(0);
    ruler.SetRules(rules);
    struct Case {
        int x, y;
        bool readOnly;
        std::optional<Qt::CursorShape> shape;
    } cases[] = {
        {10, 45, false, Qt::ForbiddenCursor}, {17, 45, false, Qt::ForbiddenCursor},
        {18, 45, false, Qt::IBeamCursor},     {10, 10, false, std::nullopt},
        {10, 45, true, Qt::ForbiddenCursor},  {30, 45, true, std::nullopt},
    };
    for (const Case& c : cases) {
        ruler.SetReadOnly(c.readOnly);
        EXPECT_EQ(dayrule_widget::PointerShapeAt(ruler, c.x, c.y), c.shape)
            << c.x << ", " << c.y << (c.readOnly ? ", read only" : "");
    }
}

// The classic cursors a host meets most, with the shape each one shows.
TEST(QtCursorShape, MapsTheClassicCursors) {
    using vcl::QtCursorShape;
    EXPECT_EQ(QtCursorShape(vcl::crDefault), std::nullopt);
    EXPECT_EQ(QtCursorShape(vcl::crNone), Qt::BlankCursor);
    EXPECT_EQ(QtCursorShape(vcl::crArrow), Qt::ArrowCursor);
    EXPECT_EQ(QtCursorShape(vcl::crCross), Qt::CrossCursor);
    EXPECT_EQ(QtCursorShape(vcl::crIBeam), Qt::IBeamCursor);
    EXPECT_EQ(QtCursorShape(vcl::crSizeWE), Qt::SizeHorCursor);
    EXPECT_EQ(QtCursorShape(vcl::crHourGlass), Qt::WaitCursor);
    EXPECT_EQ(QtCursorShape(vcl::crDrag), Qt::DragMoveCursor);
    EXPECT_EQ(QtCursorShape(vcl::crNoDrop), Qt::ForbiddenCursor);
    EXPECT_EQ(QtCursorShape(-21), Qt::PointingHandCursor); // crHandPoint
    // The rest of the classic table, by number.
    const std::pair<vcl::TCursor, Qt::CursorShape> rest[] = {
        {-6, Qt::SizeBDiagCursor}, {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},
        {-10, Qt::UpArrowCursor},  {-14, Qt::SplitHCursor},    {-15, Qt::SplitVCursor},
        {-16, Qt::DragCopyCursor}, {-17, Qt::WaitCursor},      {-18, Qt::ForbiddenCursor},
        {-19, Qt::BusyCursor},     {-20, Qt::WhatsThisCursor}, {-22, Qt::SizeAllCursor},
    };
    for (const auto& [cursor, shape] : rest) EXPECT_EQ(QtCursorShape(cursor), shape) << cursor;
    // A value of the application's own cursor table has no stock shape.
    EXPECT_EQ(QtCursorShape(1), std::nullopt);
    EXPECT_EQ(QtCursorShape(-23), std::nullopt);
}

} // namespace
