// AppKit for the app's Objective-C++ files. The code is written against current macOS names; on
// GNUstep the few that it lacks come from a compatibility layer of our own, and names that older
// macOS SDKs spell otherwise are mapped here.
#pragma once

#import <AppKit/AppKit.h>

#if defined(GNUSTEP)
#import "app/appkit_compat_gnustep.h"
#elif __MAC_OS_X_VERSION_MAX_ALLOWED < 140000
// The standard push-button bezel (1) got this name in the macOS 14 SDK.
static const NSBezelStyle NSBezelStylePush = NSBezelStyleRounded;
#endif

// The application argument of delegate callbacks, typed as each system's headers declare it, so
// neither compiler sees conflicting declarations.
namespace zandrel {
#if defined(GNUSTEP)
typedef id ApplicationArgument;
#else
typedef NSApplication* ApplicationArgument;
#endif
} // namespace zandrel
