// AppKit for the app's Objective-C++ files. The code is written against current macOS names; on
// GNUstep the few that it lacks come from a compatibility layer of our own.
#pragma once

#import <AppKit/AppKit.h>

#if defined(GNUSTEP)
#import "app/appkit_compat_gnustep.h"
#endif
