#include "app/label_text.h"

namespace zandrel {

std::string labelText(std::string_view value) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // A character starts at every byte that is not a continuation byte (10xxxxxx).
        bool startsACharacter = (static_cast<unsigned char>(value[at]) & 0xC0) != 0x80;
        if (!startsACharacter)
            continue;
        if (characters == labelCharacterLimit)
            return std::string(value.substr(0, at));
        ++characters;
    }
    return std::string(value);
}

} // namespace zandrel
