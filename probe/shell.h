// Runs one inspection tool as a child process and returns what it printed on standard output, as
// UTF-8 text. Every run is bounded in time and in size; a tool that cannot run, or does not end
// the way a working tool does, gives empty text.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace zandrel {

// How long a tool run may take from start to exit when the caller names no time limit. What
// outlasts its limit is hung or stopped, and waiting on it would keep the window from ever
// appearing. Only a default: the program never uses it, since each inspection tool has a time
// limit of its own (probe/probes.h); tests and benchmarks run their own tools with it.
inline constexpr std::chrono::milliseconds defaultToolTimeLimit{std::chrono::seconds(10)};

// How long the output is still read after the tool itself has exited. A descendant it left
// running may keep the pipes open for as long as it lives; what the tool wrote is in the pipes
// already and takes far less than this to read.
inline constexpr std::chrono::milliseconds toolExitGrace{50};

// How long a tool killed with SIGKILL may take to be gone. The system ends a killed process at
// once unless it is held in an uninterruptible wait inside the kernel; the call does not wait
// longer than this for that.
inline constexpr std::chrono::milliseconds toolReapMargin{500};

// The most standard output a tool run may give. Real tools print kilobytes: about 2 KiB for the
// registry listing, under 1 KiB for the hardware report, a line for the model query, and 64 KiB
// for the whole registry tree. More than this is a tool gone wrong.
inline constexpr std::size_t toolOutputLimit = 4u << 20;

struct ToolLimits {
    std::chrono::milliseconds timeLimit = defaultToolTimeLimit; // from start to exit
    std::chrono::milliseconds exitGrace = toolExitGrace;
    std::size_t outputLimit = toolOutputLimit;
};

// Starts the file at `path` (used as given: no search, no shell) with `arguments` after the program
// name, the program's environment with LC_ALL=C, standard input shared and standard error
// discarded, as the leader of a process group of its own. Reads its standard output until the
// tool has exited and the output is read, then ends the tool and whatever is left of its group
// and reaps it.
//
// Returns the output decoded as UTF-8, each ill-formed sequence replaced by U+FFFD, untrimmed,
// whatever status the tool exited with. Gives empty text when the tool:
// - is given no time (a time limit of zero or less): it is not started;
// - cannot be started;
// - has not exited within its time limit (hung, or stopped);
// - writes more than the output limit;
// - is killed by a signal, since its output may then end anywhere.
//
// Returns within the time limit and toolReapMargin, whatever the tool does. Once the tool has
// exited, a descendant that still holds its pipes open delays the return by the exit grace at
// most. Stdout that has not reached its end by then is unfinished: a descendant may be in the
// middle of a line, and a cut value must never pass for a whole one, so only its whole lines
// count (up to its last line feed) and a partial last line is dropped. On the way out the tool is
// killed (SIGKILL) and reaped, and so is every process in the group it leads and, when it has moved
// into a group led by one of its own children, in that group; a group it joined that it did not
// make, such as the caller's, is never signalled. A process that leaves for a group or session not
// made by the tool (a setsid daemon, say) is out of reach of any process-group bound and lives on.
// A tool that the system does not let die within toolReapMargin is left unreaped and gives empty
// text. A signal that ends the program while the tool runs (INT, TERM or HUP) ends the tool and
// its group first (probe/ending_signals.h); SIGKILL leaves it running. Never throws.
std::string shell(const std::string& path, const std::vector<std::string>& arguments,
                  const ToolLimits& limits = {});

} // namespace zandrel
