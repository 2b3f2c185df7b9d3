#include "probe/probes.h"

#include "probe/trim.h"

namespace zandrel {

namespace {

// One of the inspection tools: what to run and how long it may take.
struct Tool {
    std::string path;
    std::vector<std::string> arguments;
    std::chrono::milliseconds timeLimit;

    std::string runWith(const CommandRunner& run) const {
        ToolLimits limits;
        limits.timeLimit = timeLimit;
        return run(path, arguments, limits);
    }
};

const Tool registryListing = {
    "/usr/sbin/ioreg", {"-rd1", "-c", "IOPlatformExpertDevice"}, registryListingTimeLimit};
const Tool hardwareReport = {
    "/usr/sbin/system_profiler", {"SPHardwareDataType"}, hardwareReportTimeLimit};
const Tool modelQuery = {"/usr/sbin/sysctl", {"-n", "hw.model"}, modelQueryTimeLimit};

// Calls `visit` with each non-empty line of `text` in order (lines end at U+000A) until it returns
// a value.
template <typename Visit>
std::optional<std::string> firstFromLines(std::string_view text, Visit visit) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (std::optional<std::string> value = visit(line))
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> nonEmpty(std::string_view value) {
    if (value.empty())
        return std::nullopt;
    return std::string(value);
}

// What a hardware report's serial-number line contains.
constexpr std::string_view serialNumberKey = "Serial Number";

// Whether a hardware report line's "Serial Number" at `key` names a part of the machine rather
// than the machine: "Serial Number (processor tray):" on a Mac Pro, say. Only a bare key and
// "(system)" name the machine itself.
bool namesAPart(std::string_view line, std::size_t key) {
    std::string_view rest = line.substr(key + serialNumberKey.size());
    rest = trim(rest, TrimClass::blanks);
    if (rest.empty() || rest.front() != '(')
        return false;
    std::size_t close = rest.find(')');
    if (close == std::string_view::npos)
        return false;
    return trim(rest.substr(1, close - 1), TrimClass::blanks) != "system";
}

} // namespace

std::optional<std::string> extractValue(std::string_view text, std::string_view key) {
    return firstFromLines(text, [key](std::string_view line) -> std::optional<std::string> {
        if (line.find(key) == std::string_view::npos)
            return std::nullopt;
        std::size_t separator = line.find("= ");
        if (separator == std::string_view::npos)
            return std::nullopt;
        return nonEmpty(trim(line.substr(separator + 2), TrimClass::valueQuotes));
    });
}

std::optional<std::string> serialFromHardwareReport(std::string_view report) {
    return firstFromLines(report, [](std::string_view line) -> std::optional<std::string> {
        std::size_t key = line.find(serialNumberKey);
        if (key == std::string_view::npos || namesAPart(line, key))
            return std::nullopt;
        std::size_t lastColon = line.rfind(':');
        std::string_view lastField =
            lastColon == std::string_view::npos ? line : line.substr(lastColon + 1);
        return nonEmpty(trim(lastField, TrimClass::blanks));
    });
}

std::string serialNumber(const CommandRunner& run) {
    if (auto serial = extractValue(registryListing.runWith(run), "IOPlatformSerialNumber"))
        return *serial;
    if (auto serial = serialFromHardwareReport(hardwareReport.runWith(run)))
        return *serial;
    return std::string(missingValueText);
}

std::string hardwareUUID(const CommandRunner& run) {
    if (auto uuid = extractValue(registryListing.runWith(run), "IOPlatformUUID"))
        return *uuid;
    return std::string(missingValueText);
}

std::string modelIdentifier(const CommandRunner& run) {
    return std::string(trim(modelQuery.runWith(run), TrimClass::blanksAndLineEnds));
}

} // namespace zandrel
