// The Qt host on high-density screens: offscreen screens of device pixel ratio 1, 1.25, 1.5,
// 1.75 and 2 side by side. The control follows the ratio of the screen its window is on, its
// surface has the physical size, the image is shown one surface pixel per device pixel, and the
// mouse maps back to the logical pixel drawn under the pointer.

#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/GraphicHost.h"
#include "platform/qt/WidgetSurface.h"
#include "support/OffscreenScreens.h"
#include "support/PaintAreas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace vcl;
using vcl::testing::PaintAreas;
using vcl::testing::ScreenOfRatio;

namespace {

void Pump() {
    for (int i = 0; i < 3; ++i) Application.ProcessMessages();
}

// Screens at logical DPI 96, 120, 144, 168 and 192 over a base of 96: ratios 1, 1.25, 1.5, 1.75
// and 2; and 108 and 104, ratios 9/8 and (about) 13/12, whose device grids come back seldom.
class HiDpiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        screens.emplace(::testing::TempDir(), std::initializer_list<vcl::testing::OffscreenScreen>{
                                                  {"one", 96},
                                                  {"oneandaquarter", 120},
                                                  {"oneandahalf", 144},
                                                  {"oneandthreequarters", 168},
                                                  {"two", 192},
                                                  {"oneandaneighth", 108},
                                                  {"oneandatwelfth", 104}});
        Application.Initialize();
    }
    void TearDown() override {
        Application.Shutdown();
        screens.reset();
    }

private:
    std::optional<vcl::testing::OffscreenScreens> screens;
};
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HiDpiEnvironment);

// A form with a box that fills itself with one colour and a 1-pixel frame of another.
class HiDpiHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(ScreenOfRatio(2.0), nullptr) << "the offscreen screens were not set up";
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(10, 10, 200, 100);
        box = new TPaintBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(20, 10, 40, 30);
        box->OnPaint = [this](TObject*) {
            TCanvas& c = *box->Canvas();
            c.Brush = TBrush{clRed};
            c.FillRect(box->ClientRect());
            c.Pen = TPen{clBlue};
            c.Brush.Style = bsBDiagonal;
            c.Rectangle(box->ClientRect());
        };
        box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            presses.push_back({x, y});
        };
    }
    void ShowOn(qreal ratio) {
        form->Show();
        QWindow* w = form->Handle()->windowHandle();
        ASSERT_NE(w, nullptr);
        w->setScreen(ScreenOfRatio(ratio));
        Pump();
    }
    TGraphicHost& Host() const { return *form->HostOf(box); }
    void Press(QPointF at) {
        QMouseEvent e(QEvent::MouseButtonPress, at, Host().mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Host(), &e);
        QMouseEvent up(QEvent::MouseButtonRelease, at, Host().mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Host(), &up);
    }

    std::unique_ptr<TForm> form;
    TPaintBox* box = nullptr;
    std::vector<TPoint> presses;
};

