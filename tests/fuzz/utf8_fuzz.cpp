// Fuzzes wellFormedUtf8 against a reference decoder that follows the WHATWG Encoding Standard's
// "UTF-8 decoder" step by step, which yields one U+FFFD per maximal subpart as Unicode does.
#include "probe/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zandrel {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The WHATWG algorithm as written: code point, bytes seen and needed, and the bounds for the
// next byte, narrowed after E0, ED, F0 and F4. A byte outside the bounds is an error and is
// read again ("prepended to the stream").
std::vector<char32_t> referenceDecode(const std::string& bytes) {
    std::vector<char32_t> out;
    char32_t codePoint = 0;
    int bytesSeen = 0, bytesNeeded = 0;
    unsigned lower = 0x80, upper = 0xBF;
    for (size_t i = 0; i < bytes.size();) {
        unsigned byte = static_cast<unsigned char>(bytes[i]);
        if (bytesNeeded == 0) {
            ++i;
            if (byte <= 0x7F) {
                out.push_back(byte);
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                bytesNeeded = 1;
                codePoint = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                if (byte == 0xE0)
                    lower = 0xA0;
                if (byte == 0xED)
                    upper = 0x9F;
                bytesNeeded = 2;
                codePoint = byte & 0xF;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                if (byte == 0xF0)
                    lower = 0x90;
                if (byte == 0xF4)
                    upper = 0x8F;
                bytesNeeded = 3;
                codePoint = byte & 0x7;
            } else {
                out.push_back(replacement);
            }
            continue;
        }
        if (byte < lower || byte > upper) {
            codePoint = 0;
            bytesNeeded = bytesSeen = 0;
            lower = 0x80;
            upper = 0xBF;
            out.push_back(replacement);
            continue; // the same byte again, from the start state
        }
        ++i;
        lower = 0x80;
        upper = 0xBF;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        if (++bytesSeen == bytesNeeded) {
            out.push_back(codePoint);
            codePoint = 0;
            bytesNeeded = bytesSeen = 0;
        }
    }
    if (bytesNeeded != 0)
        out.push_back(replacement);
    return out;
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

} // namespace zandrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zandrel;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<char32_t> expected = referenceDecode(bytes);
    std::string text = wellFormedUtf8(std::string_view(bytes));

    // Exactly the reference's output, so the same number of U+FFFD in the same places.
    require(text == encode(expected));
    require(wellFormedUtf8(std::string(bytes)) == text);
    // Always well-formed: decoding it again finds nothing to replace.
    require(wellFormedUtf8(std::string_view(text)) == text);
    // Well-formed input comes back unchanged.
    if (encode(referenceDecode(bytes)) == bytes)
        require(text == bytes);
    return 0;
}
