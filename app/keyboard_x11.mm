// The X server's keyboard as the window's Command keys need it under GNUstep: the key codes of the
// ANSI keyboard's Q, W, C and A, which GNUstep's X11 backend gives as an event's key code (those
// of the evdev keyboard driver, which Xorg and Xvfb use: the kernel's KEY_Q, KEY_W, KEY_C and
// KEY_A plus 8), and whether the layout in use types Latin letters.
#include "app/command_keys.h"

#import <GNUstepGUI/GSDisplayServer.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace zandrel {

const AnsiKeyCodes platformAnsiKeyCodes = {24, 25, 54, 38};

// X gives a key pressed with Alt (GNUstep's Command) the layout's own characters: Hebrew's "/" at
// the ANSI Q, where a Mac's Command plane has "q". Whether the layout types Latin letters at all,
// asked of the key at the ANSI A in the keyboard group in use, tells such a layout from Dvorak,
// whose "," at the ANSI W is its own Command-,.
bool layoutTypesLatinLetters() {
    Display* display = static_cast<Display*>([GSCurrentServer() serverDevice]);
    if (display == nullptr)
        return true;
    XkbStateRec state = {};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return true;
    const KeySym symbol = XkbKeycodeToKeysym(display, platformAnsiKeyCodes.a, state.group, 0);
    return (symbol >= XK_a && symbol <= XK_z) || (symbol >= XK_A && symbol <= XK_Z);
}

} // namespace zandrel
