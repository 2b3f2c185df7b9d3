/*
 * Checks that a failure noted by failMeasurement shows in anyMeasurementFailed and stays there
 * through later runs.
 */
#include "bench/measurement_failure.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

// Benchmarks registered here, run through Google Benchmark itself, once each.
void runBenchmarks(const std::string& filter) {
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, filter);
}

TEST(MeasurementFailure, IsRememberedOnceABenchmarkFailsItsMeasurement) {
    // Iterations(1) adds "/iterations:1" to the name, which is what the slash in the filters below
    // matches.
    benchmark::RegisterBenchmark("succeeds", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(state.iterations());
    })->Iterations(1);
    benchmark::RegisterBenchmark("fails", [](benchmark::State& state) {
        for (auto _ : state)
            failMeasurement(state, "the measured call failed");
    })->Iterations(1);

    // Nothing here resets the failure, so the false check has to come before the failing benchmark
    // runs.
    runBenchmarks("^succeeds/");
    EXPECT_FALSE(anyMeasurementFailed());
    runBenchmarks("^fails/");
    EXPECT_TRUE(anyMeasurementFailed());
    runBenchmarks("^succeeds/");
    EXPECT_TRUE(anyMeasurementFailed()) << "a later success does not undo a failure";
}

} // namespace

} // namespace zandrel
