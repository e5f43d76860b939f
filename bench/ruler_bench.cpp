// The ruler's costs: a full paint of the demo ruler at device pixel ratios 1 and 2, the floor
// (one memcpy of the surface's bytes), a paint right after the lists changed (the ranges are
// read again), the time-text conversion against the walk it replaces, and one move of a drag.
// Every benchmark checks that its work happened and stops with an error when it did not.

#include "bench/DemoRuler.h"
#include "bench/Loops.h"
#include "bench/Main.h"
#include "bench/TimeTexts.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace vcl;
using namespace vcl::bench;

namespace {

// Invalidate + ProcessPaintMessages, as the pump delivers a paint, after a first paint settled
// the width rule. Arguments: ranges, scale in hundredths.
void BM_Paint(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    PaintLoop(state, *ruler);
    state.counters["bytes"] = static_cast<double>(ruler->Surface().Bytes());
}
BENCHMARK(BM_Paint)
    ->ArgsProduct({{0, 48, 10'000, 100'000}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

// The floor: one memcpy of the surface's bytes, as many bytes as the demo ruler's surface at the
// scale. A paint rewrites every one of them (checked first) from its cached layers, so no paint
// can do with less than one copy.
void BM_Floor(benchmark::State& state) {
    const auto ruler = DemoRuler(0, ScaleArg(state.range(0)));
    if (!PaintCoversTheSurface(*ruler)) {
        state.SkipWithError("a paint leaves pixels of the surface alone: the floor is wrong");
        return;
    }
    CopyFloorLoop(state, ruler->Surface().Bytes());
}
BENCHMARK(BM_Floor)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// A paint after the lists changed, as after "Set": the texts are read again and the blocks
// merged. The change is one line put back as it was, so the picture stays the same.
void BM_PaintAfterListChange(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    TTimeList& starts = *ruler->SelectedStart();
    const std::string first = starts.Count() > 0 ? starts[0] : std::string();
    for (auto _ : state) {
        if (starts.Count() > 0) starts.Put(0, first);
        if (PaintOnce(*ruler) != 1) {
            state.SkipWithError("no paint was delivered");
            break;
        }
        benchmark::DoNotOptimize(ruler->Surface().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintAfterListChange)
    ->Arg(48)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

// A paint after a property changed: the cached layers are drawn again. The line colour goes to
// and fro between two values, so every paint rebuilds them.
void BM_PaintAfterPropertyChange(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    bool other = false;
    for (auto _ : state) {
        other = !other;
        ruler->SetLineColor(other ? clNavy : clBtnText);
        if (ProcessPaintMessages() != 1) {
            state.SkipWithError("no paint was delivered");
            break;
        }
        benchmark::DoNotOptimize(ruler->Surface().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintAfterPropertyChange)
    ->ArgsProduct({{0, 48}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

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
// stored ranges. Arguments: ranges, scale in hundredths.
void BM_DragMove(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    ruler->MouseDown(mbLeft, 0, 100, 45);
    if (!ruler->Dragging()) {
        state.SkipWithError("the press started no drag");
        return;
    }
    const std::uint64_t generation = ruler->Surface().Generation();
    int x = 100, step = 7;
    for (auto _ : state) {
        x += step;
        if (x > 760 || x < 10) step = -step;
        ruler->MouseMove(0, x, 45);
        benchmark::DoNotOptimize(ruler->Surface().Data());
        benchmark::ClobberMemory();
    }
    if (!ruler->Dragging() || ruler->Surface().Generation() == generation)
        state.SkipWithError("the moves drew no band: no drag in progress");
    ruler->MouseUp(mbLeft, ssCtrl, x, 45);
}
BENCHMARK(BM_DragMove)->ArgsProduct({{0, 10'000}, {100, 200}});

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
