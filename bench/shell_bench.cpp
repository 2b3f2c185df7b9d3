// The command runner against the least any runner must do, and against the shell-based ways of
// running a tool that the C library offers.
#include "bench/measurement_failure.h"
#include "bench/peak_memory.h"
#include "probe/shell.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zandrel {

namespace {

const std::string fakeTool = FAKE_TOOL_PATH;
const std::string quickTool = "/bin/echo";
constexpr size_t floodBytes = 64u << 20;
// The flood compares reading speed, so its call may keep more than a tool run normally may.
const ToolLimits floodLimits = {defaultToolTimeLimit, toolExitGrace, floodBytes};
// A tool gone wrong: 1 GiB of bytes that are never UTF-8, far past the output limit.
const std::vector<std::string> illFormedFlood = {"fill", "ff", std::to_string(1u << 30)};

// The tools run in the C locale either way, so loading locale data does not blur the comparison;
// the baseline gets its environment ready-made.
char** environmentWithCLocale() {
    static std::vector<std::string> entries;
    static std::vector<char*> pointers;
    if (pointers.empty()) {
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (std::string(*entry).rfind("LC_ALL=", 0) != 0)
                entries.emplace_back(*entry);
        entries.emplace_back("LC_ALL=C");
        for (std::string& entry : entries)
            pointers.push_back(entry.data());
        pointers.push_back(nullptr);
    }
    return pointers.data();
}

// The baseline: posix_spawn with one pipe for stdout, read to end of file, waitpid. No stderr,
// no environment work, no descriptor or signal hygiene.
std::string bareSpawn(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> pointers;
    for (const std::string& a : argv)
        pointers.push_back(const_cast<char*>(a.c_str()));
    pointers.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(),
                         environmentWithCLocale());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[64 * 1024];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    if (rc == 0)
        waitpid(pid, nullptr, 0);
    return output;
}

void quickToolWithShell(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(shell(quickTool, {"hello"}));
}
BENCHMARK(quickToolWithShell);

void quickToolWithBareSpawn(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bareSpawn({quickTool, "hello"}));
}
BENCHMARK(quickToolWithBareSpawn);

void quickToolWithPopen(benchmark::State& state) {
    for (auto _ : state) {
        FILE* pipe = popen(("LC_ALL=C " + quickTool + " hello").c_str(), "r");
        std::string output;
        char buffer[4096];
        for (size_t got; pipe && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, got);
        if (pipe)
            pclose(pipe);
        benchmark::DoNotOptimize(output);
    }
}
BENCHMARK(quickToolWithPopen);

void quickToolWithSystem(benchmark::State& state) {
    std::string command = "LC_ALL=C " + quickTool + " hello >/dev/null";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(quickToolWithSystem);

// 64 MiB on stdout and 64 MiB on stderr at once, against reading 64 MiB from one pipe.
void floodWithShell(benchmark::State& state) {
    std::string size = std::to_string(floodBytes);
    for (auto _ : state) {
        std::string output = shell(fakeTool, {"flood", size, size}, floodLimits);
        if (output.size() != floodBytes)
            failMeasurement(state, "short output");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * floodBytes));
}
BENCHMARK(floodWithShell)->Unit(benchmark::kMillisecond);

void floodWithBareSpawn(benchmark::State& state) {
    for (auto _ : state) {
        std::string output = bareSpawn({fakeTool, "flood", std::to_string(floodBytes), "0"});
        if (output.size() != floodBytes)
            failMeasurement(state, "short output");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * floodBytes));
}
BENCHMARK(floodWithBareSpawn)->Unit(benchmark::kMillisecond);

// What one flood call holds at its peak beyond the output itself.
const bool floodCase = registerPeakMemoryCase("flood", [] {
    std::string size = std::to_string(floodBytes);
    return shell(fakeTool, {"flood", size, size}, floodLimits).size() == floodBytes;
});

void floodPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        long growthKiB = peakGrowthKiBInFreshProcess("flood");
        if (growthKiB < 0) {
            failMeasurement(state, "the measured call failed");
            break;
        }
        double outputKiB = floodBytes / 1024.0;
        state.counters["peak_over_output"] = growthKiB / outputKiB;
        state.counters["extra_MiB"] = (growthKiB - outputKiB) / 1024.0;
    }
}
BENCHMARK(floodPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tool writing 1 GiB of 0xFF is ended at the output limit; against reading that much 0xFF
// from a tool that stops there by itself, with no decoding.
void illFormedFloodWithShell(benchmark::State& state) {
    for (auto _ : state)
        if (!shell(fakeTool, illFormedFlood).empty())
            failMeasurement(state, "output past the limit was kept");
}
BENCHMARK(illFormedFloodWithShell)->Unit(benchmark::kMillisecond);

void limitOfIllFormedBytesWithBareSpawn(benchmark::State& state) {
    for (auto _ : state)
        if (bareSpawn({fakeTool, "fill", "ff", std::to_string(toolOutputLimit)}).size() !=
            toolOutputLimit)
            failMeasurement(state, "short output");
}
BENCHMARK(limitOfIllFormedBytesWithBareSpawn)->Unit(benchmark::kMillisecond);

// The peak of a call fed 1 GiB of 0xFF, as a multiple of the output limit; the worst a call can
// hold is the bytes up to the limit and their decoded text, three times as long.
const bool illFormedFloodCase = registerPeakMemoryCase(
    "illFormedFlood", [] { return shell(fakeTool, illFormedFlood).empty(); });

void illFormedFloodPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        long growthKiB = peakGrowthKiBInFreshProcess("illFormedFlood");
        if (growthKiB < 0) {
            failMeasurement(state, "the measured call failed");
            break;
        }
        state.counters["peak_over_limit"] = growthKiB / (toolOutputLimit / 1024.0);
    }
}
BENCHMARK(illFormedFloodPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace zandrel
