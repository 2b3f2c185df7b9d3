#include "bench/ratio_reporter.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

// Runs the registered benchmarks whose names match `filter`, once each, and tells whether the
// reporter saw an error.
bool reportedAnError(const std::string& filter) {
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    return reporter.anyErrors();
}

TEST(RatioReporter, TellsWhetherABenchmarkReportedAnError) {
    benchmark::RegisterBenchmark("reportsAnError", [](benchmark::State& state) {
        for (auto _ : state)
            state.SkipWithError("the measured call failed");
    })->Iterations(1);
    benchmark::RegisterBenchmark("succeeds", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(state.iterations());
    })->Iterations(1);

    EXPECT_FALSE(reportedAnError("^succeeds/"));
    EXPECT_TRUE(reportedAnError("^reportsAnError/"));
    EXPECT_TRUE(reportedAnError("."));
}

} // namespace

} // namespace zandrel
