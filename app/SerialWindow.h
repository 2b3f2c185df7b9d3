// The program's only window: a caption, the serial number large below it, the hardware UUID,
// model identifier and OS version in three aligned lines, and a button that copies the serial.
#pragma once

#include <string>

@class NSView, NSWindow;

namespace zandrel {

// The window, titled "Zandrel", 560 by 300 points, not resizable, centred and not yet shown.
// It takes Command-Q and Command-W itself, closing as its close button does, and Command-C,
// clicking its content's copy button. The caller owns it.
NSWindow* makeSerialWindow();

// The window's content, sized to its current content area; each label is given at most
// labelCharacterLimit characters of its value. The copy button sends `copySerial` to `target`,
// which it does not retain. Autoreleased.
NSView* makeSerialContent(NSWindow* window, const std::string& serial, const std::string& uuid,
                          const std::string& model, const std::string& os, id target);

} // namespace zandrel
