#include "probe/exit_watch.h"

#include <fcntl.h>
#include <sys/event.h>

namespace zandrel {

UniqueFd watchForExit(pid_t pid) {
    // A kqueue descriptor is readable, to poll as to kevent, while it holds a pending event; the
    // one registered here is the child's exit. Registration fails when the child has already
    // exited, and the caller then finds it exited at its first look.
    UniqueFd queue(::kqueue());
    if (!queue)
        return {};
    ::fcntl(queue.get(), F_SETFD, FD_CLOEXEC);
    struct kevent change;
    EV_SET(&change, pid, EVFILT_PROC, EV_ADD | EV_ONESHOT, NOTE_EXIT, 0, nullptr);
    if (::kevent(queue.get(), &change, 1, nullptr, 0, nullptr) != 0)
        return {};
    return queue;
}

} // namespace zandrel
