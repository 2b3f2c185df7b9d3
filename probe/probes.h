// The machine's identity: the hardware serial number, the hardware UUID and the model identifier,
// each read from the output of one of the operating system's inspection tools.
#pragma once

#include "probe/shell.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// What a probe runs its tools with, given each run's limits: `shell` in the program (bounded by
// the launch budget, probe/launch_budget.h), a recording stand-in in tests.
using CommandRunner = std::function<std::string(
    const std::string& path, const std::vector<std::string>& arguments, const ToolLimits& limits)>;

// How long each tool may run. The registry listing and the model query answer in milliseconds;
// two seconds is ample on a machine under heavy load. The hardware report takes a few tenths of
// a second, but its Activation Lock check is known to stall for about ten seconds before giving
// up, and it is the serial number's only other source: it may run past that stall.
inline constexpr std::chrono::milliseconds registryListingTimeLimit{std::chrono::seconds(2)};
inline constexpr std::chrono::milliseconds hardwareReportTimeLimit{12500};
inline constexpr std::chrono::milliseconds modelQueryTimeLimit{std::chrono::seconds(2)};

// Shown and copied in place of a serial number or UUID that could not be found.
inline constexpr std::string_view missingValueText = "未知";

// The first non-empty value on a line of `text` that contains `key`: the rest of the line after its
// first "= ", without leading or trailing double quotes and spaces. Nothing when no line gives one.
std::optional<std::string> extractValue(std::string_view text, std::string_view key);

// The serial number in a hardware report: on the first line containing "Serial Number" that gives a
// non-empty value, the text after the line's last colon with blanks trimmed. A line whose key is
// followed by a parenthesis naming anything but "system" ("Serial Number (processor tray):")
// belongs to a part of the machine and never gives it. Nothing when no line does.
std::optional<std::string> serialFromHardwareReport(std::string_view report);

// The serial number from the registry listing, else from the hardware report (run only when the
// listing gives none), else missingValueText.
std::string serialNumber(const CommandRunner& run = shell);

// The IOPlatformUUID from the registry listing, else missingValueText.
std::string hardwareUUID(const CommandRunner& run = shell);

// The model query's whole output with blanks and line ends trimmed; empty when it gives nothing.
std::string modelIdentifier(const CommandRunner& run = shell);

} // namespace zandrel
