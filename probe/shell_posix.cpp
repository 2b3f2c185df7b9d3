#include "probe/shell.h"

#include "probe/ending_signals.h"
#include "probe/exit_watch.h"
#include "probe/parent_process.h"
#include "probe/pipe.h"
#include "probe/utf8.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <new>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zandrel {

namespace {

using Clock = std::chrono::steady_clock;

// How often a child is looked at when the system gives no exit descriptor to poll.
constexpr std::chrono::milliseconds exitCheckInterval{5};

// How much one read takes from a pipe: a pipe's whole capacity on Linux and macOS.
constexpr std::size_t readBufferSize = 64 * 1024;

// The program's environment with every LC_ALL entry dropped and LC_ALL=C added. Old entries must
// go, not just be outvoted: with two entries some programs read the first and others the last.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        if (text.substr(0, text.find('=')) != "LC_ALL")
            environment.emplace_back(text);
    }
    environment.emplace_back("LC_ALL=C");
    return environment;
}

std::vector<char*> pointerVector(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

class SpawnSettings {
  public:
    SpawnSettings() {
        actionsReady_ = ::posix_spawn_file_actions_init(&actions_) == 0;
        attributesReady_ = ::posix_spawnattr_init(&attributes_) == 0;
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        if (actionsReady_)
            ::posix_spawn_file_actions_destroy(&actions_);
        if (attributesReady_)
            ::posix_spawnattr_destroy(&attributes_);
    }

    // The child gets descriptors 0, 1 and 2 and nothing else: descriptors that other libraries of
    // this process opened without close-on-exec (a window-server connection, say) must not reach
    // the tool. It also starts with default signal dispositions and an empty mask, whatever this
    // process set for itself (an ignored SIGPIPE, say). It leads a process group of its own, so
    // that whatever it starts can be ended with it.
    bool prepare(int stdoutWrite, int stderrWrite) {
        if (!actionsReady_ || !attributesReady_)
            return false;
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP;
        sigset_t noSignals;
        sigset_t allSignals;
        sigemptyset(&noSignals);
        sigfillset(&allSignals);
        bool ok = ::posix_spawnattr_setsigmask(&attributes_, &noSignals) == 0 &&
                  ::posix_spawnattr_setsigdefault(&attributes_, &allSignals) == 0 &&
                  ::posix_spawnattr_setpgroup(&attributes_, 0) == 0;
#if defined(__APPLE__)
        flags |= POSIX_SPAWN_CLOEXEC_DEFAULT;
        // Under CLOEXEC_DEFAULT only descriptors named by a file action survive; standard input
        // is shared, unless the program has none.
        if (::fcntl(STDIN_FILENO, F_GETFD) != -1)
            ok = ok && ::posix_spawn_file_actions_addinherit_np(&actions_, STDIN_FILENO) == 0;
#endif
        ok = ok && ::posix_spawn_file_actions_adddup2(&actions_, stdoutWrite, STDOUT_FILENO) == 0 &&
             ::posix_spawn_file_actions_adddup2(&actions_, stderrWrite, STDERR_FILENO) == 0;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // glibc 2.34 and later; macOS gets the same from CLOEXEC_DEFAULT above.
        ok = ok && ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0;
#endif
        return ok && ::posix_spawnattr_setflags(&attributes_, flags) == 0;
    }

    const posix_spawn_file_actions_t* actions() const {
        return &actions_;
    }
    const posix_spawnattr_t* attributes() const {
        return &attributes_;
    }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    bool actionsReady_ = false;
    bool attributesReady_ = false;
};

// Starts the tool; returns its process id, or -1 when it did not start. posix_spawn (never
// posix_spawnp) takes the path as a file path, with no search and no shell. It reports a failed
// exec (a missing file, a directory, no run bit, an unknown format) as its return value, not
// through errno, and leaves no child behind on glibc and macOS alike.
pid_t spawnTool(const std::string& path, const std::vector<std::string>& arguments,
                const Pipe& stdoutPipe, const Pipe& stderrPipe) {
    SpawnSettings settings;
    if (!settings.prepare(stdoutPipe.write.get(), stderrPipe.write.get()))
        return -1;

    std::vector<std::string> argumentStrings;
    argumentStrings.reserve(arguments.size() + 1);
    argumentStrings.push_back(path);
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentStrings = childEnvironment();
    std::vector<char*> argv = pointerVector(argumentStrings);
    std::vector<char*> envp = pointerVector(environmentStrings);

    pid_t pid = -1;
    if (::posix_spawn(&pid, path.c_str(), settings.actions(), settings.attributes(), argv.data(),
                      envp.data()) != 0)
        return -1;
    return pid;
}

// The started tool and its process group. Whatever way the call leaves, the tool is ended and
// reaped on the way out, within toolReapMargin, so no zombie and no descendant in its group
// outlives the call; a signal that ends the program first ends them too (`endsWithProgram`).
class Child {
  public:
    Child(pid_t pid, ToolEndsWithProgram& endsWithProgram)
        : pid_(pid), exitWatch_(watchForExit(pid)), endsWithProgram_(endsWithProgram) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { reap(); }

    // Readable once the tool has exited; invalid when the system gives no such descriptor, and
    // the tool must then be looked at from time to time.
    const UniqueFd& exitWatch() const { return exitWatch_; }

    // Whether the tool has exited, looked at without reaping it: an unreaped tool keeps its
    // process id and its process group in place, so the SIGKILLs in reap cannot reach a stranger
    // who was given the same number. True also when the tool is gone already, as when the
    // program ignores SIGCHLD and the system reaps children itself.
    bool hasExited() const {
        siginfo_t info = {};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid == pid_;
        return errno == ECHILD;
    }

    // Ends the tool and what is left of its groups, reaps it and tells whether it was killed by
    // a signal (or could not be reaped in time). A reaped child is reaped only once.
    bool reapAndTellIfSignalled() {
        reap();
        return signalled_;
    }

  private:
    // SIGKILL to the tool itself, which reaches it whatever group it has moved to; to the group
    // it leads, which holds what it started; and to the group it is in now, when that is a group
    // one of its own children leads. A group it joined that it did not make (the caller's, say) is
    // left alone. The current group is looked up first, while the tool is alive: once it is
    // killed, its children are handed to another parent and the group can no longer be told
    // apart from a stranger's.
    void end() const {
        pid_t group = ::getpgid(pid_);
        if (group > 0 && group != pid_ && group != ::getpgrp() && parentProcess(group) == pid_)
            ::kill(-group, SIGKILL);
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
    }

    // Waits for the killed tool with a bound: a killed process is gone at once, unless the system
    // holds it in an uninterruptible wait. One still there after toolReapMargin is left unreaped
    // rather than holding the call, and its output is not believed.
    void reap() {
        if (pid_ < 0)
            return;
        end();
        // Killed, and its number still its own until it is reaped below.
        endsWithProgram_.killed();
        const Clock::time_point giveUp = Clock::now() + toolReapMargin;
        signalled_ = true;
        for (;;) {
            int status = 0;
            pid_t reaped = ::waitpid(pid_, &status, WNOHANG);
            if (reaped == pid_) {
                signalled_ = WIFSIGNALED(status);
                break;
            }
            if (reaped < 0 && errno != EINTR) {
                // ECHILD: reaped by the system already, how it ended is unknown and taken as an
                // exit.
                signalled_ = false;
                break;
            }
            // Not gone yet, or interrupted: again, until the margin is up.
            if (Clock::now() >= giveUp)
                break;
            // The exit watch turns readable when the tool is gone; without one, look again soon.
            pollfd watched = {exitWatch_.get(), POLLIN, 0};
            ::poll(&watched, exitWatch_ ? 1 : 0, 1);
        }
        pid_ = -1;
    }

    pid_t pid_;
    UniqueFd exitWatch_;
    ToolEndsWithProgram& endsWithProgram_;
    bool signalled_ = false;
};

int millisecondsUntil(Clock::time_point when) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 24 * 60 * 60 * 1000));
}