TEST_F(HiDpiHost, DrawsAtThePhysicalSizeOfItsScreen) {
    ShowOn(2.0);
    EXPECT_EQ(box->Scale(), 2.0);
    EXPECT_EQ(box->Surface().Width(), 80);
    EXPECT_EQ(box->Surface().Height(), 60);
    const QImage& shown = Host().Presented();
    EXPECT_EQ(shown.size(), QSize(80, 60));
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0x0000FFu) << "the frame, two device pixels wide";
    EXPECT_EQ(shown.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shown.pixel(2, 5) & 0xFFFFFF, 0xFF0000u) << "inside it";
    const QImage screen = Host().grab().toImage();
    EXPECT_EQ(screen.size(), QSize(80, 60)) << "one surface pixel per device pixel";
    EXPECT_EQ(screen.pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(screen.pixel(2, 5) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(HiDpiHost, FollowsTheWindowToAScreenOfAnotherRatio) {
    ShowOn(1.0);
    EXPECT_EQ(box->Scale(), 1.0);
    EXPECT_EQ(Host().Presented().size(), QSize(40, 30));
    form->Handle()->windowHandle()->setScreen(ScreenOfRatio(1.25));
    EXPECT_EQ(box->Scale(), 1.25) << "at the move, before the window paints";
    Pump();
    EXPECT_EQ(box->Scale(), 1.25);
    EXPECT_EQ(Host().Presented().size(), QSize(50, 38)) << "painted again at the new size";
    form->Handle()->windowHandle()->setScreen(ScreenOfRatio(1.0));
    Pump();
    EXPECT_EQ(box->Scale(), 1.0);
    EXPECT_EQ(Host().Presented().size(), QSize(40, 30));
}

// A control that draws even lines keeps them on every screen the host moves it to.
TEST_F(HiDpiHost, KeepsTheControlsLineRuleOnEveryScreen) {
    box->SetLineRule(TLineRule::Even);
    ShowOn(1.25);
    EXPECT_EQ(box->Surface().Scale(), TPixelScale(1.25, TLineRule::Even));
    form->Handle()->windowHandle()->setScreen(ScreenOfRatio(2.0));
    Pump();
    EXPECT_EQ(box->Surface().Scale(), TPixelScale(2.0, TLineRule::Even));
}

// Logical edge x lies on physical pixel round(x * r), halves up; physical pixel p belongs to
// the logical pixel whose edges enclose it. Qt reports physical pixel p at p / r.
struct MouseMapCase {
    qreal Ratio;
    // Physical pixels, and the logical pixel each belongs to, worked out from the edges.
    std::vector<std::pair<int, int>> Pixels;
};

const MouseMapCase kMouseMaps[] = {
    // Edges 0, 1, 3, 4, 5, 6, 8, ..., 44 (35 x 1.25 = 43.75).
    {1.25, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 5}, {44, 35}}},
    // Edges 0, 2 (1.5), 3, 5 (4.5), 6, 8 (7.5), ..., 53 (35 x 1.5 = 52.5), 54.
    {1.5, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {53, 35}, {54, 36}}},
    // Edges 0, 2 (1.75), 4 (3.5), 5 (5.25), 7, 9 (8.75), 11 (10.5), 12 (12.25), 14, ..., 61
    // (35 x 1.75 = 61.25).
    {1.75,
     {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {11, 6}, {12, 7}, {61, 35}}},
};

TEST_F(HiDpiHost, MapsTheMouseBackToTheLogicalPixelUnderIt) {
    // 40 high, the box takes the presses down to logical row 35.
    box->SetHeight(40);
    for (const MouseMapCase& c : kMouseMaps) {
        SCOPED_TRACE(c.Ratio);
        ShowOn(c.Ratio);
        ASSERT_EQ(box->Scale(), c.Ratio);
        presses.clear();
        for (const auto& [physical, logical] : c.Pixels)
            Press(QPointF(physical / c.Ratio, physical / c.Ratio));
        ASSERT_EQ(presses.size(), c.Pixels.size());
        for (std::size_t i = 0; i < c.Pixels.size(); ++i) {
            const int logical = c.Pixels[i].second;
            EXPECT_EQ(presses[i], (TPoint{logical, logical})) << "physical " << c.Pixels[i].first;
        }
    }
}

