#include "WidgetTesting.h"

#include "KeyInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vcl::testing {

namespace {

// The one QApplication of the test program, made before the first test and gone after the last,
// while Qt is still whole.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The tests never open a real window, and read times and dates in the default formats.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        static int argc = 1;
        static char name[] = "widget_tests";
        static char* argv[] = {name, nullptr};
        FApp = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { FApp.reset(); }

private:
    std::unique_ptr<QApplication> FApp;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

void Pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void UseClassicFont(DayruleWidget& ruler) {
    QFont classic("MS Sans Serif");
    classic.setPixelSize(11);
    ruler.setFont(classic);
}

RulerWindow::RulerWindow(int width) : FWindow(new QWidget), FRuler(new DayruleWidget) {
    QPalette p = FWindow->palette();
    p.setColor(QPalette::Window, QColor(kParentColor));
    FWindow->setPalette(p);
    FWindow->setAutoFillBackground(true);
    UseClassicFont(*FRuler);
    auto* layout = new QVBoxLayout(FWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FRuler);
    layout->addStretch();
    FWindow->resize(width, 100);
    FWindow->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow));
    Pump();
}

RulerWindow::~RulerWindow() {
    delete FWindow.data();
}

void RulerWindow::Resize(int width) {
    // The layout takes in new size hints first, or the window keeps an old minimum.
    Pump();
    FWindow->resize(width, 100);
    Pump();
}

QImage RulerWindow::Shown() const {
    Pump();
    return FWindow->grab().toImage();
}

QPoint RulerWindow::At(int x, int y) const {
    return FRuler->mapTo(FWindow, QPoint(x, y));
}

void RulerWindow::Press(QPoint at, Qt::KeyboardModifiers mods) {
    QTest::mousePress(FWindow->windowHandle(), Qt::LeftButton, mods, At(at.x(), at.y()));
}

void RulerWindow::Move(QPoint to) {
    QTest::mouseMove(FWindow->windowHandle(), At(to.x(), to.y()));
}

void RulerWindow::Release(QPoint at, Qt::KeyboardModifiers mods) {
    QTest::mouseRelease(FWindow->windowHandle(), Qt::LeftButton, mods, At(at.x(), at.y()));
    Pump();
}

void RulerWindow::Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods) {
    Press(from, mods);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) Move(from + (to - from) * i / kSteps);
    Release(to, mods);
}

TabWindow::TabWindow() : before(new QLineEdit), ruler(new DayruleWidget), after(new QLineEdit) {
    auto* layout = new QVBoxLayout(&window);
    // The ruler fills the window's width, so its columns are the window's.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(before);
    layout->addWidget(ruler);
    layout->addWidget(after);
    UseClassicFont(*ruler);
    window.resize(772, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Activate(window);
    before->setFocus();
    Pump();
}

} // namespace vcl::testing
