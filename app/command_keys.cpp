#include "app/command_keys.h"

#include <algorithm>

namespace zandrel {

namespace {

CommandKeyAction actionOfLetter(char letter) {
    if (letter >= 'A' && letter <= 'Z')
        letter = static_cast<char>(letter - 'A' + 'a');
    if (letter == 'q' || letter == 'w')
        return CommandKeyAction::close;
    return letter == 'c' ? CommandKeyAction::copy : CommandKeyAction::none;
}

} // namespace

CommandKeyAction commandKeyAction(std::string_view characters, unsigned short keyCode,
                                  bool latinLayout, const AnsiKeyCodes& codes) {
    const bool ascii =
        !characters.empty() && std::all_of(characters.begin(), characters.end(), [](char byte) {
            return static_cast<unsigned char>(byte) < 0x80;
        });
    if (latinLayout && ascii)
        return characters.size() == 1 ? actionOfLetter(characters[0]) : CommandKeyAction::none;
    // Another script's letter, or a layout without Latin letters whose symbols (Greek's ";" at
    // the ANSI Q, Hebrew's "/") stand where a Mac's Command keys would be Latin: the key's place.
    if (keyCode == codes.q || keyCode == codes.w)
        return CommandKeyAction::close;
    return keyCode == codes.c ? CommandKeyAction::copy : CommandKeyAction::none;
}

} // namespace zandrel
