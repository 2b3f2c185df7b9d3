#include "probe/trim.h"

#include "probe/utf8.h"

namespace zandrel {

namespace {

// The space separators, general category Zs, as listed in Unicode 15.1's UnicodeData.txt. The set
// has not changed since Unicode 6.3 moved U+180E MONGOLIAN VOWEL SEPARATOR out of it.
bool isSpaceSeparator(char32_t c) {
    return c == 0x0020 || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Zl and Zp each hold a single character: U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR.
bool isLineOrParagraphSeparator(char32_t c) {
    return c == 0x2028 || c == 0x2029;
}

bool isLineEndControl(char32_t c) {
    return (c >= 0x000A && c <= 0x000D) || c == 0x0085;
}

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

bool isInTrimClass(char32_t c, TrimClass trimClass) {
    switch (trimClass) {
    case TrimClass::valueQuotes:
        return c == U'"' || c == U' ';
    case TrimClass::blanks:
        return isSpaceSeparator(c) || c == U'\t';
    case TrimClass::blanksAndLineEnds:
        return isSpaceSeparator(c) || isLineOrParagraphSeparator(c) || isLineEndControl(c);
    }
    return false;
}

std::string_view trim(std::string_view text, TrimClass trimClass) {
    while (!text.empty()) {
        Utf8Sequence first = scanUtf8Sequence(text);
        if (!first.wellFormed || !isInTrimClass(first.codePoint, trimClass))
            break;
        text.remove_prefix(first.length);
    }
    while (!text.empty()) {
        // The last character starts at the last byte that is not a continuation byte, at most
        // three bytes before the end; it counts only if it is well-formed and reaches the end.
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && isContinuationByte(text[start]))
            --start;
        Utf8Sequence last = scanUtf8Sequence(text.substr(start));
        if (!last.wellFormed || start + last.length != text.size() ||
            !isInTrimClass(last.codePoint, trimClass))
            break;
        text.remove_suffix(last.length);
    }
    return text;
}

} // namespace zandrel
