// The widget on high-density screens: four offscreen screens of device pixel ratio 1, 1.25, 1.5
// and 2 side by side. At every ratio the widget shows its ruler's surface one surface pixel per
// device pixel, with the ruler's left edge on the device grid, and QTest's mouse sent to the
// widget lands on the logical pixel drawn there: the edge x of a logical pixel, at device
// x * r, is the edge the canvas drew at round(x * r).
//
// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter from column 2;
// quarter q starts at column 2 + 16 q; the selection band from row 39. In a cell of 800 the
// ruler sits 14 columns in, or fewer where column 14 is not on the device grid: at 1.25 the
// columns on it are the multiples of 4, and the ruler sits 12 columns in.

#include "support/CaseName.h"
#include "support/OffscreenScreens.h"
#include "support/PaintAreas.h"
#include "widget/WidgetPrivate.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <dayrule/DayruleWidget.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <optional>

namespace {

class HiDpiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("LC_ALL", "C.UTF-8", 1);
        // Every block of 64 KiB or more gets pages of its own, from the first allocation on, so
        // that the widgets' buffers can be counted (MemoryOf).
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        FScreens.emplace(::testing::TempDir(),
                         std::initializer_list<vcl::testing::OffscreenScreen>{
                             {"one", 96}, {"onequarter", 120}, {"onehalf", 144}, {"two", 192}});
        static int argc = 1;
        static char name[] = "widget_hidpi_tests";
        static char* argv[] = {name, nullptr};
        FApp = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override {
        FApp.reset();
        FScreens.reset();
    }

private:
    std::optional<vcl::testing::OffscreenScreens> FScreens;
    std::unique_ptr<QApplication> FApp;
};
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HiDpiEnvironment);

using vcl::testing::ScreenOfRatio;

void Pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

constexpr QRgb kParentColor = 0xFF00FF;

// The ruler's classic label font, in which the rows worked out above hold (a ruler 58 high).
void UseClassicFont(DayruleWidget& ruler) {
    QFont classic("MS Sans Serif");
    classic.setPixelSize(11);
    ruler.setFont(classic);
}

// A window on the screen of the ratio whose layout holds the ruler widget at the cell's width.
class RatioWindow {
public:
    RatioWindow(qreal ratio, int cell) : FRuler(new DayruleWidget) {
        QScreen* screen = ScreenOfRatio(ratio);
        EXPECT_NE(screen, nullptr) << "the offscreen screens were not set up";
        QPalette p = FWindow.palette();
        p.setColor(QPalette::Window, QColor(kParentColor));
        FWindow.setPalette(p);
        FWindow.setAutoFillBackground(true);
        UseClassicFont(*FRuler);
        auto* layout = new QVBoxLayout(&FWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FRuler);
        layout->addStretch();
        FWindow.setScreen(screen);
        FWindow.move(screen->geometry().topLeft() + QPoint(20, 20));
        FWindow.resize(cell, 100);
        FWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&FWindow));
        Pump();
    }
    DayruleWidget& Ruler() const { return *FRuler; }
    QWidget& Window() { return FWindow; }
    const vcl::TDayrule& Inside() const { return DayruleWidgetPrivate::Of(*FRuler).Ruler(); }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(FRuler, Qt::LeftButton, mods, from);
        Move((from + to) / 2, Qt::LeftButton);
        Move(to, Qt::LeftButton);
        QTest::mouseRelease(FRuler, Qt::LeftButton, mods, to);
        Pump();
    }
    // A move sent to the widget, as QTest sends its presses. (QTest's own moves go through the
    // cursor's global position, which Qt maps between screens of different ratios on its own
    // terms.)
    void Move(QPoint to, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, to, FRuler->mapToGlobal(to), Qt::NoButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(FRuler, &e);
    }

private:
    QWidget FWindow;
    DayruleWidget* FRuler;
};

using vcl::testing::PaintAreas;
using vcl::testing::PrintTo;

struct PaintCase {
    std::string Name;
    qreal Ratio;
    int Cell;
    int Left; // the device column of the ruler's left edge in the widget
};

class WidgetAtARatio : public ::testing::TestWithParam<PaintCase> {};

