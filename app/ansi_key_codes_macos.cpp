// macOS's virtual key codes of the ANSI keyboard's Q, W and C: Carbon's kVK_ANSI_Q, kVK_ANSI_W
// and kVK_ANSI_C (HIToolbox/Events.h), fixed for every Mac keyboard whatever its layout.
#include "app/command_keys.h"

namespace zandrel {

const AnsiKeyCodes platformAnsiKeyCodes = {0x0C, 0x0D, 0x08};

} // namespace zandrel
