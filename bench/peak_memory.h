// Peak memory of one call, measured in a process of its own: the benchmark program runs itself
// again for that one call, so nothing that ran before it in this process counts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// Makes `call` the case `name`; it reports whether it did what was asked. Returns true, so it can
// initialise a static at namespace scope.
bool registerPeakMemoryCase(const std::string& name, std::function<bool()> call);

// Remembers how to start this program again; main calls it with argv[0] first of all.
void setBenchmarkProgram(const char* argv0);

// When `argument` asks for a case ("--peak-memory-of=NAME"), runs that case in this process,
// prints how much its peak resident size grew over the call, in KiB, and returns the status to
// exit with; otherwise nothing.
std::optional<int> runPeakMemoryCaseIfAsked(std::string_view argument);

// The growth, in KiB, of the peak resident size of a fresh run of this program over the call of
// case `name`. Negative when the case failed or could not be measured.
long peakGrowthKiBInFreshProcess(const std::string& name);

} // namespace zandrel
