// One bound on all the tool runs of a launch together, so the window appears within seconds
// whatever the tools do: each run gets the smaller of its own tool's limit and what is left.
#pragma once

#include "probe/probes.h"

#include <chrono>

namespace zandrel {

// How long the launch's tool runs may take in all, from the first start to the last exit. A
// hardware report that runs into its known stall (probe/probes.h) still fits after a quick
// registry listing; with every tool hung, the window appears shortly after this.
inline constexpr std::chrono::milliseconds launchBudget{std::chrono::seconds(13)};

// `run`, with each run's time limit cut to what is left until `end`. A run asked for when nothing
// is left does not start and gives empty text at once.
CommandRunner withinBudget(CommandRunner run, std::chrono::steady_clock::time_point end);

} // namespace zandrel
