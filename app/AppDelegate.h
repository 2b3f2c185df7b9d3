// The application's one controller: gathers the machine's identity at launch, shows it in the
// serial window, copies the serial number on the button, and ends the program with the window.
#pragma once

#import "app/appkit.h"

#include <string>

@interface AppDelegate : NSObject <NSApplicationDelegate> {
    NSWindow* window; // none until the launch sequence has built it
  @private
    std::string serial; // what copySerial puts on the clipboard
}

// Runs the probes one after another on the main thread, then builds and shows the window.
- (void)applicationDidFinishLaunching:(NSNotification*)notification;

// Replaces everything on the general pasteboard with the serial text, as plain text.
- (void)copySerial;

// Always YES: closing the window ends the program.
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(ApplicationArgument)sender;

- (instancetype)init;
@end
