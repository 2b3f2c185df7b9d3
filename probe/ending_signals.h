// Keeps a tool that a runner call has started from outliving the program when a signal ends the
// program during the call: a terminal's Ctrl-C (INT), a closed terminal or a log-out (HUP), a
// kill (TERM). The tool leads a process group of its own, which none of these reach by itself.
#pragma once

#include <csignal>
#include <sys/types.h>

namespace zandrel {

// While one lives, INT, TERM and HUP first end the tool's process group with SIGKILL and then
// take the course they would have taken without it: the handler the program had for them runs,
// or the program ends by the signal, its status included. A signal the program ignores stays
// ignored. Nothing can be done for SIGKILL, which no process can catch: it ends the program and
// leaves the tool running, to its own end or for good if it hangs.
//
// One lives at a time, as the runner's calls come one after another: the signal handlers and what
// they end are the program's own, not a call's. Its order follows the tool's life: made before the
// tool is started, so a signal that comes while it starts is kept until its process id is known;
// told the id (or -1 when nothing started); told when the tool has been killed, before it is
// reaped, so a group whose number may be given to another process is never signalled.
class ToolEndsWithProgram {
  public:
    ToolEndsWithProgram();
    ~ToolEndsWithProgram();
    ToolEndsWithProgram(const ToolEndsWithProgram&) = delete;
    ToolEndsWithProgram& operator=(const ToolEndsWithProgram&) = delete;

    void started(pid_t tool);
    void killed();
};

} // namespace zandrel
