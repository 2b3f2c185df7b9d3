/*
 * Checks the text infoText builds from a UUID, a model and an OS string, first by exact comparison
 * and then by measuring where the colon stands on each line.
 */
#include "app/info_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zandrel {

namespace {

TEST(InfoText, PutsTheValuesUnchangedOnThreeAlignedLines) {
    // The last two rows show that empty values keep their labels and that spaces, colons and a
    // trailing newline pass through untrimmed.
    struct {
        std::string uuid, model, os, expected;
    } cases[] = {
        {"5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37", "MacBookPro18,1", "Version 14.2.1 (Build 23C71)",
         "Hardware UUID : 5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37\n"
         "Model         : MacBookPro18,1\n"
         "OS            : Version 14.2.1 (Build 23C71)"},
        {"未知", "", "", "Hardware UUID : 未知\nModel         : \nOS            : "},
        {" padded ", "a : b", "x\n",
         "Hardware UUID :  padded \nModel         : a : b\nOS            : x\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(infoText(c.uuid, c.model, c.os), c.expected);

    // These values hold no colon or newline, so the first colon found on a line is the label's
    // own.
    std::istringstream lines(infoText("U", "M", "O"));
    std::string line;
    int count = 0;
    for (; std::getline(lines, line); ++count)
        EXPECT_EQ(line.find(':'), 14u) << line; // the 15th character of each line
    // Guards the loop above, which would check nothing if the text were empty.
    EXPECT_EQ(count, 3);
}

} // namespace

} // namespace zandrel
