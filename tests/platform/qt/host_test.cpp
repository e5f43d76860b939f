// The Qt host of windowless controls: presenting surfaces, coalescing paints, forwarding the
// mouse; and the desktop's palette as system colours.

#include "platform/pixels/Color.h"
#include "platform/qt/Form.h"
#include "platform/qt/GraphicHost.h"
#include "platform/qt/Palette.h"
#include "support/CaseName.h"
#include "support/QtTesting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace vcl;

namespace {

// Drives a form holding one paint box with synthetic Qt events and checks both what reaches the
// control and what its host shows. The fixture's handlers log mouse events as MouseCall records
// and count paints, so tests compare whole sequences. Painting is deferred: Invalidate only marks
// the box, and the count and the presented image change once Pump has run the event loop. The
// later tests work on process-wide state instead: the system colour table, the environment and the
// application object, which the last test runs to its end.
struct MouseCall {
    char Kind; // 'D'own, 'M'ove, 'U'p
    TMouseButton Button;
    TShiftState Shift;
    int X, Y;
    friend bool operator==(const MouseCall&, const MouseCall&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MouseCall; without it a failed comparison prints raw bytes. The casts make button and shift
// state print as numbers.
void PrintTo(const MouseCall& c, std::ostream* os) {
    *os << c.Kind << " button " << static_cast<int>(c.Button) << " shift " << int(c.Shift) << " at "
        << c.X << "," << c.Y;
}

// A form with one paint box that fills itself with a colour and counts its paints.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt widgets need an application object first, so this comes before the form.
        vcl::testing::EnsureApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(10, 10, 200, 100);
        // The form is the owner and frees the box, so the fixture keeps only a plain pointer. A
        // test that deletes the box itself must clear that pointer.
        box = new TPaintBox(form.get());
        box->SetParent(form.get());
        box->SetBounds(20, 10, 40, 30);
        // The colour is read when the paint runs, not when it is requested: a test sets fill,
        // calls Invalidate and recognises the new paint by its colour.
        box->OnPaint = [this](TObject*) {
            ++paints;
            box->Canvas()->Brush.Color = fill;
            box->Canvas()->FillRect(box->ClientRect());
        };
        box->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            calls.push_back({'D', b, s, x, y});
        };
        // A move event names no button, so mbLeft is a filler here. Expected lists carry it for
        // moves even while the right button is held.
        box->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
            calls.push_back({'M', mbLeft, s, x, y});
        };
        box->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            calls.push_back({'U', b, s, x, y});
        };
        // The first paint happens here and is then taken off the count, so each test starts with a
        // red, presented box and zero paints.
        form->Show();
        vcl::testing::Pump();
        paints = 0;
    }

    // Looks the host up anew on each call and dereferences it, so it may be used only while the
    // box is alive and on the form.
    TGraphicHost& Host() const { return *form->HostOf(box); }
    // The mask drops the alpha byte, leaving 0xRRGGBB to compare with: clBlue shows as 0x0000FF.
    QRgb Shown(int x, int y) const { return Host().Presented().pixel(x, y) & 0xFFFFFF; }

    // As in Qt, button is the one that changed and buttons are those held after the event, so the
    // release of a lone button passes NoButton. The event is delivered straight to the host before
    // the call returns, even for a point outside it, so the log can be checked without Pump.
    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods, QPointF at) {
        QMouseEvent e(type, at, Host().mapToGlobal(at), button, buttons, mods);
        QCoreApplication::sendEvent(&Host(), &e);
    }

    std::unique_ptr<TForm> form;
    TPaintBox* box = nullptr;
    TColor fill = clRed;
    int paints = 0;
    std::vector<MouseCall> calls;
};

