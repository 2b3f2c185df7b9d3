#include "probe/launch_budget.h"

#include "tests/probe/script_folder.h"
#include "tests/probe/timing_report.h"

#include <gtest/gtest.h>

#include <thread>

namespace zandrel {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Call {
    std::string path;
    std::chrono::milliseconds timeLimit;
};

// A tool stand-in that records each run and takes as long as the run may: a hung tool.
CommandRunner hungTools(std::vector<Call>& calls) {
    return [&calls](const std::string& path, const std::vector<std::string>&,
                    const ToolLimits& limits) {
        calls.push_back({path, limits.timeLimit});
        std::this_thread::sleep_for(limits.timeLimit);
        return std::string();
    };
}

TEST(LaunchBudget, ARunKeepsItsOwnLimitWhileTheBudgetLastsLonger) {
    std::vector<Call> calls;
    CommandRunner run = withinBudget(
        [&calls](const std::string& path, const std::vector<std::string>&,
                 const ToolLimits& limits) {
            calls.push_back({path, limits.timeLimit});
            return std::string("output");
        },
        Clock::now() + launchBudget);
    ToolLimits limits;
    limits.timeLimit = 1234ms;
    EXPECT_EQ(run("/usr/sbin/sysctl", {"-n", "hw.model"}, limits), "output");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].timeLimit, 1234ms);
}

// Runs the three probes as the delegate does, with tools that give nothing in time: each value is
// the one for a missing value. How long since `start` they took.
Clock::duration probingNothing(const CommandRunner& run, Clock::time_point start) {
    EXPECT_EQ(serialNumber(run), missingValueText);
    EXPECT_EQ(hardwareUUID(run), missingValueText);
    EXPECT_EQ(modelIdentifier(run), "");
    return Clock::now() - start;
}

TEST(LaunchBudgetTiming, RunsStopAtTheBudgetAndLaterOnesDoNotStart) {
    std::vector<Call> calls;
    const auto budget = 300ms;
    auto start = Clock::now();
    auto took = probingNothing(withinBudget(hungTools(calls), start + budget), start);

    // The listing is cut to the budget, and nothing is left for the others.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/usr/sbin/ioreg");
    EXPECT_GT(calls[0].timeLimit, 0ms);
    EXPECT_LE(calls[0].timeLimit, budget);
    if (wallClockBoundsChecked) {
        EXPECT_LT(took, budget + 200ms) << timingReport(took);
    }
}

TEST(LaunchBudgetTiming, BoundsTheRealRunnerWhenEveryToolHangs) {
    ScriptFolder folder;
    for (const char* name : {"ioreg", "system_profiler", "sysctl"})
        folder.script(name, "echo partial; sleep 30 & exec sleep 30");
    const auto budget = 800ms;
    auto start = Clock::now();
    auto took = probingNothing(withinBudget(fixtureTools(folder), start + budget), start);
    if (wallClockBoundsChecked) {
        EXPECT_LT(took, budget + toolReapMargin) << timingReport(took);
    }
}

} // namespace

} // namespace zandrel
