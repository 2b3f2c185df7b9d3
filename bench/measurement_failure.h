// How a benchmark says that what it measured is not valid (a call failed, an output came back
// short): the run is reported as an error, and the benchmark program exits non-zero for it.
#pragma once

#include <benchmark/benchmark.h>

namespace zandrel {

// Ends the benchmark's run with an error (SkipWithError) and remembers that one failed. Google
// Benchmark itself spells a run's error differently from one version to the next (1.7's flag,
// 1.8's kind of skip), so the program asks anyMeasurementFailed instead.
void failMeasurement(benchmark::State& state, const char* why);

// Whether any benchmark of this process has called failMeasurement.
bool anyMeasurementFailed();

} // namespace zandrel
