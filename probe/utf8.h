// Tool output as well-formed UTF-8 text: raw bytes in, ill-formed sequences replaced.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zandrel {

// One code-unit sequence at the start of some bytes. When well-formed, `length` is its length and
// `codePoint` its value; when ill-formed, `length` is the length of its maximal subpart (at least
// 1), the bytes that one U+FFFD stands for.
struct Utf8Sequence {
    std::size_t length;
    char32_t codePoint;
    bool wellFormed;
};

// Looks at the sequence that starts at bytes[0]; `bytes` must not be empty.
Utf8Sequence scanUtf8Sequence(std::string_view bytes);

// Returns the bytes as UTF-8 text with each ill-formed sequence replaced by one U+FFFD, following
// the Unicode "maximal subpart" rule (the output of Python's bytes.decode("utf-8", "replace")).
// Nothing else changes: NUL bytes, a byte-order mark and noncharacters are kept.
std::string wellFormedUtf8(std::string_view bytes);

// The same, reusing the buffer when the bytes are already well-formed.
std::string wellFormedUtf8(std::string&& bytes);

} // namespace zandrel
