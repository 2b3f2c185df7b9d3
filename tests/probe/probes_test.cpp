/*
 * Tests the probes at two levels. The text rules, extractValue and serialFromHardwareReport, run
 * over tables of listings and reports; serialNumber, hardwareUUID and modelIdentifier run on a
 * RecordingRunner, which answers with canned text and keeps the calls, so a test can check which
 * tools ran, in what order and with which time limits, as well as the value. The last test runs
 * scripts through the real shell runner instead, because it needs a process that dies in the
 * middle of its output.
 */
#include "probe/probes.h"

#include "tests/probe/script_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace zandrel {

namespace {

// Registry listings and hardware reports in the shapes the real tools print: "+-o" node lines,
// "= " between quoted names and values, <"..."> and hex values beside the keys.
const std::string appleSiliconListing =
    "+-o J316sAP  <class IOPlatformExpertDevice, id 0x100000227, registered, matched, active, "
    "busy 0 (176 ms), retain 36>\n"
    "    {\n"
    "      \"IOPolledInterface\" = \"AppleARMWatchdogTimerHibernateHandler is not serializable\"\n"
    "      \"serial-number\" = <46564647343200000000000000000000>\n"
    "      \"IOPlatformUUID\" = \"5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37\"\n"
    "      \"IOPlatformSerialNumber\" = \"FVFG42KLQ6L4\"\n"
    "      \"model\" = <\"MacBookPro18,1\">\n"
    "      \"compatible\" = <\"J316sAP\",\"MacBookPro18,1\",\"AppleARM\">\n"
    "    }\n";

// The serial's key is present but its quoted value is empty, so the line is found and still gives
// nothing. serialNumber then has to turn to the hardware report.
const std::string listingWithoutSerial =
    "+-o Mac-E43C1C25  <class IOPlatformExpertDevice, id 0x100000112, registered>\n"
    "    {\n"
    "      \"IOPlatformUUID\" = \"CE3A2773-1111-515B-918B-5EE5C09372D7\"\n"
    "      \"IOPlatformSerialNumber\" = \"\"\n"
    "    }\n";

// The serial here differs from the one in appleSiliconListing, so a result of C02FALLBACK1 proves
// that the value came from the report. The text ends without a line feed.
const std::string hardwareReport =
    "Hardware:\n"
    "\n"
    "    Hardware Overview:\n"
    "\n"
    "      Model Name: MacBook Pro\n"
    "      Model Identifier: MacBookPro18,1\n"
    "      Boot ROM Version: 7459.141.1 (iBridge: 19.16.10744.0.0,0)\n"
    "      Serial Number (system): C02FALLBACK1\n"
    "      Hardware UUID: 5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37 \n"
    "      Activation Lock Status: Disabled";

struct ExtractCase {
    const char* why;
    std::string text;
    std::string key;
    // nullopt when no line gives a usable value, which is kept apart from an empty string.
    std::optional<std::string> expected;
};

// The value is what follows the first "= " of a line holding the key, with quotes and blanks taken
// off both ends. For "IOPlatformUUID" = "  a "b" c  " the outer quotes and spaces go and a "b" c
// is left, inner quotes included. A line that yields nothing does not end the search: ="NOSPACE"
// has no "= " in it, so the next line's SPACED is taken.
const ExtractCase extractCases[] = {
    {"serial from a listing", appleSiliconListing, "IOPlatformSerialNumber", "FVFG42KLQ6L4"},
    {"UUID from a listing", appleSiliconListing, "IOPlatformUUID",
     "5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37"},
    {"the key anywhere in the line counts, value side too",
     "  \"note\" = \"IOPlatformSerialNumber unknown\"\n  \"IOPlatformSerialNumber\" = \"X1\"",
     "IOPlatformSerialNumber", "IOPlatformSerialNumber unknown"},
    {"only the first \"= \" separates", "\"IOPlatformSerialNumber\" = \"A= B = C\"",
     "IOPlatformSerialNumber", "A= B = C"},
    {"an empty quoted value is skipped for a later line",
     "\"IOPlatformSerialNumber\" = \"\"\n\"IOPlatformSerialNumber\" = \"LATER\"",
     "IOPlatformSerialNumber", "LATER"},
    {"a key line without \"= \" is skipped",
     "\"IOPlatformSerialNumber\"=\"NOSPACE\"\n\"IOPlatformSerialNumber\" = \"SPACED\"",
     "IOPlatformSerialNumber", "SPACED"},
    {"quotes and spaces inside the value survive", "\"IOPlatformUUID\" = \"  a \"b\" c  \"",
     "IOPlatformUUID", "a \"b\" c"},
    {"several line feeds act as one", "\n\n\n\"IOPlatformUUID\" = \"U-1\"\n\n\n", "IOPlatformUUID",
     "U-1"},
    {"no final line feed", "\"IOPlatformUUID\" = \"U-2\"", "IOPlatformUUID", "U-2"},
    {"the key is case-sensitive", "\"ioplatformserialnumber\" = \"x\"", "IOPlatformSerialNumber",
     std::nullopt},
    {"an empty value and nothing else", listingWithoutSerial, "IOPlatformSerialNumber",
     std::nullopt},
    {"empty text", "", "IOPlatformUUID", std::nullopt},
};

TEST(ExtractValue, TakesTheFirstUsableValueAfterTheFirstSeparator) {
    for (const ExtractCase& c : extractCases)
        EXPECT_EQ(extractValue(c.text, c.key), c.expected) << c.why;
}

struct ReportCase {
    const char* why;
    std::string report;
    std::optional<std::string> expected;
};

// The value is the text after the line's last colon, so AB:CD:EF gives EF. A line naming another
// part, such as the processor tray, is passed over even when the system line is blank: no serial
// is better than the wrong one. In the U+00A0 case the literal is split in two because C and 0 are
// hex digits, and "\xA0C02X" would be read as one long escape.
const ReportCase reportCases[] = {
    {"a current report", hardwareReport, "C02FALLBACK1"},
    {"the old bare key", "    Serial Number: CK54202SR6V\n    Sales Order Number: M9",
     "CK54202SR6V"},
    {"only the text after the last colon", "Serial Number (system): AB:CD:EF", "EF"},
    {"no colon: the whole line, trimmed", "\t Serial Number C02XYZ \t", "Serial Number C02XYZ"},
    {"a colon and nothing after it is skipped", "Serial Number (system): \t\nSerial Number: S2",
     "S2"},
    {"a part's serial after an empty system line is not the machine's",
     "Serial Number (system): \t\nSerial Number (processor tray): TRAY1", std::nullopt},
    {"a part's serial before the system line is not the machine's",
     "Serial Number (processor tray): TRAY1\nSerial Number (system): C02SYS", "C02SYS"},
    {"a part's serial before a bare key line is not the machine's",
     "  Serial Number (processor tray) : TRAY1\n  Serial Number: C02BARE", "C02BARE"},
    {"U+00A0 and U+3000 are trimmed",
     "Serial Number (system):\xC2\xA0"
     "C02X\xE3\x80\x80",
     "C02X"},
    {"several line feeds act as one", "\n\n\nSerial Number: S1\n\n", "S1"},
    {"no serial line", "Hardware:\n  Model Name: iMac\n", std::nullopt},
    {"empty text", "", std::nullopt},
};

TEST(SerialFromHardwareReport, TakesTheLastFieldOfTheFirstUsableLine) {
    for (const ReportCase& c : reportCases)
        EXPECT_EQ(serialFromHardwareReport(c.report), c.expected) << c.why;
}

// Answers each tool path with canned text ("" for a tool it does not know, like a tool that could
// not start) and records every call and the time limit it was given.
struct RecordingRunner {
    std::map<std::string, std::string> outputs;
    // Each call as the tool's path followed by its arguments, in the order the calls were made.
    std::vector<std::vector<std::string>> calls;
    // Filled together with calls, so the same index in both describes the same run.
    std::vector<std::chrono::milliseconds> timeLimits;

