#include "bench/peak_memory.h"

#include "probe/shell.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

namespace zandrel {

namespace {

constexpr std::string_view caseOption = "--peak-memory-of=";

std::map<std::string, std::function<bool()>>& cases() {
    static std::map<std::string, std::function<bool()>> registered;
    return registered;
}

std::string& benchmarkProgram() {
    static std::string program;
    return program;
}

// The peak resident size of this process so far, in KiB. On Linux the peak of this program's own
// memory (VmHWM): getrusage's ru_maxrss is carried across exec and starts out at the peak of
// the process that spawned this one, which would hide the call's growth.
long maxResidentKiB() {
#if defined(__linux__)
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
#else
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // bytes on macOS
#endif
}

} // namespace

bool registerPeakMemoryCase(const std::string& name, std::function<bool()> call) {
    cases()[name] = std::move(call);
    return true;
}

void setBenchmarkProgram(const char* argv0) {
    benchmarkProgram() = std::filesystem::absolute(argv0).string();
}

std::optional<int> runPeakMemoryCaseIfAsked(std::string_view argument) {
    if (argument.substr(0, caseOption.size()) != caseOption)
        return std::nullopt;
    auto found = cases().find(std::string(argument.substr(caseOption.size())));
    if (found == cases().end())
        return 2;
    long before = maxResidentKiB();
    if (before < 0 || !found->second())
        return 1;
    std::printf("%ld\n", maxResidentKiB() - before);
    return 0;
}

long peakGrowthKiBInFreshProcess(const std::string& name) {
    // Through the runner under test: it is the shortest correct way here to start a program and
    // read what it prints. A case takes seconds; the time limit only keeps a broken one from
    // holding the benchmark.
    ToolLimits limits;
    limits.timeLimit = std::chrono::minutes(5);
    std::string output = shell(benchmarkProgram(), {std::string(caseOption) + name}, limits);
    char* end = nullptr;
    long growth = std::strtol(output.c_str(), &end, 10);
    if (output.empty() || end == output.c_str() || *end != '\n')
        return -1;
    return growth;
}

} // namespace zandrel
