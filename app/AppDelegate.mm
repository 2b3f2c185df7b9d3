#import "app/AppDelegate.h"

#import "app/SerialWindow.h"
#import "app/ns_string.h"

#include "probe/launch_budget.h"

@implementation AppDelegate

- (void)applicationDidFinishLaunching:(NSNotification*)notification {
    (void)notification;
    zandrel::CommandRunner run = zandrel::withinBudget(runTool, launchBudgetEnd);
    std::string serialText = zandrel::serialNumber(run);
    std::string uuidText = zandrel::hardwareUUID(run);
    std::string modelText = zandrel::modelIdentifier(run);
    NSString* osVersion = [[NSProcessInfo processInfo] operatingSystemVersionString];
    std::string osText = osVersion != nil ? [osVersion UTF8String] : "";

    window = zandrel::makeSerialWindow();
    NSView* container =
        zandrel::makeSerialContent(window, serialText, uuidText, modelText, osText, self);
    serial = serialText;

    [window setContentView:container];
    [window makeKeyAndOrderFront:nil];
    [NSApp activateIgnoringOtherApps:YES];
}

- (void)copySerial {
    NSPasteboard* pasteboard = [NSPasteboard generalPasteboard];
    [pasteboard clearContents];
    [pasteboard setString:zandrel::toNSString(serial) forType:NSPasteboardTypeString];
}

- (void)application:(NSApplication*)sender openFiles:(NSArray*)filenames {
    (void)filenames;
    // Cancelled rather than failed: a failure would have the platform tell the user about it.
    [sender replyToOpenOrPrint:NSApplicationDelegateReplyCancel];
}

- (BOOL)application:(NSApplication*)sender openFile:(NSString*)filename {
    (void)sender;
    (void)filename;
    return NO;
}

- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(zandrel::ApplicationArgument)sender {
    (void)sender;
    return YES;
}

- (instancetype)init {
    return [self initWithToolRunner:zandrel::shell];
}

- (instancetype)initWithToolRunner:(zandrel::ToolRunFunction)runner {
    self = [super init];
    if (self == nil)
        return nil;
    // alloc has zeroed the window and constructed the C++ members (the serial empty).
    runTool = runner;
    launchBudgetEnd = std::chrono::steady_clock::now() + zandrel::launchBudget;
    return self;
}

- (void)dealloc {
    [window release];
    [super dealloc];
}

@end
