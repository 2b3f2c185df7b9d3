// Runs one inspection tool as a child process and returns what it printed on standard output, as
// UTF-8 text. Every run is bounded in time and in size; a tool that cannot run, or does not end
// the way a working tool does, gives empty text.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// How long one tool run may take from start to exit. Real runs are far shorter: the registry
// listing and the model query take milliseconds, the hardware report a second or two. What
// outlasts it is hung or stopped, and waiting on would keep the window from ever appearing.
inline constexpr std::chrono::milliseconds toolDeadline{std::chrono::seconds(10)};

// How long the output is still read after the tool itself has exited. A descendant it left
// running may keep the pipes open for as long as it lives; what the tool wrote is in the pipes
// already and takes far less than this to read.
inline constexpr std::chrono::milliseconds toolExitGrace{50};

// The most standard output a tool run may give. Real tools print kilobytes: about 2 KiB for the
// registry listing, under 1 KiB for the hardware report, a line for the model query, and 64 KiB
// for the whole registry tree. More than this is a tool gone wrong.
inline constexpr std::size_t toolOutputLimit = 4u << 20;

struct ToolLimits {
    std::chrono::milliseconds deadline = toolDeadline;
    std::chrono::milliseconds exitGrace = toolExitGrace;
    std::size_t outputLimit = toolOutputLimit;
};

// Starts the file at `path` (used as given: no search, no shell) with `arguments` after the program
// name, the program's environment with LC_ALL=C, standard input shared and standard error
// discarded, in a process group of its own. Reads its standard output until the tool has exited
// and the output is read, then ends whatever is left of the group and reaps the tool.
//
// Returns the output decoded as UTF-8, each ill-formed sequence replaced by U+FFFD, untrimmed,
// whatever status the tool exited with. Gives empty text, with the tool's whole process group
// ended (SIGKILL) and the tool reaped, when the tool:
// - cannot be started;
// - has not exited by the deadline (hung, or stopped);
// - writes more than the output limit;
// - is killed by a signal, since its output may then end anywhere.
// Once the tool has exited, a descendant that still holds its pipes open delays the return by the
// exit grace at most. Never throws.
std::string shell(const std::string& path, const std::vector<std::string>& arguments);

// The same with other limits, for callers that cannot wait the full deadline.
std::string shellWithLimits(const std::string& path, const std::vector<std::string>& arguments,
                            const ToolLimits& limits);
