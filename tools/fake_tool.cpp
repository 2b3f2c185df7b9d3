// A child for the runner's tests that reports what it was started with, or floods its pipes.
//   fake_tool argv            each argv element, argv[0] included, on a line of its own
//   fake_tool env             each environment entry, followed by a NUL byte
//   fake_tool fds             the open descriptors among 0..1023, separated by spaces
//   fake_tool signals         "ignored:" and "blocked:" with the signals that are, by number
//   fake_tool hex HEX         the bytes spelled by HEX (two digits each) on stdout
//   fake_tool fill HEX COUNT  COUNT bytes of the byte spelled by HEX (two digits) on stdout
//   fake_tool flood OUT ERR   OUT bytes 'o' on stdout and ERR bytes 'e' on stderr, 64 KiB at a time
//                             in turn, stderr first
//   fake_tool join-group PGID moves itself into process group PGID, prints "joined" and waits
//                             for good
//   fake_tool join-child-group FILE
//                             starts a child that leads a new process group, writes the child's
//                             process id to FILE, moves itself into that group, prints "joined"
//                             and waits for good
//   fake_tool session-write TEXT SECONDS
//                             leaves its process group for a session of its own, writes TEXT
//                             (no line feed added) and lives SECONDS more
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

extern char** environ;

namespace zandrel {

namespace {

void writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written <= 0)
            _exit(3);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void writeText(const std::string& text) {
    writeAll(STDOUT_FILENO, text.data(), text.size());
}

int fill(unsigned char byte, unsigned long long count) {
    static char chunk[64 * 1024];
    std::memset(chunk, byte, sizeof chunk);
    while (count > 0) {
        size_t part = static_cast<size_t>(std::min<unsigned long long>(count, sizeof chunk));
        writeAll(STDOUT_FILENO, chunk, part);
        count -= part;
    }
    return 0;
}

int flood(unsigned long long stdoutBytes, unsigned long long stderrBytes) {
    static char outChunk[64 * 1024];
    static char errChunk[64 * 1024];
    std::memset(outChunk, 'o', sizeof outChunk);
    std::memset(errChunk, 'e', sizeof errChunk);
    while (stdoutBytes > 0 || stderrBytes > 0) {
        size_t errPart =
            static_cast<size_t>(std::min<unsigned long long>(stderrBytes, sizeof errChunk));
        writeAll(STDERR_FILENO, errChunk, errPart);
        stderrBytes -= errPart;
        size_t outPart =
            static_cast<size_t>(std::min<unsigned long long>(stdoutBytes, sizeof outChunk));
        writeAll(STDOUT_FILENO, outChunk, outPart);
        stdoutBytes -= outPart;
    }
    return 0;
}

[[noreturn]] void waitForGood() {
    for (;;)
        pause();
}

int joinGroup(pid_t group) {
    if (setpgid(0, group) != 0)
        return 4;
    writeText("joined\n");
    waitForGood();
}

int joinChildGroup(const char* file) {
    pid_t child = fork();
    if (child < 0)
        return 4;
    if (child == 0) {
        setpgid(0, 0);
        waitForGood();
    }
    // Set from both sides, so the group exists whichever of the two runs first.
    setpgid(child, child);
    std::ofstream(file) << child << "\n";
    return joinGroup(child);
}

int sessionWrite(const std::string& text, unsigned seconds) {
    if (setsid() < 0)
        return 4;
    writeText(text);
    sleep(seconds);
    return 0;
}

} // namespace

} // namespace zandrel

int main(int argc, char** argv) {
    using namespace zandrel;
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "argv") {
        for (int i = 0; i < argc; ++i)
            writeText(std::string(argv[i]) + "\n");
    } else if (mode == "env") {
        for (char** entry = environ; *entry != nullptr; ++entry)
            writeAll(STDOUT_FILENO, *entry, std::strlen(*entry) + 1);
    } else if (mode == "fds") {
        std::string list;
        for (int fd = 0; fd < 1024; ++fd)
            if (fcntl(fd, F_GETFD) != -1)
                list += (list.empty() ? "" : " ") + std::to_string(fd);
        writeText(list);
    } else if (mode == "signals") {
        std::string ignored = "ignored:";
        std::string blocked = "blocked:";
        sigset_t mask;
        sigprocmask(SIG_BLOCK, nullptr, &mask);
        for (int sig = 1; sig < NSIG; ++sig) {
            struct sigaction action;
            if (sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
                ignored += " " + std::to_string(sig);
            if (sigismember(&mask, sig) == 1)
                blocked += " " + std::to_string(sig);
        }
        writeText(ignored + "\n" + blocked + "\n");
    } else if (mode == "hex" && argc == 3) {
        std::string bytes;
        for (const char* p = argv[2]; p[0] != '\0' && p[1] != '\0'; p += 2)
            bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
        writeText(bytes);
    } else if (mode == "fill" && argc == 4) {
        return fill(static_cast<unsigned char>(std::stoi(argv[2], nullptr, 16)),
                    std::strtoull(argv[3], nullptr, 10));
    } else if (mode == "flood" && argc == 4) {
        return flood(std::strtoull(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10));
    } else if (mode == "join-group" && argc == 3) {
        return joinGroup(static_cast<pid_t>(std::strtol(argv[2], nullptr, 10)));
    } else if (mode == "join-child-group" && argc == 3) {
        return joinChildGroup(argv[2]);
    } else if (mode == "session-write" && argc == 4) {
        return sessionWrite(argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    } else {
        return 2;
    }
    return 0;
}
