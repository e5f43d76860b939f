// The peers a user would write instead of the ruler's canvas: the same picture drawn with Qt's
// QPainter (QtRulerPicture.h) into a QImage of the ruler's size, at device pixel ratio 1 and 2,
// beside the ruler's own paint and the floor of a cached paint (one memcpy of the surface's
// bytes), so that every ratio comes from one run.
//
// The headline peer keeps its finished picture in a QImage, drawn again only when a property or
// the ranges change, and paints it with one drawImage (here into an image of the same size,
// where a widget would paint into Qt's backing store; widget_bench measures both widgets in a
// window). The others draw at every paint: with the ranges as QTime values parsed once (the
// fair peer), reading the same "hh:mm" texts the ruler stores, and over a cached layer of the
// static picture, drawing only the blocks and the band's ticks, as the ruler's paint does.
//
// Before the benchmarks run, the peers' picture is compared with the ruler's, pixel by pixel
// outside the text cells; the program stops with exit code 1 when they differ.

#include "bench/DemoRuler.h"
#include "bench/Loops.h"
#include "bench/Main.h"
#include "bench/QtRulerPicture.h"
#include "platform/pixels/Png.h"

#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace vcl::bench;

namespace {

// The headline peer: its finished picture (the fair peer's) in a QImage, painted with one
// drawImage. Arguments: ranges, scale in hundredths.
void BM_CachedPeerPaint(benchmark::State& state) {
    const qreal scale = ScaleArg(state.range(1));
    TQtRuler ruler(static_cast<int>(state.range(0)), scale);
    ruler.Paint(false);
    QImage target(ruler.Image.size(), QImage::Format_RGB32);
    target.setDevicePixelRatio(scale);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(QPointF(0, 0), ruler.Image);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    if (target.pixel(0, 0) != ruler.Image.pixel(0, 0)) state.SkipWithError("nothing was drawn");
}
BENCHMARK(BM_CachedPeerPaint)
    ->ArgsProduct({{0, 48, 10'000}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// The fair peer, drawing everything at every paint.
void BM_QPainterPaint(benchmark::State& state) {
    TQtRuler ruler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    ruler.Paint(false); // fonts and glyphs into Qt's caches
    for (auto _ : state) {
        ruler.Paint(false);
        benchmark::DoNotOptimize(ruler.Image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterPaint)
    ->ArgsProduct({{0, 48, 10'000, 100'000}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

void BM_QPainterPaintReadingTexts(benchmark::State& state) {
    TQtRuler ruler(static_cast<int>(state.range(0)), 1.0);
    ruler.Paint(true);
    for (auto _ : state) {
        ruler.Paint(true);
        benchmark::DoNotOptimize(ruler.Image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterPaintReadingTexts)
    ->Arg(48)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BM_QPainterOverCachedLayer(benchmark::State& state) {
    TQtRuler ruler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    ruler.PaintOverLayer();
    for (auto _ : state) {
        ruler.PaintOverLayer();
        benchmark::DoNotOptimize(ruler.Image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterOverCachedLayer)
    ->ArgsProduct({{0, 48, 10'000, 100'000}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// The ruler's own paint, as in ruler_bench, for a comparison within one run.
void BM_Paint(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    PaintLoop(state, *ruler);
}
BENCHMARK(BM_Paint)
    ->ArgsProduct({{0, 48, 10'000, 100'000}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// The floor of a cached paint: one memcpy of the surface's bytes (which a paint rewrites, see
// ruler_bench).
void BM_Floor(benchmark::State& state) {
    CopyFloorLoop(state, DemoRuler(0, ScaleArg(state.range(0)))->Surface().Bytes());
}
BENCHMARK(BM_Floor)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Pixels that differ between the peer's picture and the ruler's outside the text cells.
long PictureDifferences(int ranges, double scale) {
    TQtRuler peer(ranges, scale);
    peer.Paint(false);
    const auto ruler = DemoRuler(ranges, scale);
    const vcl::TSurface& s = ruler->Surface();
    const QImage shown(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(),
                       s.Width() * 4, QImage::Format_RGB32);
    return DifferencesOutsideText(peer.Image, shown, TextCells(peer, *ruler), s.Scale());
}

// With DAYRULE_BENCH_PICTURES set to a folder, both pictures of 48 ranges are saved there to
// be compared by eye.
void SavePictures(const char* folder) {
    TQtRuler peer(48, 1.0);
    peer.Paint(true);
    peer.Image.save(QString::fromUtf8(folder) + "/qpainter.png");
    const auto ruler = DemoRuler(48);
    vcl::SavePng(ruler->Surface(), std::string(folder) + "/ruler.png");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    for (int ranges : {0, 48, 10'000})
        for (double scale : {1.0, 2.0})
            if (const long n = PictureDifferences(ranges, scale); n != 0) {
                std::fprintf(stderr,
                             "qpainter_bench: the peer's picture (%d ranges, scale %.2f) differs "
                             "from the ruler's in %ld pixels outside the texts\n",
                             ranges, scale, n);
                return 1;
            }
    std::puts("qpainter_bench: the peer draws the ruler's picture (texts aside)");
    if (const char* folder = std::getenv("DAYRULE_BENCH_PICTURES")) SavePictures(folder);
    return RunBenchmarks(argc, argv);
}
