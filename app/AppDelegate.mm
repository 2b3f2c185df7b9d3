#import "app/AppDelegate.h"

#import "app/SerialWindow.h"

#include "probe/probes.h"

@implementation AppDelegate

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    std::string serialText = serialNumber();
    std::string uuidText = hardwareUUID();
    std::string modelText = modelIdentifier();
    NSString* osVersion = [[NSProcessInfo processInfo] operatingSystemVersionString];
    std::string osText = osVersion != nil ? [osVersion UTF8String] : "";

    window = makeSerialWindow();
    NSView* container = makeSerialContent(window, serialText, uuidText, modelText, osText, self);
    serial = serialText;

    [window setContentView:container];
    [window makeKeyAndOrderFront:nil];
    [NSApp activateIgnoringOtherApps:YES];
}

- (void)copySerial {
    NSPasteboard* pasteboard = [NSPasteboard generalPasteboard];
    [pasteboard clearContents];
    [pasteboard setString:toNSString(serial) forType:NSPasteboardTypeString];
}

- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(ApplicationArgument)sender {
    (void)sender;
    return YES;
}

- (instancetype)init {
    window = nil;
    serial.clear();
    self = [super init];
    return self;
}

- (void)dealloc {
    [window release];
    [super dealloc];
}

@end
