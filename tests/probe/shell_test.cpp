#include "probe/shell.h"

#include "tests/probe/script_folder.h"
#include "tests/probe/timing_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#if defined(__APPLE__)
#include <sys/proc.h>
#include <sys/sysctl.h>
#endif
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zandrel {

namespace {

const std::string fakeTool = FAKE_TOOL_PATH;
const std::string fffd = "\xEF\xBF\xBD";

std::set<int> openDescriptors() {
    std::set<int> fds;
    for (int fd = 0; fd < 1024; ++fd)
        if (fcntl(fd, F_GETFD) != -1)
            fds.insert(fd);
    return fds;
}

// Whether this process still has a child, exited or not, two seconds on; none is reaped by
// looking. The wait is for macOS, whose kernel reaps a child whose posix_spawn failed a moment
// after the call has returned.
bool hasUnreapedChild() {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        siginfo_t info = {};
        if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD)
            return false;
        if (std::chrono::steady_clock::now() > giveUp)
            return true;
        usleep(10 * 1000);
    }
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(Shell, ToolThatCannotStartGivesEmptyTextAndLeavesNothingBehind) {
    ScriptFolder folder;
    struct {
        const char* why;
        std::string path;
    } cases[] = {
        {"missing path", folder.path() + "/no-such-tool"},
        {"missing folder", "/nonexistent/usr/sbin/ioreg"},
        {"empty path", ""},
        {"a directory", folder.path()},
        {"no run bit", folder.write("no-run-bit", "#!/bin/sh\necho ran\n", 0644)},
        {"missing interpreter", folder.write("bad-interpreter", "#!/nonexistent/sh\necho ran\n")},
        {"text without #!", folder.write("plain-text", "echo ran\n")},
        {"a relative path is not searched for", "sh"},
    };
    std::set<int> before = openDescriptors();
    for (const auto& c : cases) {
        EXPECT_EQ(shell(c.path, {"-c", "echo ran"}), "") << c.why;
        EXPECT_FALSE(hasUnreapedChild()) << c.why;
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(Shell, ReturnsStandardOutputWholeWhateverTheToolDoes) {
    ScriptFolder folder;
    struct {
        const char* why;
        std::string body;
        std::string expected;
    } cases[] = {
        {"value and exit status 1", "printf 'C02XYZ\\n'; exit 1", "C02XYZ\n"},
        {"nothing is trimmed", "printf '  padded \\n\\n'", "  padded \n\n"},
        {"stderr never reaches the result", "echo visible; echo hidden >&2; echo more",
         "visible\nmore\n"},
        {"only stderr", "echo hidden >&2", ""},
        {"a character split across two writes stays whole",
         "printf '\\342'; sleep 0.1; printf '\\202\\254'", "\xE2\x82\xAC"},
        {"NUL bytes are kept", "printf 'a\\000b'", std::string("a\0b", 3)},
        {"closes stdout early and keeps running", "echo early; exec >&-; sleep 0.2; echo late >&2",
         "early\n"},
        {"a grandchild that writes and exits before the tool does",
         "(echo grandchild) & wait; echo child", "grandchild\nchild\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell(folder.script("tool", c.body), {}), c.expected) << c.why;
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(Shell, PassesPathAsProgramNameAndEachArgumentVerbatim) {
    EXPECT_EQ(shell(fakeTool, {"argv", "a b", "*", "$HOME", "", "'q'"}),
              fakeTool + "\nargv\na b\n*\n$HOME\n\n'q'\n");
}

// The decoding itself is tested in utf8_test.cpp; this shows that the output goes through it.
TEST(Shell, DecodesIllFormedBytesWithOneReplacementPerMaximalSubpart) {
    EXPECT_EQ(shell(fakeTool, {"hex", "41ff42e282acc0af"}),
              "A" + fffd + "B\xE2\x82\xAC" + fffd + fffd);
}

std::multiset<std::string> environmentOf(const std::string& nulSeparated) {
    std::multiset<std::string> entries;
    size_t start = 0;
    for (size_t end; (end = nulSeparated.find('\0', start)) != std::string::npos; start = end + 1)
        entries.insert(nulSeparated.substr(start, end - start));
    return entries;
}

TEST(Shell, ForcesLcAllToCAndPassesEveryOtherVariableUnchanged) {
    const char* saved = getenv("LC_ALL");
    std::string savedValue = saved ? saved : "";
    setenv("ZANDREL_TEST_VARIABLE", "x=y z", 1);
    for (const char* lcAll : {"en_US.UTF-8", static_cast<const char*>(nullptr)}) {
        if (lcAll)
            setenv("LC_ALL", lcAll, 1);
        else
            unsetenv("LC_ALL");
        std::multiset<std::string> expected;
        for (char** entry = environ; *entry != nullptr; ++entry)
            if (std::string(*entry).rfind("LC_ALL=", 0) != 0)
                expected.insert(*entry);
        expected.insert("LC_ALL=C");
        EXPECT_EQ(environmentOf(shell(fakeTool, {"env"})), expected)
            << (lcAll ? "LC_ALL replaced" : "LC_ALL added");
    }
    unsetenv("ZANDREL_TEST_VARIABLE");
    if (saved)
        setenv("LC_ALL", savedValue.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(Shell, MegabytesOnBothStreamsAtOnceFinish) {
    // As much on stdout as a call may keep, twice that on stderr, which is drained and dropped.
    const size_t size = toolOutputLimit;
    std::string output = shell(fakeTool, {"flood", std::to_string(size), std::to_string(2 * size)});
    EXPECT_EQ(output.size(), size);
    EXPECT_EQ(std::count(output.begin(), output.end(), 'o'), static_cast<long>(size));
}

TEST(Shell, ManyCallsLeaveNoDescriptorOpenAndNoChildUnreaped) {
    ScriptFolder folder;
    std::string tool = folder.script("tool", "echo out; echo err >&2");
    std::string missing = folder.path() + "/missing";
    std::set<int> before = openDescriptors();
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(shell(tool, {}), "out\n");
        ASSERT_EQ(shell(missing, {}), "");
    }
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(Shell, ChildGetsOnlyItsStandardDescriptors) {
    int leaky[2];
    ASSERT_EQ(pipe(leaky), 0); // deliberately without close-on-exec
    EXPECT_EQ(shell(fakeTool, {"fds"}), "0 1 2");
    close(leaky[0]);
    close(leaky[1]);
}

// Gives `signal` the handler for as long as it lives, with no flags (no SA_RESTART: every blocking
// call a handled signal interrupts sees EINTR), and gives it back the disposition it had.
class SignalDisposition {
  public:
    SignalDisposition(int signal, void (*handler)(int)) : signal_(signal) {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigaction(signal, &action, &previous_);
    }
    ~SignalDisposition() { sigaction(signal_, &previous_, nullptr); }
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

  private:
    int signal_;
    struct sigaction previous_ = {};
};

TEST(Shell, ChildStartsWithDefaultSignalsAndAnEmptyMask) {
    SignalDisposition ignorePipe(SIGPIPE, SIG_IGN);
    sigset_t usr1, oldMask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, &oldMask);

    EXPECT_EQ(shell(fakeTool, {"signals"}), "ignored:\nblocked:\n");

    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
}

void onTimer(int) {}

TEST(ShellTiming, SignalsArrivingDuringTheCallDoNotCutItShort) {
    ScriptFolder folder;
    std::string output;
    std::chrono::steady_clock::duration took;
    {
        SignalDisposition timer(SIGALRM, onTimer);
        itimerval every2ms = {{0, 2000}, {0, 2000}};
        setitimer(ITIMER_REAL, &every2ms, nullptr);
        auto start = std::chrono::steady_clock::now();
        output = shell(folder.script("slow", "echo begin; sleep 0.3; echo end"), {});
        took = std::chrono::steady_clock::now() - start;
        // Off before the handler goes: a tick left pending would end the test.
        itimerval off = {};
        setitimer(ITIMER_REAL, &off, nullptr);
    }
    EXPECT_EQ(output, "begin\nend\n");
    if (wallClockBoundsChecked) {
        EXPECT_LT(took, std::chrono::seconds(2))
            << "the tool's exit was seen late; " << timingReport(took);
    }
    EXPECT_FALSE(hasUnreapedChild());
}

// Runs `work` on a thread whose stack is only `bytes` long: a runner that kept a large buffer on
// the caller's stack would overflow it and crash the test.
void onSmallStack(std::size_t bytes, void (*work)(void*), void* argument) {
    struct Call {
        void (*work)(void*);
        void* argument;
    } call = {work, argument};
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* context) -> void* {
        auto* c = static_cast<Call*>(context);
        c->work(c->argument);
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &call), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(Shell, RunsOnASmallStack) {
    std::string output;
    onSmallStack(
        64 * 1024,
        [](void* result) {
            *static_cast<std::string*>(result) = shell(fakeTool, {"argv", "x"});
        },
        &output);
    EXPECT_EQ(output, fakeTool + "\nargv\nx\n");
}

TEST(Shell, WorksWhenTheProgramIgnoresSigchld) {
    std::string output;
    {
        SignalDisposition ignoreChildren(SIGCHLD, SIG_IGN);
        output = shell(fakeTool, {"argv", "x"});
    }
    EXPECT_EQ(output, fakeTool + "\nargv\nx\n");
}

// Runs shell in a forked copy of this process that has closed the given standard descriptors
// first, as a program started without them would be, and returns what the call gave.
std::string shellWithClosedDescriptors(std::vector<int> closed,
                                       const std::vector<std::string>& arguments) {
    int result[2];
    if (pipe(result) != 0)
        return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(result[0]);
        int resultFd = fcntl(result[1], F_DUPFD_CLOEXEC, 10);
        for (int fd : closed)
            close(fd);
        std::string text = shell(fakeTool, arguments);
        ssize_t written = write(resultFd, text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(result[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(result[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}

TEST(Shell, WorksWhenTheProgramStartedWithStandardDescriptorsClosed) {
    EXPECT_EQ(shellWithClosedDescriptors({0}, {"fds"}), "1 2");
    EXPECT_EQ(shellWithClosedDescriptors({0, 1, 2}, {"fds"}), "1 2");
    EXPECT_EQ(shellWithClosedDescriptors({1, 2}, {"argv", "v"}), fakeTool + "\nargv\nv\n");
}

// Short limits, so the hostile cases below take half a second rather than the ten the app allows.
const ToolLimits testLimits = {std::chrono::milliseconds(500), std::chrono::milliseconds(50),
                               toolOutputLimit};

// Whether a process of the group still runs. A killed process stays a group member as a zombie
// until whoever inherited it reaps it, so zombies do not count; the kill takes effect when the
// process is next scheduled, so this waits up to two seconds for the group to die.
bool processGroupAlive(pid_t group) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        bool alive = false;
#if defined(__linux__)
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
                continue;
            // After "pid (name)": state, parent, process group.
            std::istringstream fields(line.substr(line.rfind(')') + 2));
            char state = 0;
            pid_t parent = 0, processGroup = 0;
            if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z')
                alive = true;
        }
#else
        // macOS skips a group's zombies when it signals it, and answers EPERM rather than ESRCH
        // when they are all that is left; only 0 means a member that runs. The group's members
        // are all this test's, so EPERM means nothing else.
        alive = kill(-group, 0) == 0;
#endif
        if (!alive || std::chrono::steady_clock::now() > giveUp)
            return alive;
        usleep(10 * 1000);
    }
}

// Whether process `pid` runs; a zombie does not count.
bool processRuns(pid_t pid) {
#if defined(__linux__)
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos ||
        line.size() < line.rfind(')') + 3)
        return false;
    char state = line[line.rfind(')') + 2];
    return state != 'Z' && state != 'X';
#else
    // kill(pid, 0) answers 0 for a zombie too; the process table tells them apart.
    int query[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, pid};
    struct kinfo_proc info = {};
    size_t size = sizeof info;
    if (sysctl(query, 4, &info, &size, nullptr, 0) != 0 || size == 0)
        return false;
    return info.kp_proc.p_stat != SZOMB;
#endif
}

// A process of this test's session in a process group of its own, as another program of the
// user's would be. Not a child of this process, so the checks for unreaped children do not see
// it; killed when it goes, and gone by itself when this process ends without its destructor (an
// interrupted test run): it waits on a pipe whose only writer is this process.
class Bystander {
  public:
    Bystander() {
        int ends[2];
        int lifeline[2];
        if (pipe(ends) != 0)
            return;
        if (pipe(lifeline) != 0) {
            close(ends[0]);
            close(ends[1]);
            return;
        }
        fcntl(lifeline[1], F_SETFD, FD_CLOEXEC);
        pid_t middle = fork();
        if (middle == 0) {
            pid_t bystander = fork();
            if (bystander == 0) {
                setpgid(0, 0);
                close(lifeline[1]);
                char byte;
                while (read(lifeline[0], &byte, 1) != 0) {
                }
                _exit(0);
            }
            setpgid(bystander, bystander);
            ssize_t written = write(ends[1], &bystander, sizeof bystander);
            _exit(written == sizeof bystander ? 0 : 1);
        }
        close(ends[1]);
        close(lifeline[0]);
        lifeline_ = lifeline[1];
        if (read(ends[0], &pid_, sizeof pid_) != sizeof pid_)
            pid_ = -1;
        close(ends[0]);
        waitpid(middle, nullptr, 0);
    }
    ~Bystander() {
        if (lifeline_ >= 0)
            close(lifeline_);
        if (pid_ > 0)
            kill(pid_, SIGKILL);
    }
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    pid_t group() const { return pid_; }
    bool alive() const { return pid_ > 0 && processRuns(pid_); }

  private:
    pid_t pid_ = -1;
    int lifeline_ = -1; // the pipe's only write end
};

TEST(ShellTiming, HostileToolsCannotHoldFloodOrFoolTheCall) {
    using std::chrono::milliseconds;
    // When the call returns: at the time limit, or well before it (the tool has exited, or has
    // written past the output limit).
    enum class Ends { atTheTimeLimit, beforeTheTimeLimit };
    ScriptFolder folder;
    std::string pidFile = folder.path() + "/pid";
    std::string childPidFile = folder.path() + "/child-pid";
    const std::string oneGiB = std::to_string(1u << 30);
    Bystander bystander;
    ASSERT_TRUE(bystander.alive());
    struct {
        const char* why;
        std::string body; // run after the tool has written its process id to pidFile
        std::string expected;
        Ends ends;
    } cases[] = {
        {"never exits", "echo partial; sleep 30", "", Ends::atTheTimeLimit},
        {"stops itself", "echo partial; kill -STOP $$", "", Ends::atTheTimeLimit},
        {"closes stdout and stderr, then sleeps", "echo partial; exec >&- 2>&-; sleep 30", "",
         Ends::atTheTimeLimit},
        {"joins the caller's process group and never exits",
         "exec " + fakeTool + " join-group " + std::to_string(getpgrp()), "", Ends::atTheTimeLimit},
        {"joins the group of a process it did not start and never exits",
         "exec " + fakeTool + " join-group " + std::to_string(bystander.group()), "",
         Ends::atTheTimeLimit},
        {"joins a group its own child leads and never exits",
         "exec " + fakeTool + " join-child-group " + childPidFile, "", Ends::atTheTimeLimit},
        {"exits, leaving a child that holds stdout", "sleep 30 & echo value", "value\n",
         Ends::beforeTheTimeLimit},
        {"exits, leaving a child that holds only stderr", "sleep 30 >/dev/null & echo value",
         "value\n", Ends::beforeTheTimeLimit},
        // What a descendant is still writing when the tool exits is unfinished: only whole lines.
        {"exits while a child in its group is in the middle of a line",
         "echo first; (printf '\"IOPlatformSerialNumber\" = \"C02X'; sleep 30) & sleep 0.1",
         "first\n", Ends::beforeTheTimeLimit},
        {"exits while a child in a session of its own is in the middle of a line",
         fakeTool + " session-write '\"IOPlatformSerialNumber\" = \"C02X' 2 & sleep 0.1", "",
         Ends::beforeTheTimeLimit},
        {"exits while a child writes a byte every 100 ms",
         "echo first; (while :; do printf x; sleep 0.1; done) & sleep 0.15", "first\n",
         Ends::beforeTheTimeLimit},
        {"killed by a signal in the middle of a line",
         "printf '\"IOPlatformSerialNumber\" = \"C02F'; kill -9 $$", "", Ends::beforeTheTimeLimit},
        {"killed by a signal at the end of a line", "echo whole; kill -9 $$", "",
         Ends::beforeTheTimeLimit},
        {"1 GiB of 0xFF on stdout", "exec " + fakeTool + " fill ff " + oneGiB, "",
         Ends::beforeTheTimeLimit},
    };
    std::set<int> before = openDescriptors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove(childPidFile);
        std::string tool = folder.script("tool", "echo $$ >'" + pidFile + "'\n" + c.body);
        auto start = std::chrono::steady_clock::now();
        std::string output = shell(tool, {}, testLimits);
        auto took = std::chrono::steady_clock::now() - start;

        EXPECT_EQ(output, c.expected);
        if (c.ends == Ends::atTheTimeLimit) {
            EXPECT_GE(took, testLimits.timeLimit);
            if (wallClockBoundsChecked) {
                EXPECT_LT(took, testLimits.timeLimit + toolReapMargin + milliseconds(1000))
                    << timingReport(took);
            }
        } else if (wallClockBoundsChecked) {
            // Neither the 30 s of the child nor the time limit: the exit grace and a margin.
            EXPECT_LT(took, testLimits.timeLimit) << timingReport(took);
        }
        std::ifstream pidStream(pidFile);
        pid_t toolPid = 0;
        ASSERT_TRUE(pidStream >> toolPid);
        EXPECT_FALSE(processGroupAlive(toolPid)) << "the tool's group outlived the call";
        std::ifstream childPidStream(childPidFile);
        if (pid_t childPid = 0; childPidStream >> childPid) {
            EXPECT_FALSE(processGroupAlive(childPid)) << "the group the tool moved to lives on";
        }
        EXPECT_FALSE(hasUnreapedChild());
        EXPECT_TRUE(bystander.alive()) << "a group the tool only joined was killed";
    }
    EXPECT_EQ(openDescriptors(), before);
}

void exitWithTheSignalsNumber(int signal) {
    _exit(100 + signal);
}

// A signal that ends the program while a hung tool runs ends the tool's group first, and then
// takes the course the program gave it. Each case runs the call in a forked copy of this process
// whose disposition of the signal is the case's, sends it the signal once the tool runs, and looks
// at how the copy ended and whether anything of the tool's group is left.
TEST(Shell, ASignalThatEndsTheProgramDuringACallEndsTheToolFirst) {
    enum class Disposition { byDefault, ownHandler, ignored };
    struct {
        const char* why;
        int signal;
        Disposition disposition;
        const char* ended; // how the forked copy ended
    } cases[] = {
        {"TERM, not handled: the program ends by TERM", SIGTERM, Disposition::byDefault,
         "signal 15"},
        {"INT, not handled: the program ends by INT", SIGINT, Disposition::byDefault, "signal 2"},
        {"HUP, not handled: the program ends by HUP", SIGHUP, Disposition::byDefault, "signal 1"},
        {"TERM with the program's own handler, which runs", SIGTERM, Disposition::ownHandler,
         "exit 115"},
        // The call then ends at its time limit, and gives back what the program had.
        {"HUP ignored: the call goes on and ends the tool itself", SIGHUP, Disposition::ignored,
         "exit 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScriptFolder folder;
        std::string pidFile = folder.path() + "/pid";
        std::string tool =
            folder.script("tool", "echo $$ >'" + pidFile + "'.new && mv '" + pidFile + "'.new '" +
                                      pidFile + "'\nsleep 30 & exec sleep 30");
        pid_t program = fork();
        if (program == 0) {
            struct sigaction action = {};
            if (c.disposition == Disposition::ownHandler)
                action.sa_handler = exitWithTheSignalsNumber;
            else
                action.sa_handler = c.disposition == Disposition::ignored ? SIG_IGN : SIG_DFL;
            sigaction(c.signal, &action, nullptr);
            shell(tool, {}, testLimits);
            // The program's disposition is its own again after the call.
            struct sigaction after = {};
            sigaction(c.signal, nullptr, &after);
            _exit(after.sa_handler == action.sa_handler ? 0 : 1);
        }
        ASSERT_GT(program, 0);
        pid_t toolPid = 0;
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(std::ifstream(pidFile) >> toolPid) && std::chrono::steady_clock::now() < giveUp)
            usleep(10 * 1000);
        ASSERT_GT(toolPid, 0) << "the tool never started";
        kill(program, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        std::string ended = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                : "exit " + std::to_string(WEXITSTATUS(status));
        EXPECT_EQ(ended, c.ended);
        EXPECT_FALSE(processGroupAlive(toolPid)) << "the tool's group outlived the program";
    }
}

TEST(Shell, ARunGivenNoTimeDoesNotStart) {
    ScriptFolder folder;
    std::string ran = folder.path() + "/ran";
    std::string tool = folder.script("tool", "touch '" + ran + "'; echo value");
    for (std::chrono::milliseconds timeLimit :
         {std::chrono::milliseconds(0), std::chrono::milliseconds(-1)}) {
        ToolLimits limits;
        limits.timeLimit = timeLimit;
        EXPECT_EQ(shell(tool, {}, limits), "");
    }
    EXPECT_FALSE(std::filesystem::exists(ran));
}

TEST(Shell, ACallLateToSeeTheExitStillTakesWhatTheToolWrote) {
    // No grace at all: the exit is seen before the last of the output has been read, as when the
    // caller is given no processor for a while after the tool has ended.
    const ToolLimits limits = {defaultToolTimeLimit, std::chrono::milliseconds(0), toolOutputLimit};
    EXPECT_EQ(shell(fakeTool, {"fill", "41", std::to_string(1u << 20)}, limits),
              std::string(1u << 20, 'A'));
    ScriptFolder folder;
    EXPECT_EQ(shell(folder.script("tool", "printf value"), {}, limits), "value");
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(Shell, OutputUpToTheLimitIsKeptAndOneByteMoreIsRefused) {
    const ToolLimits limits = {defaultToolTimeLimit, toolExitGrace, 1u << 20};
    const std::string atLimit = std::to_string(limits.outputLimit);
    const std::string pastLimit = std::to_string(limits.outputLimit + 1);
    EXPECT_EQ(shell(fakeTool, {"fill", "41", atLimit}, limits),
              std::string(limits.outputLimit, 'A'));
    EXPECT_EQ(shell(fakeTool, {"fill", "41", pastLimit}, limits), "");
    // Ill-formed bytes triple in size when decoded; the limit is on what the tool wrote.
    std::string decoded = shell(fakeTool, {"fill", "ff", atLimit}, limits);
    EXPECT_EQ(decoded.size(), 3 * limits.outputLimit);
    EXPECT_EQ(count(decoded, fffd), limits.outputLimit);
    EXPECT_EQ(shell(fakeTool, {"fill", "ff", pastLimit}, limits), "");
    EXPECT_FALSE(hasUnreapedChild());
}

} // namespace

} // namespace zandrel
