// What the window does with a key pressed with Command alone, in plain C++ so it needs no AppKit.
// The app builds no menu, so the window answers the keys a Mac user presses first itself:
// Command-Q and Command-W close it, Command-C copies the serial number.
#pragma once

#include <string_view>

namespace zandrel {

enum class CommandKeyAction { none, close, copy };

// The key codes of the keys at the places of Q, W, C and A on the ANSI (US) keyboard, in the
// platform's own numbering.
struct AnsiKeyCodes {
    unsigned short q;
    unsigned short w;
    unsigned short c;
    unsigned short a;
};

// The platform's: macOS's virtual key codes, or the X server's key codes under GNUstep.
extern const AnsiKeyCodes platformAnsiKeyCodes;

// Whether the characters a key gives with Command held come from a layout that types Latin
// letters. On macOS they always do: an event's `characters` with Command held are the layout's
// Command keys, Latin on Russian, Greek and Hebrew. X has no such plane, so under GNUstep it asks
// whether the key at the ANSI A types a Latin letter in the layout in use.
bool layoutTypesLatinLetters();

// What Command with a key does, as AppKit's menus would match it, given the characters the key
// gives with Command held (UTF-8: an event's `characters`, not `charactersIgnoringModifiers`),
// its key code and whether those characters come from a layout that types Latin letters. Such a
// layout's ASCII character is the key: q and w close, c copies, in either case for Caps Lock, so
// Command-, on Dvorak is Command-, and the key marked Q on AZERTY (the ANSI A) is Q. Characters
// that are not ASCII ("й" on a macOS layout without Latin Command keys), or any characters of a
// layout without Latin letters (Hebrew's "/" at the ANSI Q under X), give way to the key's place
// on the ANSI keyboard.
CommandKeyAction commandKeyAction(std::string_view characters, unsigned short keyCode,
                                  bool latinLayout,
                                  const AnsiKeyCodes& codes = platformAnsiKeyCodes);

} // namespace zandrel
