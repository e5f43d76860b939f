#pragma once
// The measured loops more than one benchmark program runs: a paint of the demo ruler and the
// floor of a cached paint, one memcpy of the surface's bytes. Each stops with an error when its
// work did not happen.

#include "bench/DemoRuler.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vcl::bench {

inline void PaintLoop(benchmark::State& state, TDayrule& ruler) {
    for (auto _ : state) {
        if (PaintOnce(ruler) != 1) {
            state.SkipWithError("no paint was delivered");
            break;
        }
        benchmark::DoNotOptimize(ruler.Surface().Data());
        benchmark::ClobberMemory();
    }
}

// The floor of a paint from a cached picture: one copy of the picture's bytes, which is what a
// paint that keeps its picture in a cache must do at least.
inline void CopyFloorLoop(benchmark::State& state, std::size_t bytes) {
    const std::vector<std::uint32_t> from(bytes / sizeof(std::uint32_t), 0x00C0C0C0u);
    std::vector<std::uint32_t> to(from.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace vcl::bench
