#pragma once
// The measured loops more than one benchmark program runs: a paint of the demo ruler and the
// floor, one memset of the surface's bytes. Each stops with an error when its work did not
// happen.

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

inline void FloorLoop(benchmark::State& state, std::size_t bytes) {
    std::vector<std::uint32_t> pixels(bytes / sizeof(std::uint32_t));
    int byte = 0;
    for (auto _ : state) {
        byte = (byte + 1) & 0xFF;
        benchmark::DoNotOptimize(pixels.data());
        std::memset(pixels.data(), byte, pixels.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace vcl::bench