TEST_P(WidgetAtARatio, ShowsItsRulersSurfaceOneSurfacePixelPerDevicePixel) {
    const PaintCase& c = GetParam();
    RatioWindow window(c.Ratio, c.Cell);
    const vcl::TSurface& s = window.Inside().Surface();
    ASSERT_EQ(s.Scale().Ratio(), c.Ratio) << "the ruler draws at the screen's ratio";
    EXPECT_TRUE(window.Inside().EvenLines()) << "every line of the grid one width";
    ASSERT_EQ(s.Width(), std::lround(772 * c.Ratio));
    // The widget alone: where the ruler does not cover it, it is not opaque, and Qt grabs it
    // into an image with alpha; the ruler's pixels are opaque in it all the same.
    const QImage grabbed = window.Ruler().grab().toImage();
    ASSERT_GE(grabbed.width(), c.Left + s.Width());
    ASSERT_GE(grabbed.height(), s.Height());
    long differ = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            differ += grabbed.pixel(c.Left + x, y) != (0xFF000000u | s.At(x, y));
    EXPECT_EQ(differ, 0) << "pixels that are not the surface's";
    // In the window, the spare columns show the parent.
    if (c.Left > 0) {
        const QImage shown = window.Window().grab().toImage();
        EXPECT_EQ(shown.pixel(c.Left - 1, 30) & 0xFFFFFF, kParentColor);
        EXPECT_EQ(shown.pixel(c.Left, 30) & 0xFFFFFF, s.At(0, 30) & 0xFFFFFF);
    }
}

INSTANTIATE_TEST_SUITE_P(Widget, WidgetAtARatio,
                         ::testing::Values(PaintCase{"ratio 1", 1.0, 772, 0},
                                           PaintCase{"ratio 1.25", 1.25, 772, 0},
                                           PaintCase{"ratio 1.5", 1.5, 772, 0},
                                           PaintCase{"ratio 2", 2.0, 772, 0},
                                           PaintCase{"ratio 1 in 800", 1.0, 800, 14},
                                           PaintCase{"ratio 1.25 in 800", 1.25, 800, 15},
                                           PaintCase{"ratio 1.5 in 800", 1.5, 800, 21},
                                           PaintCase{"ratio 2 in 800", 2.0, 800, 28}),
                         vcl::testing::CaseName());

// At 1.25 the device grid holds every fourth column. In a cell of 820 the 12 slots' ruler is 820
// wide; with 7 slots it is 816, and its left edge, column 2, goes back to column 0 on the grid:
// the ruler narrows in place, and the columns it gives up, 816 to 819, are painted again.
TEST(WidgetAtARatioOf125, ARulerThatNarrowsInPlaceRepaintsTheColumnsItLeft) {
    RatioWindow window(1.25, 820);
    ASSERT_EQ(window.Inside().Width(), 820);
    PaintAreas areas;
    window.Ruler().installEventFilter(&areas);
    window.Ruler().setTimeSlots(7);
    Pump();
    window.Ruler().removeEventFilter(&areas);
    ASSERT_EQ(window.Inside().Width(), 816);
    ASSERT_EQ(window.Inside().Left(), 0);
    EXPECT_TRUE((QRegion(816, 0, 4, 58) - areas.Painted).isEmpty());
}

struct RatioCase {
    std::string Name;
    qreal Ratio;
    int Cell;
    int Offset; // where the ruler starts in the widget
};

class WidgetInputAtARatio : public ::testing::TestWithParam<RatioCase> {
protected:
    const RatioCase& c = GetParam();
    RatioWindow window{c.Ratio, c.Cell};
    DayruleWidget& ruler = window.Ruler();
    QPoint At(int x, int y) const { return {c.Offset + x, y}; }
};

TEST_P(WidgetInputAtARatio, QTestsDragsSelectTheQuartersDrawnUnderThem) {
    QSignalSpy selected(&ruler, &DayruleWidget::rangeSelected);
    // From the first column of quarter 6 to the last of quarter 13: 01:30 to 03:30.
    window.Drag(At(98, 45), At(225, 45));
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 30)}}));
    // One column further out on both sides, appended: 01:15 to 03:45.
    window.Drag(At(97, 45), At(226, 45), Qt::ControlModifier);
    EXPECT_EQ(ruler.ranges(),
              (QList<DayruleRange>{{QTime(1, 30), QTime(3, 30)}, {QTime(1, 15), QTime(3, 45)}}));
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(1).at(2).toBool());
}

