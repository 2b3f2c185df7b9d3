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
    // macOS takes the words left on the command line for files to open unless told otherwise;
    // the app opens none, and a plain argument must not reach the document machinery. The value
    // is a string, as AppKit reads it. Open requests that still come (`open -a Zandrel FILE`)
    // the delegate declines.
    [[NSUserDefaults standardUserDefaults]
        registerDefaults:[NSDictionary dictionaryWithObject:@"NO"
                                                     forKey:@"NSTreatUnknownArgumentsAsOpen"]];
    application = [NSApplication sharedApplication];
    zandrel::startPlatform(application);
    [application setActivationPolicy:NSApplicationActivationPolicyRegular];
    appDelegate = [[AppDelegate alloc] init];
    [application setDelegate:appDelegate];
    [application run];
    [pool drain];
    return 0;
}
