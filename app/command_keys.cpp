#include "app/command_keys.h"

namespace zandrel {

CommandKeyAction commandKeyAction(std::string_view characters, unsigned short keyCode,
                                  const AnsiKeyCodes& codes) {
    if (characters.size() == 1) {
        char letter = characters[0];
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
        if (letter >= 'a' && letter <= 'z') {
            if (letter == 'q' || letter == 'w')
                return CommandKeyAction::close;
            return letter == 'c' ? CommandKeyAction::copy : CommandKeyAction::none;
        }
    }
    // Not a Latin letter: the layout puts another script's letter or a symbol on the key (Greek
    // has ";" where Q is, Hebrew "/"), so the key is known by its place.
    if (keyCode == codes.q || keyCode == codes.w)
        return CommandKeyAction::close;
    return keyCode == codes.c ? CommandKeyAction::copy : CommandKeyAction::none;
}

} // namespace zandrel
