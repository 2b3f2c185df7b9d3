#include "probe/shell.h"

#include "probe/utf8.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

// Waits for the child when it goes out of scope, on every path, so no zombie is left behind. The
// read ends must be closed before it waits: a child blocked writing to a full pipe that nobody
// reads would never exit.
class ChildReaper {
  public:
    explicit ChildReaper(pid_t pid) : pid_(pid) {}
    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;
    ~ChildReaper() {
        // The exit status is of no interest. ECHILD means the child was already reaped, as it is
        // when the program ignores SIGCHLD.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

  private:
    pid_t pid_;
};

// Keeps a pipe end clear of descriptors 0..2, which are free when the program was started with
// them closed. The child's 1 and 2 are dup2'd from these ends, and dup2 onto the same number does
// not clear close-on-exec on every system (macOS keeps it), which would leave the tool without
// its output.
UniqueFd aboveStandardStreams(int fd) {
    if (fd > STDERR_FILENO)
        return UniqueFd(fd);
    UniqueFd low(fd);
    return UniqueFd(::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
}

// Both ends are close-on-exec, so no other child of this process inherits them.
bool openPipe(Pipe& pipe) {
    int fds[2];
#if defined(__linux__)
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
#else
    // No pipe2 here. The process starts no child on another thread, so nothing can inherit the
    // ends between pipe and fcntl.
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
#endif
    pipe.read = aboveStandardStreams(fds[0]);
    pipe.write = aboveStandardStreams(fds[1]);
#if defined(F_SETPIPE_SZ)
    // A larger pipe lets a talkative tool write on while this side reads, with fewer switches
    // between the two; the system may refuse, which only costs speed.
    ::fcntl(pipe.write.get(), F_SETPIPE_SZ, 1 << 20);
#endif
    return pipe.read && pipe.write;
}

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
    // process set for itself (an ignored SIGPIPE, say).
    bool prepare(int stdoutWrite, int stderrWrite) {
        if (!actionsReady_ || !attributesReady_)
            return false;
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        sigset_t noSignals;
        sigset_t allSignals;
        sigemptyset(&noSignals);
        sigfillset(&allSignals);
        bool ok = ::posix_spawnattr_setsigmask(&attributes_, &noSignals) == 0 &&
                  ::posix_spawnattr_setsigdefault(&attributes_, &allSignals) == 0;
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

// Reads stdout to end of file and drains stderr at the same time, keeping only stdout. Reading
// one stream to its end before the other would stall a tool that fills the other pipe first: it
// blocks in write and never closes the stream being read. Both are read to their end, so a tool
// that closes stdout early and goes on writing to stderr can still finish.
std::string readOutput(UniqueFd stdoutRead, UniqueFd stderrRead) {
    std::string output;
    char buffer[64 * 1024];
    while (stdoutRead || stderrRead) {
        pollfd watched[2];
        UniqueFd* owners[2];
        nfds_t count = 0;
        for (UniqueFd* fd : {&stdoutRead, &stderrRead}) {
            if (*fd) {
                watched[count] = {fd->get(), POLLIN, 0};
                owners[count++] = fd;
            }
        }
        if (::poll(watched, count, -1) < 0) {
            // poll is never restarted after a signal handler, even with SA_RESTART.
            if (errno == EINTR)
                continue;
            break; // the ends close on return, and a writing child then ends on EPIPE
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (watched[i].revents == 0)
                continue;
            ssize_t got = ::read(owners[i]->get(), buffer, sizeof buffer);
            if (got > 0) {
                if (owners[i] == &stdoutRead)
                    output.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                owners[i]->reset();
            }
        }
    }
    return output;
}

} // namespace

std::string shell(const std::string& path, const std::vector<std::string>& arguments) {
    try {
        Pipe stdoutPipe;
        Pipe stderrPipe;
        if (!openPipe(stdoutPipe) || !openPipe(stderrPipe))
            return {};
        pid_t pid = spawnTool(path, arguments, stdoutPipe, stderrPipe);
        // Only the child holds the write ends from here on, so end of file comes when it (and
        // anything it started that kept them) has closed them.
        stdoutPipe.write.reset();
        stderrPipe.write.reset();
        if (pid < 0)
            return {};

        std::string output;
        {
            ChildReaper reaper(pid);
            output = readOutput(std::move(stdoutPipe.read), std::move(stderrPipe.read));
        }
        // Decoded once, as a whole: a character split across two reads stays one character.
        return decodeUtf8(std::move(output));
    } catch (...) {
        // Out of memory is the only thing that can throw here; it is reported like a tool that did
        // not run, after every descriptor was closed and the child reaped on the way out.
        return {};
    }
}
