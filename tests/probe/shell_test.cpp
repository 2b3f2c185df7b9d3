#include "probe/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string fakeTool = FAKE_TOOL_PATH;
const std::string fffd = "\xEF\xBF\xBD";

// A private folder for the scripts of one test, removed with everything in it.
class ScriptFolder {
  public:
    ScriptFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "shell_test.XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScriptFolder() { std::filesystem::remove_all(path_); }

    std::string path() const { return path_.string(); }

    std::string write(const std::string& name, const std::string& content, mode_t mode = 0755) {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        chmod(file.c_str(), mode);
        return file.string();
    }

    std::string script(const std::string& name, const std::string& body) {
        return write(name, "#!/bin/sh\n" + body + "\n");
    }

  private:
    std::filesystem::path path_;
};

std::set<int> openDescriptors() {
    std::set<int> fds;
    for (int fd = 0; fd < 1024; ++fd)
        if (fcntl(fd, F_GETFD) != -1)
            fds.insert(fd);
    return fds;
}

bool hasUnreapedChild() {
    int status;
    return !(waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD);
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
        {"killed by a signal after some output", "echo partial; kill -9 $$", "partial\n"},
        {"a character split across two writes stays whole",
         "printf '\\342'; sleep 0.1; printf '\\202\\254'", "\xE2\x82\xAC"},
        {"NUL bytes are kept", "printf 'a\\000b'", std::string("a\0b", 3)},
        {"closes stdout early and keeps running", "echo early; exec >&-; sleep 0.2; echo late >&2",
         "early\n"},
        {"returns once a grandchild holding the pipe is gone",
         "(sleep 0.2; echo grandchild) & echo child", "child\ngrandchild\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell(folder.script("tool", c.body), {}), c.expected) << c.why;
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(Shell, PassesPathAsProgramNameAndEachArgumentVerbatim) {
    EXPECT_EQ(shell(fakeTool, {"argv", "a b", "*", "$HOME", "", "'q'"}),
              fakeTool + "\nargv\na b\n*\n$HOME\n\n'q'\n");
}

TEST(Shell, DecodesIllFormedBytesWithOneReplacementPerMaximalSubpart) {
    struct {
        const char* why;
        std::string hex;
        size_t replacements;
    } cases[] = {
        {"0xFF", "41ff42", 1},
        {"truncated sequence", "41e282", 1},
        {"overlong form", "c0af", 2},
        {"surrogate", "eda080", 3},
        {"above U+10FFFF", "f4908080", 4},
        {"well-formed", "e282ac", 0},
    };
    for (const auto& c : cases) {
        std::string text = shell(fakeTool, {"hex", c.hex});
        EXPECT_EQ(count(text, fffd), c.replacements) << c.why;
    }
    EXPECT_EQ(shell(fakeTool, {"hex", "41ff42"}), "A" + fffd + "B");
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
    const size_t size = 8 << 20;
    std::string output = shell(fakeTool, {"flood", std::to_string(size), std::to_string(size)});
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

TEST(Shell, ChildStartsWithDefaultSignalsAndAnEmptyMask) {
    struct sigaction ignore = {};
    struct sigaction previous;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    sigset_t usr1, oldMask;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, &oldMask);

    EXPECT_EQ(shell(fakeTool, {"signals"}), "ignored:\nblocked:\n");

    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    sigaction(SIGPIPE, &previous, nullptr);
}

void onTimer(int) {}

TEST(Shell, SignalsArrivingDuringTheCallDoNotCutItShort) {
    struct sigaction action = {};
    struct sigaction previous;
    action.sa_handler = onTimer; // no SA_RESTART: every blocking call sees EINTR
    sigaction(SIGALRM, &action, &previous);
    itimerval every2ms = {{0, 2000}, {0, 2000}};
    setitimer(ITIMER_REAL, &every2ms, nullptr);

    ScriptFolder folder;
    std::string output = shell(folder.script("slow", "echo begin; sleep 0.3; echo end"), {});

    itimerval off = {};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(output, "begin\nend\n");
    EXPECT_FALSE(hasUnreapedChild());
}

TEST(Shell, WorksWhenTheProgramIgnoresSigchld) {
    struct sigaction ignore = {};
    struct sigaction previous;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &previous);
    std::string output = shell(fakeTool, {"argv", "x"});
    sigaction(SIGCHLD, &previous, nullptr);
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

} // namespace
