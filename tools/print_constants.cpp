// Prints the code's own constants as shell assignments, for scripts that must agree with it: the
// serial window's layout in whole points (y measured from the content's top edge, as X counts
// it), and the bounds on the tool runs in milliseconds and bytes.
#include "app/info_text.h"
#include "app/window_layout.h"
#include "probe/launch_budget.h"
#include "probe/probes.h"
#include "probe/shell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace zandrel {

namespace {

void printMilliseconds(const char* name, std::chrono::milliseconds value) {
    std::printf("%s=%lld\n", name, static_cast<long long>(value.count()));
}

} // namespace

} // namespace zandrel

int main() {
    using namespace zandrel;
    using namespace zandrel::windowLayout;
    const Frame& button = copyButtonFrame;
    // The model's value in the info lines as the window draws them, found by a marker in its
    // place: its line among them, and its column, in a 12 pt monospaced font whose characters
    // are 6 points wide.
    const std::string info = infoText("", "\x01", "");
    const auto marker = info.find('\x01');
    const auto modelLine = std::count(info.begin(), info.begin() + marker, '\n');
    const auto lineStart = info.rfind('\n', marker);
    const auto modelColumn = lineStart == std::string::npos ? marker : marker - lineStart - 1;
    const auto lines = std::count(info.begin(), info.end(), '\n') + 1;
    const int infoTop = static_cast<int>(contentHeight - (infoRow.y + infoRow.height));
    const int infoLineHeight = static_cast<int>(infoRow.height / static_cast<double>(lines));
    const int modelValueX = static_cast<int>(labelLeft) + static_cast<int>(modelColumn) * 6;
    std::printf("contentWidth=%d\ncontentHeight=%d\n", static_cast<int>(contentWidth),
                static_cast<int>(contentHeight));
    std::printf("copyButtonX=%d\ncopyButtonY=%d\n", static_cast<int>(button.x + button.width / 2),
                static_cast<int>(contentHeight - (button.y + button.height / 2)));
    std::printf("modelValueX=%d\nmodelValueY=%d\nmodelValueWidth=%d\nmodelValueHeight=%d\n",
                modelValueX, infoTop + static_cast<int>(modelLine) * infoLineHeight - 2,
                static_cast<int>(labelLeft + labelWidth) - modelValueX, infoLineHeight - 8);

    printMilliseconds("launchBudgetMs", launchBudget);
    printMilliseconds("registryListingTimeLimitMs", registryListingTimeLimit);
    printMilliseconds("hardwareReportTimeLimitMs", hardwareReportTimeLimit);
    printMilliseconds("toolReapMarginMs", toolReapMargin);
    std::printf("toolOutputLimit=%zu\n", toolOutputLimit);
    return 0;
}
