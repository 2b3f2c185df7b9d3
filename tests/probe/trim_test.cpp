/*
 * Runs trim over a table of inputs and compares each result with the exact bytes that should
 * remain. Each row names the character class to strip, so one byte can be removable in one row and
 * content in another, as the tab is. A single loop walks the table, so a new case needs only a new
 * row.
 */
#include "probe/trim.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

struct TrimCase {
    const char* why;
    TrimClass trimClass;
    // Literals are split where a hex digit follows a \x escape: unsplit, the \x80 before C02X
    // would read on through C, 0 and 2.
    std::string text;
    std::string expected;
};

const TrimCase trimCases[] = {
    {"quotes and spaces at both ends", TrimClass::valueQuotes, "\" \"C02X\" \" \"", "C02X"},
    {"quotes inside survive", TrimClass::valueQuotes, "\"a \"b\" c\"", "a \"b\" c"},
    {"a tab is no value quote", TrimClass::valueQuotes, "\"\tX\t\"", "\tX\t"},
    {"all quotes leave nothing", TrimClass::valueQuotes, "\"\"", ""},
    {"space, tab, U+00A0 and U+3000 are blanks", TrimClass::blanks,
     " \t\xC2\xA0\xE3\x80\x80"
     "C02X\xE3\x80\x80\xC2\xA0\t ",
     "C02X"},
    {"U+2000..U+200A, U+202F, U+205F, U+1680 are blanks", TrimClass::blanks,
     "\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xAF"
     "X\xE2\x81\x9F\xE1\x9A\x80",
     "X"},
    {"line ends are not blanks", TrimClass::blanks, " X\r\n", "X\r\n"},
    {"U+200B zero width space is not Zs", TrimClass::blanks, "\xE2\x80\x8BX", "\xE2\x80\x8BX"},
    {"U+180E left Zs in Unicode 6.3", TrimClass::blanks, "\xE1\xA0\x8EX", "\xE1\xA0\x8EX"},
    {"inner blanks survive", TrimClass::blanks, "  a  b  ", "a  b"},
    {"controls, U+0085, U+2028, U+2029 end lines", TrimClass::blanksAndLineEnds,
     "\n\r\x0B\x0C\xC2\x85 Mac14,2\xE2\x80\xA8\xE2\x80\xA9\xC2\xA0\n", "Mac14,2"},
    {"a tab is not in the line-end class", TrimClass::blanksAndLineEnds, "\tX\n", "\tX"},
    {"ill-formed bytes are in no class", TrimClass::blanks, "\xA0 X \xC2", "\xA0 X \xC2"},
    {"a truncated U+3000 is no blank", TrimClass::blanks, "X\xE3\x80", "X\xE3\x80"},
    {"only blanks leave nothing", TrimClass::blanks, " \xE3\x80\x80\t", ""},
};

TEST(Trim, RemovesTheClassFromBothEndsOnly) {
    // EXPECT_EQ does not end the loop on a mismatch, so one run reports every failing row, told
    // apart by its why text.
    for (const TrimCase& c : trimCases)
        EXPECT_EQ(trim(c.text, c.trimClass), c.expected) << c.why;
}

} // namespace

} // namespace zandrel
