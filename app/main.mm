// The program's entry: an ordinary foreground application whose delegate does all the work.
#import "app/AppDelegate.h"
#import "app/platform.h"

#include "app/standard_streams.h"

namespace zandrel {
namespace {
// Set once here and kept for the whole run; the application does not retain its delegate.
NSApplication* application = nil;
AppDelegate* appDelegate = nil;
} // namespace
} // namespace zandrel

int main() {
    using zandrel::application, zandrel::appDelegate;
    zandrel::openMissingStandardStreams();
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    application = [NSApplication sharedApplication];
    zandrel::startPlatform(application);
    [application setActivationPolicy:NSApplicationActivationPolicyRegular];
    appDelegate = [[AppDelegate alloc] init];
    [application setDelegate:appDelegate];
    [application run];
    [pool drain];
    return 0;
}
