// A drag move through the real Qt host of the demo's windowless controls, next to the move alone,
// in one run: the move and then the host's present (Qt asked to redraw the area that changed);
// the same delivered as a Qt mouse event, which the host maps and forwards; and that with Qt
// drawing the window too (the changed area copied from the surface into Qt's backing store),
// which any Qt widget pays for. The offscreen platform with two screens,
// of device pixel ratio 1 and 2; the window is moved to the screen each benchmark asks for.

#include "bench/DemoRuler.h"
#include "bench/Main.h"
#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/GraphicHost.h"
#include "tests/support/OffscreenScreens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

using namespace vcl;
using namespace vcl::bench;

namespace {

void Pump() {
    for (int i = 0; i < 3; ++i) Application.ProcessMessages();
}

// The demo's ruler in a form on the screen of the given ratio, a drag begun at x = 100.
struct THosted {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TDayrule* Ruler = nullptr;

    THosted(int ranges, double scale) {
        Form->SetBounds(0, 0, 836, 120);
        Ruler = DemoRuler(ranges, 1.0, Form.get()).release(); // the form owns it
        Ruler->SetParent(Form.get());
        Ruler->SetBounds(26, 7, kWidth, kHeight);
        Form->Show();
        for (QScreen* s : QGuiApplication::screens())
            if (s->devicePixelRatio() == scale) Form->Handle()->windowHandle()->setScreen(s);
        Pump();
        Ruler->MouseDown(mbLeft, 0, 100, 45);
    }
    ~THosted() { Ruler->MouseUp(mbLeft, ssCtrl, 100, 45); }
    TGraphicHost& Host() const { return *Form->HostOf(Ruler); }
    bool Ready(benchmark::State& state, double scale) const {
        if (Ruler->Scale() != scale)
            state.SkipWithError("the window is not on a screen of the ratio");
        else if (!Ruler->Dragging())
            state.SkipWithError("the press started no drag");
        else
            return true;
        return false;
    }
    void Move(int x) const {
        const QPointF at(x, 45);
        QMouseEvent e(QEvent::MouseMove, at, Host().mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&Host(), &e);
    }
};

// The pointer sweeps to and fro across the ruler, as in ruler_bench. The third argument of each
// benchmark says whether it presents (1), which is then checked.
int NextX(int& x, int& step) {
    x += step;
    if (x > 760 || x < 10) step = -step;
    return x;
}

// A drag on the hosted demo ruler at the benchmark's ranges and scale (in hundredths), one
// `move` per iteration as the pointer sweeps.
template <typename Move> void Sweep(benchmark::State& state, Move move) {
    const double scale = ScaleArg(state.range(1));
    const THosted h(static_cast<int>(state.range(0)), scale);
    if (!h.Ready(state, scale)) return;
    int x = 100, step = 7;
    for (auto _ : state) {
        move(h, NextX(x, step));
        benchmark::ClobberMemory();
    }
    const TRect left = h.Ruler->Surface().DirtyArea();
    if (left.Left < left.Right && state.range(2) != 0)
        state.SkipWithError("the host did not present the moves");
}

void BM_Move(benchmark::State& state) {
    Sweep(state, [](const THosted& h, int x) {
        h.Ruler->MouseMove(0, x, 45);
        benchmark::DoNotOptimize(h.Ruler->Surface().Data());
    });
}
BENCHMARK(BM_Move)->ArgsProduct({{0, 10'000}, {100, 200}, {0}});

// The move, then the host's present: Qt asked to redraw the area that changed.
void BM_MoveThenPresent(benchmark::State& state) {
    Sweep(state, [](const THosted& h, int x) {
        h.Ruler->MouseMove(0, x, 45);
        h.Host().Present();
        benchmark::DoNotOptimize(h.Ruler->Surface().Data());
    });
}
BENCHMARK(BM_MoveThenPresent)->ArgsProduct({{0, 10'000}, {100, 200}, {1}});

// The same through Qt's event: the host maps the pointer, forwards the move and presents.
void BM_MoveAndPresent(benchmark::State& state) {
    Sweep(state, [](const THosted& h, int x) {
        h.Move(x);
        benchmark::DoNotOptimize(h.Ruler->Surface().Data());
    });
}
BENCHMARK(BM_MoveAndPresent)->ArgsProduct({{0, 10'000}, {100, 200}, {1}});

void BM_MovePresentAndQtDraws(benchmark::State& state) {
    Sweep(state, [](const THosted& h, int x) {
        h.Move(x);
        // What the event loop does next: everything the move posted, Qt's frame among it.
        QCoreApplication::sendPostedEvents();
    });
}
BENCHMARK(BM_MovePresentAndQtDraws)->ArgsProduct({{0, 10'000}, {100, 200}, {1}});

} // namespace

int main(int argc, char** argv) {
    // Ratio 1 and ratio 2, side by side.
    const vcl::testing::OffscreenScreens screens(std::filesystem::temp_directory_path().string(),
                                                 {{"one", 96}, {"two", 192}});
    Application.Initialize();
    const int status = RunBenchmarks(argc, argv);
    Application.Shutdown();
    return status;
}
