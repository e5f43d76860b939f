// What the user meets: the DayruleWidget in a real window (Qt's offscreen platform, screens of
// device pixel ratio 1 and 2) against its headline peer, a QPainter widget that keeps its
// finished picture in a QImage (DemoWidgets.h), and a dragged QSlider, in one run:
//
// - a full repaint through Qt: QWidget::repaint(), that is the widget's paint into Qt's backing
//   store and Qt's flush of it, with nothing changed (an expose), next to the floor, one memcpy
//   of the surface's bytes;
// - a drag frame: one mouse move sent to the widget during a drag, the pointer sweeping to and
//   fro across it, and what the event loop then does with the events the move posted: the frame
//   Qt draws (its update request), with the tip and the cursor as the widget keeps them. The
//   benchmark's CPU column is the processor time a frame costs.
//
// Before the benchmarks run, the peer's picture in the window is compared with the widget's,
// pixel by pixel outside the text cells; the program stops with exit code 1 when they differ.

#include "bench/DemoWidgets.h"
#include "bench/Loops.h"
#include "bench/Main.h"
#include "tests/support/OffscreenScreens.h"
#include "widget/WidgetPrivate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace vcl::bench;
using vcl::testing::ScreenOfRatio;

namespace {

void Pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A slider whose handle's place can be asked for.
class TSlider : public QSlider {
public:
    TSlider() : QSlider(Qt::Horizontal) {
        setRange(0, kWidth);
        setFixedSize(kWidth, kHeight);
    }
    QPoint HandleCentre() {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)
            .center();
    }
};

enum Kind { kRuler, kPeer, kSlider };

// One widget of the kind alone in a window of its size on the screen of the ratio, shown and
// painted; the window goes with it.
struct TWindow {
    QWidget Window;
    QWidget* Widget = nullptr;

    TWindow(Kind kind, qreal ratio, int ranges) {
        if (kind == kRuler) {
            auto* ruler = new DayruleWidget(&Window);
            UseDemoLook(*ruler, ranges);
            Widget = ruler;
        } else if (kind == kPeer) {
            Widget = new TCachedPeer(ranges);
            Widget->setParent(&Window);
        } else {
            Widget = new TSlider;
            Widget->setParent(&Window);
        }
        QScreen* screen = ScreenOfRatio(ratio);
        Window.setScreen(screen);
        Window.move(screen->geometry().topLeft() + QPoint(10, 10));
        Window.setFixedSize(kWidth, kHeight);
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window)) std::fputs("widget_bench: no expose\n", stderr);
        Pump();
    }
    bool Ready(benchmark::State& state, qreal ratio) const {
        if (Widget->devicePixelRatioF() != ratio) {
            state.SkipWithError("the window is not on a screen of the ratio");
            return false;
        }
        return true;
    }
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, Widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget, &e);
    }
};

// Counts the paints Qt delivers to a widget.
class TPaintCount : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        Paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Arguments: kind (0 the ruler, 1 the peer), scale in hundredths.
void BM_FullRepaint(benchmark::State& state) {
    const qreal ratio = ScaleArg(state.range(1));
    TWindow w(static_cast<Kind>(state.range(0)), ratio, 48);
    if (!w.Ready(state, ratio)) return;
    TPaintCount count;
    w.Widget->installEventFilter(&count);
    for (auto _ : state) {
        w.Widget->repaint();
        benchmark::ClobberMemory();
    }
    if (count.Paints < static_cast<int>(state.iterations())) state.SkipWithError("no paint");
}
BENCHMARK(BM_FullRepaint)->ArgsProduct({{kRuler, kPeer}, {100, 200}});

// The floor: one memcpy of the surface's bytes.
void BM_Floor(benchmark::State& state) {
    CopyFloorLoop(state, DemoRuler(0, ScaleArg(state.range(0)))->Surface().Bytes());
}
BENCHMARK(BM_Floor)->Arg(100)->Arg(200);

// Arguments: kind (0 the ruler, 1 the peer, 2 a QSlider), scale in hundredths.
void BM_DragFrame(benchmark::State& state) {
    const qreal ratio = ScaleArg(state.range(1));
    const auto kind = static_cast<Kind>(state.range(0));
    TWindow w(kind, ratio, 48);
    if (!w.Ready(state, ratio)) return;
    const int y = kind == kSlider ? static_cast<TSlider*>(w.Widget)->HandleCentre().y() : 45;
    const int start = kind == kSlider ? static_cast<TSlider*>(w.Widget)->HandleCentre().x() : 100;
    w.Send(QEvent::MouseButtonPress, QPointF(start, y), Qt::LeftButton, Qt::LeftButton);
    TPaintCount count;
    w.Widget->installEventFilter(&count);
    int x = start, step = 7;
    for (auto _ : state) {
        x += step;
        if (x > 760 || x < 10) step = -step;
        w.Send(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton);
        // What the event loop does next: everything the move posted, the frame among it.
        QCoreApplication::sendPostedEvents();
        benchmark::ClobberMemory();
    }
    w.Widget->removeEventFilter(&count);
    w.Send(QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton);
    if (count.Paints < static_cast<int>(state.iterations()) / 2)
        state.SkipWithError("the moves were not drawn");
    if (kind == kSlider && static_cast<QSlider*>(w.Widget)->isSliderDown())
        state.SkipWithError("the slider is still down");
}
BENCHMARK(BM_DragFrame)->ArgsProduct({{kRuler, kPeer, kSlider}, {100, 200}});

// The text cells of the two pictures, as qpainter_bench finds them.
std::vector<QRect> Cells() {
    const TQtRuler peer(0, 1.0);
    const auto ruler = DemoRuler(0);
    return TextCells(peer, *ruler);
}

// The peer's picture in its window against the widget's, outside the text cells.
long WindowDifferences(qreal ratio) {
    TWindow ruler(kRuler, ratio, 48), peer(kPeer, ratio, 48);
    const QImage a = ruler.Window.grab().toImage(), b = peer.Window.grab().toImage();
    return DifferencesOutsideText(a, b, Cells(), vcl::TPixelScale(ratio));
}

} // namespace

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    // The offscreen platform says of every tip it shows that it cannot raise it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s%s\n", type >= QtCriticalMsg ? "widget_bench: " : "",
                         qPrintable(text));
    });
    const vcl::testing::OffscreenScreens screens(std::filesystem::temp_directory_path().string(),
                                                 {{"one", 96}, {"two", 192}});
    QApplication app(argc, argv);
    for (qreal ratio : {1.0, 2.0})
        if (const long n = WindowDifferences(ratio); n != 0) {
            std::fprintf(stderr,
                         "widget_bench: the peer's window (scale %.2f) differs from the "
                         "widget's in %ld pixels outside the texts\n",
                         ratio, n);
            return 1;
        }
    std::puts("widget_bench: the peer shows the widget's picture (texts aside)");
    return RunBenchmarks(argc, argv);
}
