// The program's entry: an ordinary foreground application whose delegate does all the work.
#import "app/AppDelegate.h"
#import "app/platform.h"

// Set once here and kept for the whole run; the application does not retain its delegate.
static NSApplication* application = nil;
static AppDelegate* appDelegate = nil;

int main() {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    application = [NSApplication sharedApplication];
    startPlatform(application);
    [application setActivationPolicy:NSApplicationActivationPolicyRegular];
    appDelegate = [[AppDelegate alloc] init];
    [application setDelegate:appDelegate];
    [application run];
    [pool drain];
    return 0;
}
