// Runs every benchmark, then prints each one as a ratio to its baseline. Exits non-zero when a
// benchmark reported an error, so a broken measurement is not taken for a result.
#include "bench/measurement_failure.h"
#include "bench/peak_memory.h"
#include "bench/ratio_reporter.h"

int main(int argc, char** argv) {
    using namespace zandrel;
    setBenchmarkProgram(argv[0]);
    if (argc == 2)
        if (std::optional<int> status = runPeakMemoryCaseIfAsked(argv[1]))
            return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({
        {"quickToolWithShell", "quickToolWithBareSpawn", "<= 1.05"},
        {"quickToolWithShell", "quickToolWithPopen", "<= 0.5 (twice as fast as popen)"},
        {"quickToolWithShell", "quickToolWithSystem", "(for comparison)"},
        {"floodWithShell", "floodWithBareSpawn", "<= 1.3"},
        {"illFormedFloodWithShell", "limitOfIllFormedBytesWithBareSpawn",
         "(ends at the output limit)"},
        {"decodeText/ascii", "copyAscii", "(copy speed is the ceiling)"},
        {"decodeText/mixed", "copyAscii", "(for comparison)"},
        {"decodeText/illFormed", "copyAscii", "(for comparison)"},
        {"lineRules/100", "lineRules/10", "~10 (linear growth)"},
    });
    benchmark::Shutdown();
    return anyMeasurementFailed() ? 1 : 0;
}
