// Trimming of values read from tool output: removes the characters of one class from both ends of a
// text and leaves everything between them untouched.
#pragma once

#include <string_view>

namespace zandrel {

enum class TrimClass {
    // The double quote and the space, which wrap a quoted value in a registry listing.
    valueQuotes,
    // Unicode general category Zs and the horizontal tab; line ends are not blanks.
    blanks,
    // Categories Zs, Zl and Zp, and U+000A..U+000D and U+0085.
    blanksAndLineEnds,
};

bool isInTrimClass(char32_t codePoint, TrimClass trimClass);

// Returns the part of `text` left after removing characters of the class from both ends, one whole
// UTF-8 character at a time. Bytes that are not well-formed UTF-8 belong to no class.
std::string_view trim(std::string_view text, TrimClass trimClass);

} // namespace zandrel
