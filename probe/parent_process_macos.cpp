#include "probe/parent_process.h"

#include <sys/sysctl.h>
#include <sys/types.h>

namespace zandrel {

pid_t parentProcess(pid_t pid) {
    int query[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, pid};
    struct kinfo_proc info = {};
    size_t size = sizeof info;
    // The system answers with no entry (size 0) for a process that does not exist.
    if (::sysctl(query, 4, &info, &size, nullptr, 0) != 0 || size == 0)
        return -1;
    return info.kp_eproc.e_ppid;
}

} // namespace zandrel
