// Text as the AppKit layer hands it to AppKit.
#pragma once

#include <string>

@class NSString;

namespace zandrel {

// The UTF-8 text as an autoreleased NSString; empty when it is not valid UTF-8. NUL characters
// are kept.
NSString* toNSString(const std::string& text);

} // namespace zandrel
