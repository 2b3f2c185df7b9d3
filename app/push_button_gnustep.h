// A push button for GNUstep that never waits for a release that has gone by. Compiled only for
// GNUstep.
#pragma once

#import <AppKit/AppKit.h>

// GNUstep's X11 backend reads X events in nested run loops too (while the press activates the
// window, say), so a quick click's release can reach the window outside the button's tracking
// loop, before the press or during it, where the window drops it or hands it to the button's
// mouseUp:. GNUstep's button would then wait for a release that is gone, and the program would
// answer nothing until the next click. This button tracks the press itself, as AppKit's push
// button does: highlighted while the pointer is inside, its action sent on a release inside it,
// never on the press. A release is one from the queue, one handed to its mouseUp:, or, when
// neither comes, the X server's word that the left button is up (asked of the server itself, as
// GNUstep's pressedMouseButtons always answers "none"), with the pointer where it is then.
@interface ZandrelPushButton : NSButton {
    BOOL releaseHanded;
    NSPoint handedReleaseLocation; // in the window's coordinates
}
@end
