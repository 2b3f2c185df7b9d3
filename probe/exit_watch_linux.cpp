#include "probe/exit_watch.h"

#include <sys/syscall.h>

namespace zandrel {

UniqueFd watchForExit(pid_t pid) {
    // Through syscall rather than glibc's wrapper, so the program also builds against a glibc
    // older than 2.36. Kernels before 5.3 answer ENOSYS, and the caller falls back to intervals.
    // A pidfd is always close-on-exec.
    return UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
}

} // namespace zandrel