// Reads once from a stream that poll found ready, appending what came to `output` when there is
// one (stdout; stderr is only drained), and closes the stream at its end or on a failed read.
// False when the output has grown past the limit.
bool readReady(UniqueFd& stream, std::string* output, const ToolLimits& limits, char* buffer) {
    ssize_t got = ::read(stream.get(), buffer, readBufferSize);
    if (got > 0) {
        if (output != nullptr) {
            output->append(buffer, static_cast<std::size_t>(got));
            return output->size() <= limits.outputLimit;
        }
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        stream.reset();
    }
    return true;
}

// Reads what stdout holds now, without waiting for more, to its end if that is there; false when
// that takes the output past the limit. Bounded by the limit: a writer can keep it ready no longer.
bool takeWhatIsReady(UniqueFd& stdoutRead, std::string& output, const ToolLimits& limits,
                     char* buffer) {
    while (stdoutRead) {
        pollfd ready = {stdoutRead.get(), POLLIN, 0};
        int found = ::poll(&ready, 1, 0);
        if (found < 0 && errno == EINTR)
            continue;
        if (found <= 0 || ready.revents == 0)
            return true;
        if (!readReady(stdoutRead, &output, limits, buffer))
            return false;
    }
    return true;
}

// Reads stdout and drains stderr until the tool has exited and both are at end of file, or the
// exit grace has passed since it exited; in that case, when stdout has not reached its end, only
// its whole lines (up to the last line feed). Nothing when the time limit is up first, the output
// grows past the limit, or poll fails.
//
// Both streams are read at the same time: reading one to its end before the other would stall a
// tool that fills the other pipe first, blocked in write and never closing the stream being read.
// A tool that closes stdout early and goes on writing to stderr can finish. Reading goes on after
// end of file until the tool itself has exited, because a tool that closed both streams may still
// be hung, and its output would then be unfinished.
std::optional<std::string> collectOutput(const Child& child, UniqueFd stdoutRead,
                                         UniqueFd stderrRead, const ToolLimits& limits,
                                         char* buffer) {
    const Clock::time_point deadline = Clock::now() + limits.timeLimit;
    const UniqueFd& exitWatch = child.exitWatch();
    std::optional<Clock::time_point> graceEnd; // set once the tool has exited
    std::string output;
    for (;;) {
        if (graceEnd && !stdoutRead && !stderrRead)
            return output;
        Clock::time_point until = graceEnd ? std::min(*graceEnd, deadline) : deadline;
        if (Clock::now() >= until) {
            if (!graceEnd)
                return std::nullopt;
            // What the tool wrote before it exited is in the pipe already: a reader that was not
            // given a processor in time to read it within the grace still takes it, to its end
            // when nothing else holds the pipe open.
            if (stdoutRead && !takeWhatIsReady(stdoutRead, output, limits, buffer))
                return std::nullopt;
            // Stdout is still open, held by a descendant that may be in the middle of a line:
            // only what ends in a line feed is known to be whole.
            if (stdoutRead) {
                std::size_t lastLineFeed = output.rfind('\n');
                output.resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
            }
            return output;
        }
        int timeout = millisecondsUntil(until);
        if (!graceEnd && !exitWatch)
            timeout = std::min(timeout, static_cast<int>(exitCheckInterval.count()));

        pollfd watched[3];
        UniqueFd* streams[2]; // the stream of each watched entry before the exit watch
        nfds_t count = 0;
        for (UniqueFd* fd : {&stdoutRead, &stderrRead}) {
            if (*fd) {
                watched[count] = {fd->get(), POLLIN, 0};
                streams[count++] = fd;
            }
        }
        const nfds_t streamCount = count;
        if (!graceEnd && exitWatch)
            watched[count++] = {exitWatch.get(), POLLIN, 0};
        if (::poll(watched, count, timeout) < 0) {
            if (errno != EINTR)
                return std::nullopt;
            // poll is never restarted after a signal handler, even with SA_RESTART. An
            // interrupted poll found nothing ready; the child is still looked at below, or a
            // steady stream of signals would keep the fallback from ever seeing it exit.
            for (nfds_t i = 0; i < count; ++i)
                watched[i].revents = 0;
        }
        bool lookAtChild = !exitWatch;
        for (nfds_t i = 0; i < count; ++i) {
            if (watched[i].revents == 0)
                continue;
            if (i >= streamCount) {
                lookAtChild = true;
                continue;
            }
            std::string* kept = streams[i] == &stdoutRead ? &output : nullptr;
            if (!readReady(*streams[i], kept, limits, buffer))
                return std::nullopt;
        }
        if (!graceEnd && lookAtChild && child.hasExited())
            graceEnd = Clock::now() + limits.exitGrace;
    }
}

} // namespace

