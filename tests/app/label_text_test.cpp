/*
 * Runs labelText over a table of inputs and compares each result with the expected text: empty,
 * short, exactly at the limit, past it, and multi-byte.
 */
#include "app/label_text.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

TEST(LabelText, KeepsAtMostTheLimitInWholeCharacters) {
    const std::string ascii(labelCharacterLimit, 'A');
    const std::string chinese = "未"; // three bytes, one character
    // labelCharacterLimit characters in three times as many bytes, so a limit counted in bytes
    // would cut this text short and fail the multi-byte case.
    std::string manyChinese;
    for (std::size_t i = 0; i < labelCharacterLimit; ++i)
        manyChinese += chinese;
    struct {
        const char* why;
        std::string value;
        std::string expected;
    } cases[] = {
        {"short text is whole", "C02XK1ZHJGH5", "C02XK1ZHJGH5"},
        {"empty text", "", ""},
        {"exactly the limit", ascii, ascii},
        {"one character more", ascii + "B", ascii},
        {"megabytes", std::string(4u << 20, 'x'), std::string(labelCharacterLimit, 'x')},
        {"multi-byte characters are counted as characters", manyChinese + chinese, manyChinese},
        {"a cut never splits a character", ascii.substr(1) + "未知", ascii.substr(1) + chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelText(c.value), c.expected) << c.why;
}

} // namespace

} // namespace zandrel
