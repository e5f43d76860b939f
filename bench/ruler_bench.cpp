// The ruler's costs: a full paint of the demo ruler, the floor that a paint cannot beat (writing
// as many pixels as the paint writes), the time-text conversion against the walk it replaces,
// and one move of a drag.

#include "DemoRuler.h"
#include "PixelCount.h"
#include "TimeTexts.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace vcl;
using namespace vcl::bench;

namespace {

// Invalidate + ProcessPaintMessages, as the pump delivers a paint, after a first paint settled
// the width rule.
void BM_Paint(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PaintOnce(*ruler);
        benchmark::DoNotOptimize(ruler->Surface().Data());
        benchmark::ClobberMemory();
    }
    const TPixelWrites writes = PixelWritesPerPaint(*ruler);
    state.counters["pixel_writes"] = static_cast<double>(writes.Total());
    state.counters["pixels_per_s"] = benchmark::Counter(
        static_cast<double>(writes.Total()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(48)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The floor: as many pixel writes as one paint makes, as plain memset calls over the surface's
// bytes (the C library's widest stores), a surface at a time.
void BM_Floor(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    const long long writes = PixelWritesPerPaint(*ruler).Total();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    int byte = 0;
    for (auto _ : state) {
        byte = (byte + 1) & 0xFF;
        for (long long left = writes; left > 0;) {
            const auto n = static_cast<std::size_t>(std::min<long long>(left, pixels.size()));
            std::memset(pixels.data(), byte, n * sizeof(std::uint32_t));
            left -= static_cast<long long>(n);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    const TPixelWrites parts = PixelWritesPerPaint(*ruler);
    state.counters["pixel_writes"] = static_cast<double>(writes);
    state.counters["fills"] = static_cast<double>(parts.Fills);
    state.counters["lines"] = static_cast<double>(parts.Lines);
    state.counters["glyphs"] = static_cast<double>(parts.Glyphs);
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(48)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// TimeTextToQuarter over the mix, one text per item, from StartHour 0 (the demo) and 8.
void BM_TimeTextToQuarter(benchmark::State& state) {
    QuietPlatform();
    TDayrule ruler(nullptr);
    ruler.SetStartHour(static_cast<int>(state.range(0)));
    const std::vector<std::string> texts = TimeTextMix(1024);
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& t : texts) sum += ruler.TimeTextToQuarter(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_TimeTextToQuarter)->Arg(0)->Arg(8);

void BM_WalkToQuarter(benchmark::State& state) {
    QuietPlatform();
    const int start = static_cast<int>(state.range(0));
    const std::vector<std::string> texts = TimeTextMix(1024);
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& t : texts) sum += WalkToQuarter(start, t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texts.size()));
}
BENCHMARK(BM_WalkToQuarter)->Arg(0)->Arg(8);

// One MouseMove while dragging: take the band off, clamp, draw it again. The pointer sweeps to
// and fro across the ruler so bands of every width are drawn; the same sweep for every count of
// stored ranges.
void BM_DragMove(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    ruler->MouseDown(mbLeft, 0, 100, 45);
    int x = 100, step = 7;
    for (auto _ : state) {
        x += step;
        if (x > 760 || x < 10) step = -step;
        ruler->MouseMove(0, x, 45);
        benchmark::DoNotOptimize(ruler->Surface().Data());
    }
    ruler->MouseUp(mbLeft, ssCtrl, x, 45);
}
BENCHMARK(BM_DragMove)->Arg(0)->Arg(10'000);

} // namespace

BENCHMARK_MAIN();
