// Prints Google Benchmark's usual table, then each benchmark's time as a ratio to the baseline
// it is measured against, so a result reads the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zandrel {

struct RatioGoal {
    std::string candidate;
    std::string baseline;
    std::string goal; // in words, for the reader: "<= 1.05", ">= 2 (baseline / candidate)"
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median time per iteration of each pair's two benchmarks, candidate over baseline.
    void printRatios(const std::vector<RatioGoal>& goals) const;

  private:
    double medianSecondsOf(const std::string& name) const;

    std::map<std::string, std::vector<double>> secondsPerIteration_;
    std::map<std::string, double> medianSeconds_;
};

} // namespace zandrel
