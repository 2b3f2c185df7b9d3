// What the window does with a key pressed with Command alone, in plain C++ so it needs no AppKit.
// The app builds no menu, so the window answers the keys a Mac user presses first itself:
// Command-Q and Command-W close it, Command-C copies the serial number.
#pragma once

#include <string_view>

namespace zandrel {

enum class CommandKeyAction { none, close, copy };

// The key codes of the keys at the places of Q, W and C on the ANSI (US) keyboard, in the
// platform's own numbering.
struct AnsiKeyCodes {
    unsigned short q;
    unsigned short w;
    unsigned short c;
};

// The platform's: macOS's virtual key codes, or the X server's key codes under GNUstep.
extern const AnsiKeyCodes platformAnsiKeyCodes;

// What Command with a key does, given the key's characters without modifiers (UTF-8) and its key
// code. The letters count whatever their case, since Caps Lock makes them capitals. A key whose
// characters are not one ASCII letter (Command-Q gives "й" on a Russian layout, ";" on a Greek
// one, "/" on a Hebrew one) is known by its place on the ANSI keyboard instead, as AppKit's own
// menus know it; only then, so the key marked Q on an AZERTY keyboard, at the ANSI keyboard's A,
// is Q.
CommandKeyAction commandKeyAction(std::string_view characters, unsigned short keyCode,
                                  const AnsiKeyCodes& codes = platformAnsiKeyCodes);

} // namespace zandrel