TEST_F(HostTest, ManyRepaintRequestsGiveOnePaintThatIsPresented) {
    fill = clBlue;
    for (int i = 0; i < 5; ++i) box->Invalidate();
    EXPECT_EQ(paints, 0) << "a repaint request paints nothing at once";
    vcl::testing::Pump();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Shown(0, 0), 0x0000FFu);
    // The last pixel of the 40 x 30 box: together with (0, 0) it shows that the fill reached both
    // ends.
    EXPECT_EQ(Shown(39, 29), 0x0000FFu);
    // What the host draws on screen is the presented surface.
    const QImage screen = Host().grab().toImage();
    EXPECT_EQ(screen.pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(HostTest, AnExposeShowsTheSurfaceAgainWithoutPainting) {
    // repaint() makes Qt paint the widgets at once, without marking the control. The count must
    // stay 0 and the red from SetUp must still be there.
    Host().repaint();
    form->Handle()->repaint();
    vcl::testing::Pump();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(Host().grab().toImage().pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(HostTest, DrawingInAMouseHandlerIsPresentedWithoutAPaint) {
    box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        box->Canvas()->Brush.Color = clLime;
        box->Canvas()->FillRect({x, y, x + 3, y + 3});
    };
    // The handler fills from (7, 8) to (10, 11), right and bottom excluded, so (9, 10) is the last
    // green pixel and (10, 11) is still red. No Pump runs in between: the drawing has to be
    // presented by the time the event has been handled.
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {7, 8});
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(Shown(7, 8), 0x00FF00u);
    EXPECT_EQ(Shown(9, 10), 0x00FF00u);
    EXPECT_EQ(Shown(10, 11), 0xFF0000u);
}

TEST_F(HostTest, MouseReachesTheControlInClientCoordinatesWithButtonAndShiftState) {
    // The fractions are cut off, not rounded: 10.7 arrives as 10.
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier,
         {10.7, 5.2});
    Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier,
         {12, 6});
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, {13, 6});
    // The shift state joins the modifiers with the buttons still held. The press therefore
    // includes ssLeft, while the release, with nothing held any more, has ssCtrl alone.
    const std::vector<MouseCall> expected{
        {'D', mbLeft, ssCtrl | ssLeft, 10, 5},
        {'M', mbLeft, ssShift | ssAlt | ssLeft, 12, 6},
        {'U', mbLeft, ssCtrl, 13, 6},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(HostTest, OnlyTheLeftButtonCapturesTheMouse) {
    // Left: moves and the release outside the control still reach it.
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {5, 5});
    Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, {-10, 200});
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {300, -4});
    // Right: they do not, unless they are over the control.
    Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, {5, 5});
    Send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::NoModifier, {-10, 200});
    // (39, 29) is the last pixel inside the box and is delivered; the release at x = 40 is one
    // past the right edge and is not.
    Send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::NoModifier, {39, 29});
    Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, {40, 5});
    Send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier, {1, 1});
    Send(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier, {2, 2});
    // Nine events give seven calls: the right button's move to (-10, 200) and its release at (40,
    // 5) are missing.
    const std::vector<MouseCall> expected{
        {'D', mbLeft, ssLeft, 5, 5},    {'M', mbLeft, ssLeft, -10, 200},
        {'U', mbLeft, 0, 300, -4},      {'D', mbRight, ssRight, 5, 5},
        {'M', mbLeft, ssRight, 39, 29}, {'D', mbMiddle, ssMiddle, 1, 1},
        {'U', mbMiddle, 0, 2, 2},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(HostTest, HostFollowsTheControlsBoundsAndVisibility) {
    box->SetBounds(30, 40, 50, 20);
    // The geometry follows at once, before the loop runs; the image gets its new size only with
    // the paint that Pump brings.
    EXPECT_EQ(Host().geometry(), QRect(30, 40, 50, 20));
    vcl::testing::Pump();
    EXPECT_EQ(Host().Presented().size(), QSize(50, 20)) << "the resized surface is presented";
    box->SetVisible(false);
    EXPECT_FALSE(Host().isVisible());
    box->SetVisible(true);
    EXPECT_TRUE(Host().isVisible());

    delete box;
    box = nullptr;
    EXPECT_EQ(form->HostOf(box), nullptr);
    // Gives anything still queued for the deleted box its turn while the test is running.
    vcl::testing::Pump();
}

// A control laid out before it goes on the form gets a host at its bounds, and a control of no
// size a host of no size, which takes no click meant for the form.
TEST_F(HostTest, AHostStartsAtItsControlsBounds) {
    // Made without an owner, so the test deletes it itself at the end.
    auto* placed = new TPaintBox(nullptr);
    placed->SetBounds(70, 20, 30, 15);
    placed->SetParent(form.get());
    ASSERT_NE(form->HostOf(placed), nullptr);
    EXPECT_EQ(form->HostOf(placed)->geometry(), QRect(70, 20, 30, 15));
    placed->SetBounds(70, 20, 0, 0);
    EXPECT_EQ(form->HostOf(placed)->geometry(), QRect(70, 20, 0, 0));
    delete placed;
}

// Controls marked before the paint pump is there are painted by the loop's first turn after it.
TEST_F(HostTest, MarksMadeBeforeThePumpArePainted) {
    // With the pump gone, Invalidate has nothing to wake, so the mark must be kept until
    // InstallPaintPump. Installing it again also leaves the pump in place for the tests that
    // follow.
    RemovePaintPump();
    fill = clBlue;
    box->Invalidate();
    InstallPaintPump();
    vcl::testing::Pump();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Shown(0, 0), 0x0000FFu);
}

