// The exit watch of a system that gives none (an old kernel, or on macOS a tool that exited
// before its watch was set up), linked into a second build of the runner's tests so the runner's
// fallback of looking at the child from time to time is tested too.
#include "probe/exit_watch.h"

namespace zandrel {

UniqueFd watchForExit(pid_t) {
    return {};
}

} // namespace zandrel
