#pragma once
// The main of the benchmark programs: runs the benchmarks the command line names, and exits 1
// when one of them stopped with an error (a check of its work failed, or its peer's picture is
// not the ruler's), so that the short runs among the tests fail too.

#include <benchmark/benchmark.h>
#include <vector>

namespace vcl::bench {

class TCheckingReporter : public benchmark::ConsoleReporter {
public:
    bool Failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) Failed = Failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TCheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed ? 1 : 0;
}

} // namespace vcl::bench
