/*
 * Collects times while benchmarks run, then compares them. ReportRuns files seconds per iteration
 * under the run's name, and printRatios looks up both sides of a goal there, so it must come after
 * the runs.
 */
#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace zandrel {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Without iterations there is no time per iteration, and the division below would be by
        // zero.
        if (run.iterations <= 0)
            continue;
        // The accumulated time spans all iterations: 2 s over 1000 gives 0.002 s.
        double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_type == Run::RT_Iteration)
            secondsPerIteration_[run.run_name.str()].push_back(seconds);
        else if (run.aggregate_name == "median") // when only aggregates are reported
            medianSeconds_[run.run_name.str()] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

namespace {

// Needs at least one value, which holds as a list is created only when a time is added. For 9, 1,
// 4, 2 it gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

double RatioReporter::medianSecondsOf(const std::string& name) const {
    if (auto found = medianSeconds_.find(name); found != medianSeconds_.end())
        return found->second;
    if (auto found = secondsPerIteration_.find(name); found != secondsPerIteration_.end())
        return median(found->second);
    // Zero means no time was recorded; printRatios tests for it before dividing.
    return 0;
}

void RatioReporter::printRatios(const std::vector<RatioGoal>& goals) const {
    std::printf("\n%-24s %-24s %8s  %s\n", "candidate", "baseline", "ratio", "goal");
    for (const RatioGoal& goal : goals) {
        double candidate = medianSecondsOf(goal.candidate);
        double baseline = medianSecondsOf(goal.baseline);
        if (candidate == 0 || baseline == 0)
            continue; // filtered out of this run
        std::printf("%-24s %-24s %8.3f  %s\n", goal.candidate.c_str(), goal.baseline.c_str(),
                    candidate / baseline, goal.goal.c_str());
    }
}

} // namespace zandrel
