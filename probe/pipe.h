// A pipe whose two ends are owned descriptors, for a child's output streams.
#pragma once

#include "probe/unique_fd.h"

#include <optional>

namespace zandrel {

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

// A new pipe with both ends close-on-exec and numbered above 2, so no other child inherits them
// and either end can be dup2'd onto a child's standard stream. Nothing when the system refuses.
std::optional<Pipe> openPipe();

} // namespace zandrel
