#import "app/AppDelegate.h"

#import "app/SerialWindow.h"
#import "app/ns_string.h"

#include "probe/launch_budget.h"

@implementation AppDelegate

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    CommandRunner run = withinBudget(runTool, launchBudgetEnd);
    std::string serialText = serialNumber(run);
    std::string uuidText = hardwareUUID(run);
    std::string modelText = modelIdentifier(run);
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
    return [self initWithToolRunner:shell];
}

- (instancetype)initWithToolRunner:(ToolRunFunction)runner {
    window = nil;
    serial.clear();
    runTool = runner;
    launchBudgetEnd = std::chrono::steady_clock::now() + launchBudget;
    self = [super init];
    return self;
}

- (void)dealloc {
    [window release];
    [super dealloc];
}

@end
