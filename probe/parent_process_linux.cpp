#include "probe/parent_process.h"

#include "probe/unique_fd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zandrel {

pid_t parentProcess(pid_t pid) {
    // Read with plain system calls into a fixed buffer: the runner asks this while it ends a tool,
    // where nothing may allocate or throw.
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    UniqueFd file(::open(path, O_RDONLY | O_CLOEXEC));
    if (!file)
        return -1;
    char stat[1024];
    ssize_t got = ::read(file.get(), stat, sizeof stat - 1);
    if (got <= 0)
        return -1;
    stat[got] = '\0';
    // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses, so the fields are
    // counted from the last ')'.
    const char* nameEnd = std::strrchr(stat, ')');
    if (nameEnd == nullptr || nameEnd[1] != ' ' || nameEnd[2] == '\0' || nameEnd[3] != ' ')
        return -1;
    char* end = nullptr;
    long parent = std::strtol(nameEnd + 4, &end, 10);
    return end == nameEnd + 4 ? -1 : static_cast<pid_t>(parent);
}

} // namespace zandrel
