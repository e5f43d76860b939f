// Resident memory a widget costs, as a window of a hundred of them shows it: the DayruleWidget in
// the demo ruler's look, its headline peer (a QPainter widget that keeps its finished picture in
// a QImage, DemoWidgets.h) and a QSlider, at device pixel ratio 1 and 2.
//
// Each figure comes from two fresh processes, each with its own QApplication on the offscreen
// platform with one screen of the ratio: one window with 1 widget and one with 100 (48 ranges
// each, stacked), the window the same size in both, so that its backing store is in both; every
// widget shown and painted; then the resident set size (VmRSS). The cost of a widget is the
// difference divided by 99. The benchmarks' times mean nothing; the counters are the figures.

#include "bench/DemoWidgets.h"
#include "bench/Main.h"
#include "tests/support/OffscreenScreens.h"

#include <QApplication>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace vcl::bench;
using vcl::testing::ScreenOfRatio;

namespace {

enum Kind { kRuler, kPeer, kSlider };
constexpr int kMany = 100;

long long ResidentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = -1;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Counts the widgets Qt has painted.
class TPainted : public QObject {
public:
    std::set<QObject*> Widgets;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) Widgets.insert(o);
        return false;
    }
};

QWidget* Make(Kind kind) {
    if (kind == kRuler) {
        auto* ruler = new DayruleWidget;
        UseDemoLook(*ruler, 48);
        return ruler;
    }
    if (kind == kPeer) return new TCachedPeer(48);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setFixedSize(kWidth, kHeight);
    return slider;
}

// In this process: `count` widgets shown and painted on the one screen, of the ratio; the
// resident bytes then, -1 when not every widget was painted.
long long Measure(Kind kind, int count, qreal ratio) {
    const vcl::testing::OffscreenScreens screens(std::filesystem::temp_directory_path().string(),
                                                 {{"only", static_cast<int>(96 * ratio)}});
    static int argc = 1;
    static char name[] = "memory_bench";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    if (!ScreenOfRatio(ratio)) return -1;
    window.setFixedSize(kWidth, kHeight * kMany);
    TPainted painted;
    for (int i = 0; i < count; ++i) {
        QWidget* w = Make(kind);
        w->setParent(&window);
        w->move(0, i * kHeight);
        w->installEventFilter(&painted);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return -1;
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    if (static_cast<int>(painted.Widgets.size()) != count) return -1;
    return ResidentBytes();
}

// Measure in a child process of its own.
long long MeasureApart(Kind kind, int count, qreal ratio) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const long long bytes = Measure(kind, count, ratio);
        const ssize_t written = write(pipeFds[1], &bytes, sizeof bytes);
        _exit(written == sizeof bytes ? 0 : 1);
    }
    close(pipeFds[1]);
    long long bytes = -1;
    if (pid < 0 || read(pipeFds[0], &bytes, sizeof bytes) != sizeof bytes) bytes = -1;
    close(pipeFds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return bytes;
}

// Arguments: kind (0 the ruler, 1 the peer, 2 a QSlider), scale in hundredths.
void BM_MemoryPerWidget(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const qreal ratio = ScaleArg(state.range(1));
    long long one = -1, many = -1;
    for (auto _ : state) {
        one = MeasureApart(kind, 1, ratio);
        many = MeasureApart(kind, kMany, ratio);
    }
    if (one < 0 || many < 0) {
        state.SkipWithError("a window was not shown and painted");
        return;
    }
    state.counters["bytes_per_widget"] = static_cast<double>(many - one) / (kMany - 1);
    state.counters["surface_bytes"] = static_cast<double>(
        static_cast<long long>(kWidth * ratio) * static_cast<long long>(kHeight * ratio) * 4);
}
BENCHMARK(BM_MemoryPerWidget)
    ->ArgsProduct({{kRuler, kPeer, kSlider}, {100, 200}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    return RunBenchmarks(argc, argv);
}
