// Heap allocations per paint, per drag move, per drag and per time-text conversion, counted by
// a global operator new that this program replaces. In steady state every counter must read 0:
// the program exits 1 and names the benchmark when one does not (it runs as a test).
//
// Set DAYRULE_ALLOC_TRAP=1 to stop in the debugger (SIGTRAP) at the first allocation inside a
// measured loop, which shows who allocates.

#include "bench/DemoRuler.h"
#include "bench/TimeTexts.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> gAllocations{0};
std::atomic<bool> gTrap{false};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTrap.load(std::memory_order_relaxed)) std::raise(SIGTRAP);
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

using namespace vcl;
using namespace vcl::bench;

namespace {

// Counts what the loop body allocates; the benchmark's own bookkeeping stays outside.
class TAllocationWindow {
public:
    TAllocationWindow() : FStart(gAllocations.load()) {
        const char* trap = std::getenv("DAYRULE_ALLOC_TRAP");
        gTrap = trap && *trap == '1';
    }
    ~TAllocationWindow() { gTrap = false; }
    long long Count() const { return gAllocations.load() - FStart; }

private:
    long long FStart;
};

std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}

void Report(benchmark::State& state, long long allocations, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0)
        Failures().push_back(std::string(name) + " " + std::to_string(allocations) + " in " +
                             std::to_string(state.iterations()) + " iterations");
}

// One paint, checked to have been delivered.
void Paint(benchmark::State& state, TDayrule& r) {
    if (PaintOnce(r) != 1) state.SkipWithError("no paint was delivered");
}

// Arguments: ranges, scale in hundredths.
void BM_PaintAllocations(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    PaintOnce(*ruler); // one more, so the pump's queue and every cache have their size
    long long allocations = 0;
    for (auto _ : state) {
        TAllocationWindow window;
        Paint(state, *ruler);
        allocations += window.Count();
    }
    Report(state, allocations, "allocs_per_paint");
}
BENCHMARK(BM_PaintAllocations)->ArgsProduct({{0, 48, 10'000}, {100, 150, 200}})->Iterations(200);

// A paint after the lists changed: the texts are read again into the same storage.
void BM_PaintAfterListChangeAllocations(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    TTimeList& ends = *ruler->SelectedEnd();
    const std::string last = ends[ends.Count() - 1];
    ends.Put(ends.Count() - 1, last);
    PaintOnce(*ruler);
    long long allocations = 0;
    for (auto _ : state) {
        TAllocationWindow window;
        ends.Put(ends.Count() - 1, last);
        Paint(state, *ruler);
        allocations += window.Count();
    }
    Report(state, allocations, "allocs_per_paint");
}
BENCHMARK(BM_PaintAfterListChangeAllocations)->Arg(48)->Arg(10'000)->Iterations(50);

// The other label forms ("12:30 PM", centred), a caption font with a long name and a caption
// of 255 characters: still nothing to allocate.
void BM_PaintAllocationsOtherLooks(benchmark::State& state) {
    const auto ruler = DemoRuler(48);
    ruler->SetAMPMFormat(true);
    ruler->SetCenterTime(true);
    ruler->SetHalfHourIncrements(true);
    ruler->SetStartHour(8);
    ruler->DateTextFont()->SetName("Liberation Sans Narrow Condensed");
    ruler->SetDate("6/27/96" + std::string(300, ' '));
    Settle();
    PaintOnce(*ruler);
    long long allocations = 0;
    for (auto _ : state) {
        TAllocationWindow window;
        Paint(state, *ruler);
        allocations += window.Count();
    }
    Report(state, allocations, "allocs_per_paint");
}
BENCHMARK(BM_PaintAllocationsOtherLooks)->Iterations(200);

// Arguments: ranges, scale in hundredths.
void BM_MoveAllocations(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)), ScaleArg(state.range(1)));
    ruler->MouseDown(mbLeft, 0, 100, 45);
    ruler->MouseMove(0, 110, 45);
    if (!ruler->Dragging()) state.SkipWithError("the press started no drag");
    long long allocations = 0;
    int x = 110, step = 7;
    for (auto _ : state) {
        x += step;
        if (x > 760 || x < 10) step = -step;
        TAllocationWindow window;
        ruler->MouseMove(0, x, 45);
        allocations += window.Count();
    }
    ruler->MouseUp(mbLeft, ssCtrl, x, 45);
    Report(state, allocations, "allocs_per_move");
}
BENCHMARK(BM_MoveAllocations)->ArgsProduct({{0, 10'000}, {100, 200}})->Iterations(10'000);

// A whole drag: press, a few moves, release, and the paint after it. The press, the moves and
// the paint are held to 0. The release's commit is counted apart and only reported: it stores
// two texts, and it compares the lists before and after (a copy of each) to tell whether the
// ranges changed.
void BM_DragAllocations(benchmark::State& state) {
    const auto ruler = DemoRuler(0);
    ruler->MouseDown(mbLeft, 0, 100, 45);
    ruler->MouseUp(mbLeft, 0, 300, 45);
    PaintOnce(*ruler);
    long long allocations = 0, commit = 0;
    for (auto _ : state) {
        {
            TAllocationWindow window;
            ruler->MouseDown(mbLeft, 0, 100, 45);
            for (int x = 110; x < 300; x += 20) ruler->MouseMove(0, x, 45);
            allocations += window.Count();
        }
        {
            TAllocationWindow window;
            ruler->MouseUp(mbLeft, 0, 300, 45);
            commit += window.Count();
        }
        TAllocationWindow window;
        Paint(state, *ruler);
        allocations += window.Count();
    }
    if (ruler->SelectedStart()->Count() != 1) state.SkipWithError("the drags stored no range");
    Report(state, allocations, "allocs_per_drag_and_paint");
    state.counters["allocs_per_commit"] =
        benchmark::Counter(static_cast<double>(commit), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragAllocations)->Iterations(200);

void BM_TimeTextAllocations(benchmark::State& state) {
    QuietPlatform();
    TDayrule ruler(nullptr);
    const std::vector<std::string> texts = TimeTextMix(1024);
    long long allocations = 0;
    for (auto _ : state) {
        TAllocationWindow window;
        int sum = 0;
        for (const std::string& t : texts) sum += ruler.TimeTextToQuarter(t);
        benchmark::DoNotOptimize(sum);
        allocations += window.Count();
    }
    Report(state, allocations, "allocs_per_1024_texts");
}
BENCHMARK(BM_TimeTextAllocations)->Iterations(100);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& f : Failures()) std::fprintf(stderr, "alloc_bench: %s\n", f.c_str());
    if (!Failures().empty()) return 1;
    std::puts("alloc_bench: no allocation in any measured loop");
    return 0;
}
