#import "app/push_button_gnustep.h"

@implementation ZandrelPushButton
- (void)mouseDown:(NSEvent*)event {
    NSEvent* waitingRelease = [NSApp nextEventMatchingMask:NSLeftMouseUpMask
                                                 untilDate:[NSDate distantPast]
                                                    inMode:NSEventTrackingRunLoopMode
                                                   dequeue:NO];
    if (waitingRelease == nil && ([NSEvent pressedMouseButtons] & 1) == 0 && [self isEnabled]) {
        [self performClick:self];
        return;
    }
    [super mouseDown:event];
}
@end
