// The Qt host on high-density screens: three offscreen screens of device pixel ratio 1, 1.25 and
// 2 side by side. The control follows the ratio of the screen its window is on, its surface has
// the physical size, the image is shown one surface pixel per device pixel, and the mouse maps
// back to the logical pixel drawn under the pointer.

#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/GraphicHost.h"
#include "support/OffscreenScreens.h"
#include "support/PaintAreas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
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

// Screens at logical DPI 96, 120 and 192 over a base of 96: ratios 1, 1.25 and 2.
class HiDpiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        screens.emplace(::testing::TempDir(),
                        std::initializer_list<vcl::testing::OffscreenScreen>{
                            {"one", 96}, {"oneandaquarter", 120}, {"two", 192}});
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

TEST_F(HiDpiHost, MapsTheMouseBackToTheLogicalPixelUnderIt) {
    // 40 high, the box takes the presses down to logical row 35.
    box->SetHeight(40);
    ShowOn(1.25);
    ASSERT_EQ(box->Scale(), 1.25);
    // Logical edges at physical 0, 1, 3, 4, 5, 6 (round(x * 1.25), halves up): physical pixel 0
    // belongs to logical 0, 1 and 2 to logical 1, 3 to 2, 4 to 3, 5 to 4, and 44 (the edge of
    // 35 at 43.75) to 35. Qt reports physical pixel p at p / 1.25.
    for (int p : {0, 1, 2, 3, 4, 5, 44}) Press(QPointF(p / 1.25, p / 1.25));
    const std::vector<TPoint> expected{{0, 0}, {1, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {35, 35}};
    ASSERT_EQ(presses.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(presses[i], expected[i]) << "press " << i;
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

} // namespace
