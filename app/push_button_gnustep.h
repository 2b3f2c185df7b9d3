// A push button for GNUstep that never loses a click. Compiled only for GNUstep.
#pragma once

#import <AppKit/AppKit.h>

// GNUstep's X11 backend reads X events in nested run loops too (while it waits on one of its
// daemons, say), so a quick click's release can be delivered before its press; the button would
// then wait, in its tracking loop, for a release that has gone already, and the program would
// answer nothing until the next click. This button takes a press that arrives with the left
// button already up, and no release waiting, as a whole click.
@interface ZandrelPushButton : NSButton
@end
