#include "probe/pipe.h"

#include <fcntl.h>

namespace zandrel {

namespace {

// Keeps a pipe end clear of descriptors 0..2, which are free when the program was started with
// them closed. The child's 1 and 2 are dup2'd from these ends, and dup2 onto the same number does
// not clear close-on-exec on every system (macOS keeps it), which would leave the tool without
// its output.
UniqueFd aboveStandardStreams(int fd) {
    if (fd > STDERR_FILENO)
        return UniqueFd(fd);
    int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return UniqueFd(copy);
}

} // namespace

std::optional<Pipe> openPipe() {
    int fds[2];
#if defined(__linux__)
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
#else
    // No pipe2 on macOS. The process starts no child on another thread, so nothing can inherit
    // the ends between pipe and fcntl.
    if (::pipe(fds) != 0)
        return std::nullopt;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
#endif
    Pipe pipe{aboveStandardStreams(fds[0]), aboveStandardStreams(fds[1])};
    if (!pipe.read || !pipe.write)
        return std::nullopt;
#if defined(F_SETPIPE_SZ)
    // A larger pipe (Linux) lets a talkative tool write on while this side reads, with fewer
    // switches between the two; the system may refuse, which only costs speed.
    ::fcntl(pipe.write.get(), F_SETPIPE_SZ, 1 << 20);
#endif
    return pipe;
}

} // namespace zandrel
