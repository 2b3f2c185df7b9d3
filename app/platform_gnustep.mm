#import "app/platform.h"

#import "app/appkit.h"

#import <GNUstepGUI/GSDisplayServer.h>

#include <cstddef>

// The PNG of app/icon/Zandrel-128.png, built in by app/gnustep.cmake.
extern const unsigned char applicationIconPng[];
extern const std::size_t applicationIconPngSize;

namespace zandrel {

void startPlatform(NSApplication* application) {
    static bool started = false;
    if (started)
        return;
    started = true;
    addMissingAppKitMethods();

    // The X11 backend reads its mouse settings at the first click otherwise, in a nested run loop
    // that takes in the click's release before its press, and the button would wait for good for
    // a release it has already been given. A private method of the X11 backend (libs-back),
    // asked for by name so that a backend without it, or one that reads the settings at start-up
    // itself, is left as it is.
    id server = GSCurrentServer();
    SEL readMouseSettings = @selector(initializeMouse);
    if ([server respondsToSelector:readMouseSettings])
        [server performSelector:readMouseSettings];

    // A GNUstep program outside an app folder has no resources to load its icon from.
    NSData* png = [NSData dataWithBytes:applicationIconPng length:applicationIconPngSize];
    NSImage* icon = [[[NSImage alloc] initWithData:png] autorelease];
    if (icon != nil)
        [application setApplicationIconImage:icon];
}

} // namespace zandrel