// A left press and release on the control is one click; a release without a press of its own
// (the press went to another widget) is none.
TEST_F(HostTest, APressAndReleaseIsOneClick) {
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(clicks, 0) << "a release alone";
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {5, 5});
    // The release is one pixel from the press: a click needs both on the control, not on the same
    // spot.
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {6, 5});
    EXPECT_EQ(clicks, 1);
    // The first release used up the press, so this one has none to pair with.
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {6, 5});
    EXPECT_EQ(clicks, 1) << "a second release";
    // The box is 30 rows high: row 30 lies just below it.
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {5, 5});
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {5, 30});
    EXPECT_EQ(clicks, 1) << "a release below the control";
}

TEST_F(HostTest, APresentSaysWhetherTheSurfaceChanged) {
    // The Pump in SetUp has already presented the first paint, so nothing is left over.
    EXPECT_FALSE(Host().Present()) << "nothing drawn since the last";
    box->Canvas()->Brush.Color = clLime;
    box->Canvas()->FillRect({1, 1, 4, 4});
    EXPECT_TRUE(Host().Present());
    EXPECT_FALSE(Host().Present()) << "presented already";
}

// Drawn into a pixmap that keeps alpha (a grab of a translucent window), the control is opaque:
// the surface's pixels have no alpha byte of their own.
TEST_F(HostTest, RenderedIntoAPixmapWithAlphaItIsOpaque) {
    QPixmap target(40, 30);
    target.fill(Qt::transparent);
    // Without an alpha channel the pixmap would read back as opaque whatever was drawn, and the
    // check below would prove nothing.
    ASSERT_TRUE(target.hasAlphaChannel());
    Host().render(&target);
    // Compared without the mask used in Shown, because the alpha byte, 0xFF, is the point here.
    EXPECT_EQ(target.toImage().pixel(5, 5), 0xFFFF0000u);
}

// A handler may free the control that raised its event, or the whole form, as a slot may delete
// its sender; the host then touches neither again. Without the guard each case reads freed
// memory, which the sanitizer preset reports.
struct FreeCase {
    const char* Name;
    // The event whose handler frees; the gesture that raises it.
    enum { Down, Move, Click, Up, DblClick } Event;
    bool Form; // frees the form rather than the control
};

using vcl::testing::PrintTo;

// HostTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HostFreeTest : public HostTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(HostFreeTest, AHandlerMayFreeTheControlOrItsForm) {
    const FreeCase& c = GetParam();
    int frees = 0;
    auto free = [this, &frees, &c] {
        ++frees;
        // Freeing the form takes the box with it, so the pointer is cleared after either branch.
        if (c.Form)
            form.reset();
        else
            delete box;
        box = nullptr;
    };
    switch (c.Event) {
    case FreeCase::Down:
        box->OnMouseDown = [free](TObject*, TMouseButton, TShiftState, int, int) { free(); };
        break;
    case FreeCase::Move:
        box->OnMouseMove = [free](TObject*, TShiftState, int, int) { free(); };
        break;
    case FreeCase::Click:
        box->OnClick = [free](TObject*) { free(); };
        break;
    case FreeCase::Up:
        box->OnMouseUp = [free](TObject*, TMouseButton, TShiftState, int, int) { free(); };
        break;
    case FreeCase::DblClick:
        box->OnDblClick = [free](TObject*) { free(); };
        break;
    }
    // A QPointer turns null when its object is destroyed. Host() cannot serve here, as it goes
    // through the form and the box, which the handler may have freed.
    QPointer<TGraphicHost> host(&Host());
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // When the press has already freed the host, the release that follows is skipped.
        if (!host) return;
        QMouseEvent e(type, QPointF(5, 5), host->mapToGlobal(QPointF(5, 5)), button, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(host, &e);
    };
    // A move and a double click are sent alone, while the others need the full press and release.
    // For Click and Up the press only goes to the fixture's log, and the release sets off the
    // handler.
    if (c.Event == FreeCase::Move) {
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    } else if (c.Event == FreeCase::DblClick) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    } else {
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    }
    // One call shows that the gesture did raise the event, and that it was not raised again after
    // the free.
    EXPECT_EQ(frees, 1);
    EXPECT_TRUE(host.isNull()) << "the host goes with its control";
    vcl::testing::Pump();
}

