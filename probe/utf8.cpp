#include "probe/utf8.h"

#include <cstdint>
#include <cstring>

namespace zandrel {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// What a lead byte allows (Unicode Table 3-7, "Well-Formed UTF-8 Byte Sequences"): the sequence
// length and the range of the second byte. Every later byte lies in 80..BF. The narrow second-byte
// ranges after E0, ED, F0 and F4 are what rule out overlong forms, surrogates and values above
// U+10FFFF.
struct LeadByte {
    unsigned length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

constexpr LeadByte describeLead(unsigned char lead) {
    if (lead < 0x80)
        return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0}; // 80..C1 and F5..FF never start a sequence
}

bool allAscii(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// Offset of the first ill-formed sequence at or after `from`, or bytes.size() when there is none.
std::size_t findIllFormed(std::string_view bytes, std::size_t from) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = from;
    while (at < bytes.size()) {
        // Tool output is mostly ASCII: skip it eight bytes at a time.
        while (at + 8 <= bytes.size() && allAscii(data + at))
            at += 8;
        if (at >= bytes.size())
            break;
        if (data[at] < 0x80) {
            ++at;
            continue;
        }
        Utf8Sequence sequence = scanUtf8Sequence(bytes.substr(at));
        if (!sequence.wellFormed)
            return at;
        at += sequence.length;
    }
    return bytes.size();
}

std::string replaceIllFormed(std::string_view bytes, std::size_t firstBad) {
    // Each byte from the first bad one on becomes at most three (one U+FFFD per byte at worst), so
    // this one allocation is the text's last: no growth doubles it on the way. Capacity that is
    // never written to is never resident.
    std::string text;
    text.reserve(firstBad + (bytes.size() - firstBad) * replacementCharacter.size());
    std::size_t runStart = 0;
    std::size_t at = firstBad;
    while (at < bytes.size()) {
        Utf8Sequence bad = scanUtf8Sequence(bytes.substr(at));
        text.append(bytes.substr(runStart, at - runStart));
        text.append(replacementCharacter);
        runStart = at + bad.length;
        at = findIllFormed(bytes, runStart);
    }
    text.append(bytes.substr(runStart));
    return text;
}

} // namespace

Utf8Sequence scanUtf8Sequence(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    LeadByte lead = describeLead(data[0]);
    if (lead.length == 0)
        return {1, 0, false};
    if (lead.length == 1)
        return {1, data[0], true};

    char32_t codePoint = data[0] & (0x7F >> lead.length);
    for (std::size_t i = 1; i < lead.length; ++i) {
        unsigned char low = i == 1 ? lead.secondLow : 0x80;
        unsigned char high = i == 1 ? lead.secondHigh : 0xBF;
        // The byte that breaks the sequence is not part of the maximal subpart: decoding resumes at
        // it, so "E2 82 41" is one U+FFFD followed by "A".
        if (i >= bytes.size() || data[i] < low || data[i] > high)
            return {i, 0, false};
        codePoint = (codePoint << 6) | (data[i] & 0x3F);
    }
    return {lead.length, codePoint, true};
}

std::string wellFormedUtf8(std::string_view bytes) {
    std::size_t firstBad = findIllFormed(bytes, 0);
    if (firstBad == bytes.size())
        return std::string(bytes);
    return replaceIllFormed(bytes, firstBad);
}

std::string wellFormedUtf8(std::string&& bytes) {
    std::size_t firstBad = findIllFormed(bytes, 0);
    if (firstBad == bytes.size())
        return std::move(bytes);
    return replaceIllFormed(bytes, firstBad);
}

} // namespace zandrel
