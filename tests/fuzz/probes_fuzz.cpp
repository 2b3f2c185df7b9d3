// Fuzzes the line rules that read tool output: extractValue, the hardware-report rule and the
// model trimming. The first input byte picks the key; the rest is the tool's text. Whatever they
// are given, a value found is non-empty, holds no line feed, stands in the input, and neither
// starts nor ends with a character of its trimming class.
#include "probe/probes.h"
#include "probe/trim.h"
#include "probe/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace zandrel {

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

bool endsClean(const std::string& value, TrimClass trimClass) {
    Utf8Sequence first = scanUtf8Sequence(value);
    if (first.wellFormed && isInTrimClass(first.codePoint, trimClass))
        return false;
    for (size_t length = 1; length <= 4 && length <= value.size(); ++length) {
        Utf8Sequence last = scanUtf8Sequence(std::string_view(value).substr(value.size() - length));
        if (last.wellFormed && last.length == length && isInTrimClass(last.codePoint, trimClass))
            return false;
    }
    return true;
}

void checkValue(const std::optional<std::string>& value, const std::string& text,
                TrimClass trimClass) {
    if (!value)
        return;
    require(!value->empty());
    require(value->find('\n') == std::string::npos);
    require(text.find(*value) != std::string::npos);
    require(endsClean(*value, trimClass));
}

} // namespace

} // namespace zandrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zandrel;
    if (size == 0)
        return 0;
    static const std::string keys[] = {"IOPlatformSerialNumber", "IOPlatformUUID", "\"", "= ", " "};
    const std::string& key = keys[data[0] % (sizeof keys / sizeof keys[0])];
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    checkValue(extractValue(text, key), text, TrimClass::valueQuotes);
    checkValue(serialFromHardwareReport(text), text, TrimClass::blanks);

    std::string model = modelIdentifier([&text](const std::string&, const std::vector<std::string>&,
                                                const ToolLimits&) { return text; });
    require(text.find(model) != std::string::npos);
    require(model.empty() || endsClean(model, TrimClass::blanksAndLineEnds));
    return 0;
}
