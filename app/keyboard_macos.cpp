// macOS's keyboard as the window's Command keys need it: the virtual key codes of the ANSI
// keyboard's Q, W, C and A, Carbon's kVK_ANSI_Q, kVK_ANSI_W, kVK_ANSI_C and kVK_ANSI_A
// (HIToolbox/Events.h), fixed for every Mac keyboard whatever its layout.
#include "app/command_keys.h"

namespace zandrel {

const AnsiKeyCodes platformAnsiKeyCodes = {0x0C, 0x0D, 0x08, 0x00};

// With Command held, macOS gives an event the characters of the layout's Command keys, which are
// Latin wherever the layout has them; a layout whose Command keys are not gives non-ASCII
// characters, which commandKeyAction knows by the key's place.
bool layoutTypesLatinLetters() {
    return true;
}

} // namespace zandrel
