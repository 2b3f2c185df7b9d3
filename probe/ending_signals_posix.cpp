#include "probe/ending_signals.h"

#include <atomic>
#include <iterator>
#include <signal.h> // kill, sigaction and the signal sets, where macOS declares them

namespace zandrel {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may end. The handler can run on any thread that does not block the signal (on
// macOS, AppKit has threads of its own), so the state is lock-free atomics, which are safe in a
// signal handler, rather than a blocked signal mask on the calling thread.
constexpr pid_t noTool = 0;
constexpr pid_t toolStarting = -1;
std::atomic<pid_t> runningTool{noTool};
std::atomic<int> signalWhileStarting{0};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// Each signal's disposition from before the guard, and whether the guard replaced it.
struct sigaction previousActions[std::size(endingSignals)];
bool replaced[std::size(endingSignals)];

int indexOf(int signal) {
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        if (endingSignals[i] == signal)
            return static_cast<int>(i);
    return -1;
}

void endGroup(pid_t tool) {
    ::kill(-tool, SIGKILL);
    ::kill(tool, SIGKILL);
}

// Puts back the program's own disposition of `signal` and raises it once more. Raised inside the
// handler, the signal waits until the handler returns and then takes that course.
void takeTheSignalsOwnCourse(int signal) {
    int index = indexOf(signal);
    if (index >= 0)
        ::sigaction(signal, &previousActions[index], nullptr);
    ::raise(signal);
}

// Only async-signal-safe calls: kill, sigaction, raise. The group of a tool that moved into a
// group of one of its children is not looked up here (that takes more than a signal handler may
// do); the tool itself and the group it leads are ended.
void onEndingSignal(int signal) {
    // Written before the tool is read, and the runner writes the tool before it reads this: one of
    // the two always sees the other, so a tool started as the signal arrives is ended by one.
    signalWhileStarting.store(signal);
    pid_t tool = runningTool.load();
    if (tool == toolStarting)
        return; // started() ends it once its id is known
    if (tool != noTool)
        endGroup(tool);
    takeTheSignalsOwnCourse(signal);
}

} // namespace

ToolEndsWithProgram::ToolEndsWithProgram() {
    signalWhileStarting.store(0);
    runningTool.store(toolStarting);
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        replaced[i] = false;
        if (::sigaction(endingSignals[i], nullptr, &previousActions[i]) != 0)
            continue;
        // An ignored signal ends nothing (nohup's HUP, say), and stays ignored.
        if (!(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        for (int each : endingSignals)
            sigaddset(&action.sa_mask, each);
        action.sa_flags = SA_RESTART;
        replaced[i] = ::sigaction(endingSignals[i], &action, nullptr) == 0;
    }
}

ToolEndsWithProgram::~ToolEndsWithProgram() {
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        if (replaced[i])
            ::sigaction(endingSignals[i], &previousActions[i], nullptr);
    runningTool.store(noTool);
}

void ToolEndsWithProgram::started(pid_t tool) {
    runningTool.store(tool > 0 ? tool : noTool);
    int signal = signalWhileStarting.load();
    if (signal == 0)
        return;
    if (tool > 0)
        endGroup(tool);
    takeTheSignalsOwnCourse(signal);
}

void ToolEndsWithProgram::killed() {
    runningTool.store(noTool);
}

} // namespace zandrel
