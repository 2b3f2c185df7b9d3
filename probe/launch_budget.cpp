#include "probe/launch_budget.h"

#include <algorithm>
#include <utility>

namespace zandrel {

CommandRunner withinBudget(CommandRunner run, std::chrono::steady_clock::time_point end) {
    return [run = std::move(run), end](const std::string& path,
                                       const std::vector<std::string>& arguments,
                                       const ToolLimits& limits) -> std::string {
        // Rounded down, so no run ends after the budget does.
        auto left =
            std::chrono::floor<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero())
            return {};
        ToolLimits bounded = limits;
        bounded.timeLimit = std::min(limits.timeLimit, left);
        return run(path, arguments, bounded);
    };
}

} // namespace zandrel
