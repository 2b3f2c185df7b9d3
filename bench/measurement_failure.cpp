/*
 * One process-wide flag links the two functions: a failure sets it and nothing clears it.
 */
#include "bench/measurement_failure.h"

namespace zandrel {

namespace {

bool measurementFailed = false;

} // namespace

void failMeasurement(benchmark::State& state, const char* why) {
    measurementFailed = true;
    state.SkipWithError(why);
}

bool anyMeasurementFailed() {
    return measurementFailed;
}

} // namespace zandrel
