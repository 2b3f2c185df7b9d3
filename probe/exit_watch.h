// Learning that a child process has exited without a SIGCHLD handler and without reaping it, so
// one poll can wait for the child's output and for its exit together.
#pragma once

#include "probe/unique_fd.h"

#include <sys/types.h>

namespace zandrel {

// A descriptor that poll reports readable once the child `pid` has exited, leaving the child
// unreaped: a pidfd on Linux, a kqueue watching the process on macOS. Invalid when the system
// cannot give one; the caller then looks at the child at short intervals instead.
UniqueFd watchForExit(pid_t pid);

} // namespace zandrel
