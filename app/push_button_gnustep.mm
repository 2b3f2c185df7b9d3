#import "app/push_button_gnustep.h"

#import <GNUstepGUI/GSDisplayServer.h>

#include <X11/Xlib.h>

namespace zandrel {
namespace {

// How long the button waits for a release before it asks the X server whether one went by.
const NSTimeInterval releasePollInterval = 0.05;

// Whether the X server has the left mouse button up now; NO when it cannot say.
bool leftButtonUp() {
    Display* display = static_cast<Display*>([GSCurrentServer() serverDevice]);
    if (display == nullptr)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                       &windowY, &buttons))
        return false;
    return (buttons & Button1Mask) == 0;
}

} // namespace
} // namespace zandrel

@implementation ZandrelPushButton
- (void)mouseUp:(NSEvent*)event {
    releaseHanded = YES;
    handedReleaseLocation = [event locationInWindow];
    [super mouseUp:event];
}

// Draws the button pressed or at rest at once. NSButton's highlight: draws without the focus on
// the view and marks nothing for display, so under GNUstep nothing of it reaches the window; the
// cell's state, drawn now, does, as GNUstep's own tracking draws it.
- (void)showPressed:(BOOL)pressed {
    if ([[self cell] isHighlighted] == pressed)
        return;
    [[self cell] setHighlighted:pressed];
    [self display];
}

- (BOOL)containsWindowPoint:(NSPoint)point {
    return NSMouseInRect([self convertPoint:point fromView:nil], [self bounds], [self isFlipped]);
}

- (void)mouseDown:(NSEvent*)event {
    if (![self isEnabled]) {
        [super mouseDown:event];
        return;
    }
    releaseHanded = NO;
    BOOL inside = [self containsWindowPoint:[event locationInWindow]];
    [self showPressed:inside];
    for (BOOL released = NO; !released;) {
        NSEvent* next = [NSApp
            nextEventMatchingMask:NSLeftMouseUpMask | NSLeftMouseDraggedMask
                        untilDate:[NSDate dateWithTimeIntervalSinceNow:zandrel::releasePollInterval]
                           inMode:NSEventTrackingRunLoopMode
                          dequeue:YES];
        NSPoint location;
        if (next != nil) {
            location = [next locationInWindow];
            released = [next type] == NSLeftMouseUp;
        } else if (releaseHanded) {
            location = handedReleaseLocation;
            released = YES;
        } else if (zandrel::leftButtonUp()) {
            location = [[self window] mouseLocationOutsideOfEventStream];
            released = YES;
        } else {
            continue;
        }
        inside = [self containsWindowPoint:location];
        [self showPressed:inside && !released];
    }
    if (inside)
        [self sendAction:[self action] to:[self target]];
}
@end