    // The returned function holds a pointer to this object, so the object must outlive it and stay
    // where it is. Copies of the function all record into the same lists.
    CommandRunner runner() {
        return [this](const std::string& path, const std::vector<std::string>& arguments,
                      const ToolLimits& limits) {
            std::vector<std::string> call = {path};
            call.insert(call.end(), arguments.begin(), arguments.end());
            calls.push_back(call);
            timeLimits.push_back(limits.timeLimit);
            auto found = outputs.find(path);
            return found == outputs.end() ? std::string() : found->second;
        };
    }
};

// The full command lines the probes must run. They are compared exactly, so a changed, added or
// reordered argument in a probe fails the tests below.
const std::vector<std::string> registryCall = {"/usr/sbin/ioreg", "-rd1", "-c",
                                               "IOPlatformExpertDevice"};
const std::vector<std::string> reportCall = {"/usr/sbin/system_profiler", "SPHardwareDataType"};
const std::vector<std::string> modelCall = {"/usr/sbin/sysctl", "-n", "hw.model"};
// What serialNumber and hardwareUUID return when no tool gives a value, as a std::string so that
// the case table can hold it.
const std::string unknown(missingValueText);

TEST(SerialNumber, ReadsTheListingFirstAndTheReportOnlyWhenItGivesNothing) {
    struct {
        const char* why;
        std::map<std::string, std::string> outputs;
        std::string expected;
        // The exact runs expected, in order. The first case also offers a good report, so a lone
        // registryCall shows that the report tool is not started when the listing is enough.
        std::vector<std::vector<std::string>> calls;
    } cases[] = {
        {"listing has it",
         {{"/usr/sbin/ioreg", appleSiliconListing}, {"/usr/sbin/system_profiler", hardwareReport}},
         "FVFG42KLQ6L4",
         {registryCall}},
        {"listing's value is empty",
         {{"/usr/sbin/ioreg", listingWithoutSerial}, {"/usr/sbin/system_profiler", hardwareReport}},
         "C02FALLBACK1",
         {registryCall, reportCall}},
        {"listing tool did not start",
         {{"/usr/sbin/system_profiler", hardwareReport}},
         "C02FALLBACK1",
         {registryCall, reportCall}},
        {"neither gives one",
         {{"/usr/sbin/ioreg", listingWithoutSerial}},
         unknown,
         {registryCall, reportCall}},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so that calls from an earlier case are not counted in this
        // one.
        RecordingRunner tools{c.outputs, {}, {}};
        EXPECT_EQ(serialNumber(tools.runner()), c.expected) << c.why;
        EXPECT_EQ(tools.calls, c.calls) << c.why;
    }
}

TEST(HardwareUUID, ReadsTheListingWithNoFallback) {
    RecordingRunner tools{{{"/usr/sbin/ioreg", appleSiliconListing}}, {}, {}};
    EXPECT_EQ(hardwareUUID(tools.runner()), "5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37");
    EXPECT_EQ(tools.calls, (std::vector<std::vector<std::string>>{registryCall}));

    // This report does hold a Hardware UUID line, yet the missing-value text is expected:
    // hardwareUUID neither reads the report nor starts its tool.
    RecordingRunner noListing{{{"/usr/sbin/system_profiler", hardwareReport}}, {}, {}};
    EXPECT_EQ(hardwareUUID(noListing.runner()), unknown);
    EXPECT_EQ(noListing.calls, (std::vector<std::vector<std::string>>{registryCall}));
}

// The bytes E2 80 A8 are U+2028, the line separator, which is trimmed at the end as a line feed
// is, while the space inside "Mac 14,2" stays. Output with nothing but a line feed gives an empty
// string, not the missing-value text.
TEST(ModelIdentifier, TrimsTheWholeOutput) {
    struct {
        std::string output;
        std::string expected;
    } cases[] = {{"MacBookPro18,1\n", "MacBookPro18,1"},
                 {" \tMac14,2\r\n\n", "\tMac14,2"},
                 {"Mac 14,2\xE2\x80\xA8", "Mac 14,2"},
                 {"\n", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        RecordingRunner tools{{{"/usr/sbin/sysctl", c.output}}, {}, {}};
        EXPECT_EQ(modelIdentifier(tools.runner()), c.expected);
        EXPECT_EQ(tools.calls, (std::vector<std::vector<std::string>>{modelCall}));
    }
}

// The listing has no serial, which makes serialNumber run both of its tools; with modelIdentifier
// that brings all three time limits into one record.
TEST(Probes, GiveEachToolItsOwnTimeLimit) {
    RecordingRunner tools{{{"/usr/sbin/ioreg", listingWithoutSerial}}, {}, {}};
    serialNumber(tools.runner());
    modelIdentifier(tools.runner());
    EXPECT_EQ(tools.calls,
              (std::vector<std::vector<std::string>>{registryCall, reportCall, modelCall}));
    EXPECT_EQ(tools.timeLimits,
              (std::vector<std::chrono::milliseconds>{
                  registryListingTimeLimit, hardwareReportTimeLimit, modelQueryTimeLimit}));
}

// The same listing could serve both the serial and the UUID, but three probe calls must give three
// registry runs, so a result kept from an earlier call would fail here.
TEST(Probes, RunTheirToolsAfreshOnEveryCall) {
    RecordingRunner tools{{{"/usr/sbin/ioreg", appleSiliconListing}}, {}, {}};
    CommandRunner run = tools.runner();
    serialNumber(run);
    hardwareUUID(run);
    serialNumber(run);
    EXPECT_EQ(tools.calls, (std::vector<std::vector<std::string>>(3, registryCall)));
}

// The script prints an opening quote and C02F, then kills itself with no closing quote or line
// feed. extractValue accepts a last line without a line feed, so it would take C02F as the serial;
// the runner has to drop the output of a tool killed by a signal, which leaves serialNumber to use
// the report.
TEST(SerialNumber, AListingKilledInTheMiddleOfTheSerialIsNotBelieved) {
    ScriptFolder folder;
    folder.script("ioreg", "printf '      \"IOPlatformSerialNumber\" = \"C02F'; kill -9 $$");
    // The quoted REPORT keeps the shell from expanding anything in the text. The line feed after
    // hardwareReport is needed because the closing word must stand on a line of its own.
    folder.script("system_profiler", "cat <<'REPORT'\n" + hardwareReport + "\nREPORT");
    EXPECT_EQ(serialNumber(fixtureTools(folder)), "C02FALLBACK1");
}

} // namespace

} // namespace zandrel