TEST_P(WidgetInputAtARatio, TipsAndShapesFollowThePixelsDrawnUnderThePointer) {
    auto tip = [&](QPoint at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, ruler.mapToGlobal(at));
        QApplication::sendEvent(&ruler, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    };
    EXPECT_EQ(tip(At(98, 45)), "01:30");
    EXPECT_EQ(tip(At(97, 45)), "01:15");
    auto shape = [&](QPoint at) -> std::optional<Qt::CursorShape> {
        window.Move(at);
        if (!ruler.testAttribute(Qt::WA_SetCursor)) return std::nullopt;
        return ruler.cursor().shape();
    };
    EXPECT_EQ(shape(At(98, 39)), Qt::IBeamCursor) << "the band's first row";
    EXPECT_EQ(shape(At(98, 38)), std::nullopt) << "the tick band's last";
}

// 01:00 to 02:00 covers columns 66 to 130; its right edge takes the columns 127 to 133.
TEST_P(WidgetInputAtARatio, QTestsDragsEditInPlace) {
    ruler.setEditRanges(true);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    window.Drag(At(130, 45), At(162, 45));
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 0), QTime(2, 30)}}));
}

INSTANTIATE_TEST_SUITE_P(Widget, WidgetInputAtARatio,
                         ::testing::Values(RatioCase{"ratio 1", 1.0, 772, 0},
                                           RatioCase{"ratio 1.25", 1.25, 772, 0},
                                           RatioCase{"ratio 1.5", 1.5, 772, 0},
                                           RatioCase{"ratio 2", 2.0, 772, 0},
                                           RatioCase{"ratio 1.25 in 800", 1.25, 800, 12},
                                           RatioCase{"ratio 1.5 in 800", 1.5, 800, 14}),
                         vcl::testing::CaseName());

// The bytes the heap holds in blocks of 64 KiB and more: a surface of the demo ruler (179,104
// bytes at ratio 1) is one, and so is a layer of it; the widget's other allocations are smaller.
long long LargeBlockBytes() {
    return static_cast<long long>(mallinfo2().hblkhd);
}

class WidgetMemory : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
        QScreen* screen = ScreenOfRatio(GetParam());
        ASSERT_NE(screen, nullptr);
        window.setScreen(screen);
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
        // Its size stays, so that its backing store is the same before and after.
        window.setFixedSize(772, 300);
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Pump();
    }
    // The large blocks one more widget, shown and painted, holds.
    long long AddWidget() {
        const long long before = LargeBlockBytes();
        auto* ruler = new DayruleWidget;
        UseClassicFont(*ruler);
        layout->insertWidget(0, ruler);
        Pump();
        EXPECT_TRUE(ruler->isVisible());
        EXPECT_EQ(DayruleWidgetPrivate::Of(*ruler).Ruler().Scale(), GetParam());
        return LargeBlockBytes() - before;
    }
    long long SurfaceBytes() const {
        return std::llround(772 * GetParam()) * std::llround(58 * GetParam()) * 4;
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
};

// The surface and the plain layer, and the band's rows of the band-filled layer: no copy of the
// surface for Qt, no second layer of the surface's size.
TEST_P(WidgetMemory, AWidgetHoldsTwoSurfaceSizedBuffersAndTheBandsRows) {
    EXPECT_LE(AddWidget(), SurfaceBytes() * 5 / 2);
}

// A widget that looks like one already shown holds its surface, and shares the layers.
TEST_P(WidgetMemory, WidgetsThatLookAlikeShareTheirLayers) {
    AddWidget();
    EXPECT_LE(AddWidget(), SurfaceBytes() * 5 / 4);
    EXPECT_LE(AddWidget(), SurfaceBytes() * 5 / 4);
}

INSTANTIATE_TEST_SUITE_P(Widget, WidgetMemory, ::testing::Values(1.0, 2.0));

} // namespace
