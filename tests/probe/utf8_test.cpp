/*
 * Checks how ill-formed UTF-8 is repaired and how a single sequence is decoded. One test feeds a
 * table of byte strings to wellFormedUtf8 and expects U+FFFD for each broken stretch, with
 * everything else unchanged. The other gives scanUtf8Sequence one complete character at a time.
 */
#include "probe/utf8.h"

#include <gtest/gtest.h>

namespace zandrel {

namespace {

// Must stay above decodeCases: objects in one file are initialized in order of definition, and
// that table copies this string while it is built.
const std::string fffd = "\xEF\xBF\xBD";

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct DecodeCase {
    const char* why;
    std::string bytes;
    // A prefix that could still have become a character counts once, however long: E1 80, E2, F0
    // 91 92 and F1 BF before an A give four replacements for eight bytes.
    std::string expected;
};

// The worked examples of Unicode's chapter 3 (tables 3-8 to 3-11) and the single cases around
// them, each checked against Python's bytes.decode("utf-8", "replace").
const DecodeCase decodeCases[] = {
    {"never a lead byte", "\xFF", fffd},
    {"C0 never leads, AF is a lone continuation", "\xC0\xAF", repeat(fffd, 2)},
    {"E0 needs A0..BF next, so it stands alone", "\xE0\x80\xAF", repeat(fffd, 3)},
    {"overlong four-byte form", "\xF0\x80\x80", repeat(fffd, 3)},
    {"surrogate U+D800", "\xED\xA0\x80", repeat(fffd, 3)},
    {"above U+10FFFF", "\xF4\x90\x80\x80", repeat(fffd, 4)},
    {"truncated at end of input", "\xE2\x82", fffd},
    {"the breaking byte is not swallowed",
     "\xE2\x82"
     "A",
     fffd + "A"},
    {"truncated four-byte sequence", "\xF0\x9F\x98", fffd},
    {"lone continuations", "[\x80\x80]", "[" + repeat(fffd, 2) + "]"},
    {"table 3-8, non-shortest forms",
     "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82"
     "A",
     repeat(fffd, 8) + "A"},
    {"table 3-9, surrogates",
     "\xED\xA0\x80\xED\xBF\xBF\xED\xAF"
     "A",
     repeat(fffd, 8) + "A"},
    {"table 3-10, other ill-formed",
     "\xF4\x91\x92\x93\xFF"
     "A\x80\xBF"
     "B",
     repeat(fffd, 5) + "A" + repeat(fffd, 2) + "B"},
    {"table 3-11, truncated sequences",
     "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF"
     "A",
     repeat(fffd, 4) + "A"},
    {"bad byte after a long ASCII run",
     "0123456789abcdef\xFF"
     "0123456789",
     "0123456789abcdef" + fffd + "0123456789"},
    {"well-formed euro sign", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"U+FFFF, a noncharacter but well-formed", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
    {"NUL is kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"byte-order mark is kept", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
    {"Chinese text", "未知", "未知"},
    {"empty", "", ""},
};

TEST(WellFormedUtf8, ReplacesEachMaximalSubpartWithOneReplacementCharacter) {
    for (const DecodeCase& c : decodeCases) {
        EXPECT_EQ(wellFormedUtf8(std::string_view(c.bytes)), c.expected) << c.why;
        // The temporary is a copy, so the callee may reuse its buffer while c.bytes stays intact
        // for the table.
        EXPECT_EQ(wellFormedUtf8(std::string(c.bytes)), c.expected) << c.why << " (moved buffer)";
    }
}

TEST(ScanUtf8Sequence, GivesCodePointOfWellFormedSequences) {
    struct {
        std::string bytes;
        char32_t codePoint;
    } cases[] = {
        {"A", U'A'}, {"\xC2\xA0", 0xA0}, {"\xE3\x80\x80", 0x3000}, {"\xF0\x9F\x98\x80", 0x1F600}};
    for (const auto& c : cases) {
        Utf8Sequence sequence = scanUtf8Sequence(c.bytes);
        EXPECT_TRUE(sequence.wellFormed);
        // Each input is exactly one character, so the length must cover all of it.
        EXPECT_EQ(sequence.length, c.bytes.size());
        // For F0 9F 98 80 the payload bits are 0, 1F, 18 and 0, and 0x1F000 + 0x600 gives 0x1F600.
        EXPECT_EQ(sequence.codePoint, c.codePoint);
    }
}

} // namespace

} // namespace zandrel