std::string shell(const std::string& path, const std::vector<std::string>& arguments,
                  const ToolLimits& limits) {
    if (limits.timeLimit <= std::chrono::milliseconds::zero())
        return {};
    try {
        // On the heap, not the caller's stack, which may be small; taken before the tool starts,
        // so a failed allocation starts nothing.
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[readBufferSize]);
        if (!buffer)
            return {};
        std::optional<Pipe> stdoutPipe = openPipe();
        std::optional<Pipe> stderrPipe = openPipe();
        if (!stdoutPipe || !stderrPipe)
            return {};
        ToolEndsWithProgram endsWithProgram;
        pid_t pid = spawnTool(path, arguments, *stdoutPipe, *stderrPipe);
        endsWithProgram.started(pid);
        // Only the child holds the write ends from here on, so end of file comes when it (and
        // anything it started that kept them) has closed them.
        stdoutPipe->write.reset();
        stderrPipe->write.reset();
        if (pid < 0)
            return {};

        Child child(pid, endsWithProgram);
        std::optional<std::string> output = collectOutput(
            child, std::move(stdoutPipe->read), std::move(stderrPipe->read), limits, buffer.get());
        // The read ends are closed by now, so a descendant blocked writing to a full pipe gets
        // EPIPE rather than holding on; the group is ended either way.
        if (child.reapAndTellIfSignalled() || !output)
            return {};
        // Made well-formed once, as a whole: a character split across two reads stays whole.
        return wellFormedUtf8(std::move(*output));
    } catch (...) {
        // Out of memory is the only thing that can throw here; it is reported like a tool that did
        // not run, after every descriptor was closed and the child reaped on the way out.
        return {};
    }
}

} // namespace zandrel
