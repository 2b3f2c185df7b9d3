// The application's one controller: gathers the machine's identity at launch, shows it in the
// serial window, copies the serial number on the button, and ends the program with the window.
#pragma once

#import "app/appkit.h"

#include "probe/probes.h"

#include <chrono>
#include <string>

namespace zandrel {
// How the delegate's probes run a tool: `shell`, or a stand-in with the same signature. A plain
// function pointer rather than a CommandRunner, because g++ cannot write a std::function into
// the class's Objective-C type encoding.
typedef std::string (*ToolRunFunction)(const std::string& path,
                                       const std::vector<std::string>& arguments,
                                       const ToolLimits& limits);
} // namespace zandrel

@interface AppDelegate : NSObject <NSApplicationDelegate> {
    NSWindow* window; // none until the launch sequence has built it
  @private
    std::string serial;               // what copySerial puts on the clipboard
    zandrel::ToolRunFunction runTool; // what the probes run their tools with
    // When the launch budget ends: counted from the delegate's creation as the program starts, so
    // the platform's own start-up counts against it too.
    std::chrono::steady_clock::time_point launchBudgetEnd;
}

// Runs the probes one after another on the main thread, all of their tool runs within the launch
// budget (probe/launch_budget.h) counted from the delegate's creation, then builds and shows the
// window.
- (void)applicationDidFinishLaunching:(NSNotification*)notification;

// Replaces everything on the general pasteboard with the serial text, as plain text.
- (void)copySerial;

// Takes a request to open files and does nothing with it: the app opens no files. Plain arguments
// on the command line come as such a request on GNUstep (main tells macOS not to make them), as
// does `open -a Zandrel FILE`; left to the platform, each would hold the window behind an alert.
- (void)application:(NSApplication*)sender openFiles:(NSArray*)filenames;
// The same for a request to open one file, as GNUstep sends for each plain argument: NO, opened
// nothing.
- (BOOL)application:(NSApplication*)sender openFile:(NSString*)filename;
// Always YES: closing the window ends the program.
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(zandrel::ApplicationArgument)sender;

// A delegate whose probes run the inspection tools with `shell`.
- (instancetype)init;

// A delegate whose probes run their tools with `runTool`: a stand-in answering for the tools, as
// the delegate's tests give it.
- (instancetype)initWithToolRunner:(zandrel::ToolRunFunction)runTool;
@end
