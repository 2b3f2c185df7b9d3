// The X server's key codes of the ANSI keyboard's Q, W and C, which GNUstep's X11 backend gives
// as an event's key code: those of the evdev keyboard driver, which Xorg and Xvfb use (the
// kernel's KEY_Q, KEY_W and KEY_C plus 8).
#include "app/command_keys.h"

namespace zandrel {

const AnsiKeyCodes platformAnsiKeyCodes = {24, 25, 54};

} // namespace zandrel
