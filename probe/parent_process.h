// Which process is another's parent, so the runner can tell a process group its tool made from
// one it merely joined.
#pragma once

#include <sys/types.h>

namespace zandrel {

// The parent of process `pid`, or -1 when the system cannot say (no such process, say).
pid_t parentProcess(pid_t pid);

} // namespace zandrel