// Off the device grid at 1.25: a box whose top is at logical row 10 lies at device row 12.5, one
// at row 9 at 11.25. Qt puts the widget at the rounded row (13, 11), so the surface's row 0 is
// drawn there, and the window system's pointer rows from there on are physical rows 0, 1, 2,
// 3: logical 0, 1, 1, 2.
TEST_F(HiDpiHost, MapsTheMouseOffTheDeviceGridAsThePaintPlacesTheSurface) {
    struct Case {
        int Top;
        int DeviceTop;
    };
    for (const Case c : {Case{10, 13}, Case{9, 11}}) {
        box->SetTop(c.Top);
        ShowOn(1.25);
        ASSERT_EQ(box->Scale(), 1.25);
        presses.clear();
        // Device row n of the window is logical n / 1.25, row n / 1.25 - Top of the box.
        for (int n = c.DeviceTop; n < c.DeviceTop + 4; ++n)
            Press(QPointF(10 / 1.25, n / 1.25 - c.Top));
        const std::vector<TPoint> expected{{8, 0}, {8, 1}, {8, 1}, {8, 2}};
        EXPECT_EQ(presses, expected) << "top " << c.Top;
        // The picture: the frame's top row, blue, is that device row; the row above is the
        // form's.
        const QImage window = form->Handle()->grab().toImage();
        EXPECT_EQ(window.pixel(30, c.DeviceTop) & 0xFFFFFF, 0x0000FFu) << "top " << c.Top;
        EXPECT_EQ(window.pixel(30, c.DeviceTop + 1) & 0xFFFFFF, 0xFF0000u) << "top " << c.Top;
        EXPECT_NE(window.pixel(30, c.DeviceTop - 1) & 0xFFFFFF, 0x0000FFu) << "top " << c.Top;
    }
}

TEST_F(HiDpiHost, PresentsOnlyWhatADrawingBetweenPaintsChanged) {
    ShowOn(2.0);
    box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        box->Canvas()->Brush = TBrush{clLime};
        box->Canvas()->FillRect({x, y, x + 2, y + 2});
    };
    PaintAreas areas;
    Host().installEventFilter(&areas);
    Press(QPointF(5, 5));
    Pump();
    Host().removeEventFilter(&areas);
    const QImage shown = Host().grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(13, 13) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shown.pixel(14, 14) & 0xFFFFFF, 0xFF0000u);
    // Logical pixels 5 and 6 changed: they are drawn, with at most one pixel around them.
    EXPECT_TRUE((QRegion(5, 5, 2, 2) - areas.Painted).isEmpty()) << "the change is drawn";
    EXPECT_TRUE((areas.Painted - QRegion(4, 4, 4, 4)).isEmpty()) << "and nothing far from it";
}

// The column ColumnOnDeviceGrid gives a widget `at` columns into its window: the column asked
// for where its left edge lies on a whole device pixel, else the nearest such column left of it
// within seven, else the column asked for. At 1.5 the window's even columns lie on the grid, at
// 1.25 its multiples of 4 and at 9/8 of 8; Qt holds 13/12 a little off, where of the first
// columns only column 0 is on it.
TEST(ColumnOnDeviceGrid, MovesAColumnLeftOntoTheDeviceGrid) {
    struct Case {
        qreal Ratio;
        int At, Column, Expected;
    };
    // At 1.25, 1 column in, the window's columns 3, 2 and 1 are none on the grid; at 13/12 column
    // 0 lies eight back from column 8, out of reach.
    const Case cases[] = {
        {1.0, 1, 3, 3},  {2.0, 1, 3, 3},     {1.5, 0, 2, 2},     {1.5, 0, 3, 2},
        {1.5, 0, 1, 0},  {1.5, 1, 2, 1},     {1.25, 0, 6, 4},    {1.25, 3, 6, 5},
        {1.25, 1, 2, 2}, {9.0 / 8, 0, 7, 0}, {9.0 / 8, 0, 8, 8}, {13.0 / 12, 0, 8, 8},
    };
    for (const Case& c : cases) {
        QWidget window;
        QScreen* screen = ScreenOfRatio(c.Ratio);
        window.setScreen(screen);
        window.move(screen->geometry().topLeft() + QPoint(20, 20));
        window.resize(100, 40);
        QWidget child(&window);
        child.setGeometry(c.At, 0, 50, 20);
        window.show();
        Pump();
        ASSERT_NEAR(child.devicePixelRatioF(), c.Ratio, 1e-4);
        EXPECT_EQ(ColumnOnDeviceGrid(child, c.Column), c.Expected)
            << "ratio " << c.Ratio << ", " << c.At << " in, column " << c.Column;
    }
}

} // namespace