const FreeCase kFrees[] = {
    {"the press frees the control", FreeCase::Down, false},
    {"a move frees the control", FreeCase::Move, false},
    {"the click frees the control", FreeCase::Click, false},
    {"the release frees the control", FreeCase::Up, false},
    {"the double click frees the control", FreeCase::DblClick, false},
    {"the press frees the form", FreeCase::Down, true},
    {"the click frees the form", FreeCase::Click, true},
    {"the release frees the form", FreeCase::Up, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostFreeTest, ::testing::ValuesIn(kFrees),
                         vcl::testing::CaseName());

TEST(Palette, DesktopRolesBecomeSystemColours) {
    vcl::testing::EnsureApplication();
    QPalette p;
    struct Role {
        QPalette::ColorRole Role;
        SysColor Color;
        QColor Value;
    };
    // No two channel values are alike, so a mix-up of roles or of red, green and blue shows up as
    // a wrong number.
    const Role roles[] = {
        {QPalette::Button, SysColor::BtnFace, QColor(1, 2, 3)},
        {QPalette::Dark, SysColor::BtnShadow, QColor(4, 5, 6)},
        {QPalette::Light, SysColor::BtnHighlight, QColor(7, 8, 9)},
        {QPalette::ButtonText, SysColor::BtnText, QColor(10, 11, 12)},
        {QPalette::Highlight, SysColor::Highlight, QColor(13, 14, 15)},
        {QPalette::HighlightedText, SysColor::HighlightText, QColor(16, 17, 18)},
        {QPalette::Base, SysColor::Window, QColor(19, 20, 21)},
        {QPalette::Text, SysColor::WindowText, QColor(22, 23, 24)},
    };
    // Sets the active, inactive and disabled groups alike, so the result does not depend on which
    // group is read.
    for (const Role& r : roles) p.setColor(QPalette::All, r.Role, r.Value);
    LoadSystemColors(p);
    for (const Role& r : roles)
        EXPECT_EQ(SystemColors::Get(r.Color), RGB(r.Value.red(), r.Value.green(), r.Value.blue()))
            << "system colour " << static_cast<int>(r.Color);
    // The caption colours have no row of their own above: they take the values of Highlight and
    // HighlightedText.
    EXPECT_EQ(SystemColors::Get(SysColor::ActiveCaption), RGB(13, 14, 15));
    EXPECT_EQ(SystemColors::Get(SysColor::CaptionText), RGB(16, 17, 18));
    // A control's system colour resolves through the loaded table.
    EXPECT_EQ(ColorToPixel(clBtnFace), 0x010203u);
    // The table is shared by the whole process, so the application's own palette is loaded back
    // for later tests.
    LoadSystemColors(QApplication::palette());
}

// ---- the application object ------------------------------------------------------------------

class ScopedEnv {
public:
    // Copies the old value, since a later setenv may invalidate the pointer from getenv. The name
    // itself is not copied and must outlive the object, as a string literal does.
    explicit ScopedEnv(const char* name) : FName(name) {
        if (const char* v = std::getenv(name)) FOld = v;
    }
    ~ScopedEnv() {
        // A variable that was unset is removed again rather than left empty; the optional keeps
        // the two apart.
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }
    // Null removes the variable and "" sets it to empty. It can be const because it changes the
    // environment, not the object.
    void Set(const char* value) const {
        if (value)
            setenv(FName, value, 1);
        else
            unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

TEST(Application, SaysWhenThereIsNoDisplayToOpen) {
    struct Case {
        const char* Platform;
        const char* Display;
        const char* Wayland;
        bool Problem;
    };
    // Empty variables count as unset, and xcb without DISPLAY is a problem. A set WAYLAND_DISPLAY
    // is enough with no platform named, while offscreen and wayland pass with neither display
    // variable set.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true},      {"", "", "", true},
        {"xcb", nullptr, nullptr, true},        {nullptr, nullptr, "wayland-0", false},
        {"offscreen", nullptr, nullptr, false}, {"wayland", nullptr, nullptr, false},
    };
    // Held for the whole loop, so the three variables get their old values back on leaving the
    // test, also after a failure.
    const ScopedEnv platform("QT_QPA_PLATFORM"), display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        platform.Set(c.Platform);
        display.Set(c.Display);
        wayland.Set(c.Wayland);
        const auto problem = TApplication::DisplayProblem();
        // Streaming a null char pointer is undefined, hence the "(unset)" texts.
        EXPECT_EQ(problem.has_value(), c.Problem)
            << "QT_QPA_PLATFORM=" << (c.Platform ? c.Platform : "(unset)")
            << " DISPLAY=" << (c.Display ? c.Display : "(unset)")
            << " WAYLAND_DISPLAY=" << (c.Wayland ? c.Wayland : "(unset)");
        if (problem) {
            EXPECT_NE(problem->find("DISPLAY"), std::string::npos) << *problem;
        }
    }
}

TEST(Application, RunEndsWithCodeZeroWhenTheMainFormCloses) {
    vcl::testing::EnsureApplication();
    // Static because a variable can be a template argument of CreateForm only if it has static
    // storage duration.
    static TForm* main = nullptr;
    static TForm* other = nullptr;
    Application.CreateForm<main>();
    Application.CreateForm<other>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Application.MainForm(), main) << "the first form created is the main form";
    bool shown = false;
    // Run blocks until the loop ends, so the check and the Close are queued beforehand and run
    // from inside the loop.
    QTimer::singleShot(0, [&] {
        shown = main->Handle()->isVisible();
        main->Close();
    });
    EXPECT_EQ(Application.Run(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(main, nullptr) << "the forms are freed when the loop ends";
    EXPECT_EQ(other, nullptr);
    // Run leaves the application shut down, so code that needs it afterwards has to initialise it
    // again.
    EXPECT_FALSE(Application.Initialized());
}

} // namespace
