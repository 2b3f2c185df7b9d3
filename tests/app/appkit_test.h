// What the AppKit layer's in-process tests share: an application object and an autorelease pool
// for every test, and ways to read texts and windows back.
#pragma once

#import "app/appkit.h"

#include <gtest/gtest.h>

#include <string>

class AppKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pool = [[NSAutoreleasePool alloc] init];
        // As the program's entry does: a test binary outside a bundle is no foreground
        // application otherwise, and macOS would not show its windows.
        [[NSApplication sharedApplication]
            setActivationPolicy:NSApplicationActivationPolicyRegular];
    }
    void TearDown() override { [pool drain]; }

    NSAutoreleasePool* pool = nil;
};

inline std::string text(NSString* string) {
    return string != nil ? [string UTF8String] : "(nil)";
}

// The shown window with this title, or nil.
inline NSWindow* shownWindowTitled(NSString* title) {
    NSArray* windows = [NSApp windows];
    for (NSUInteger i = 0; i < [windows count]; ++i) {
        NSWindow* window = [windows objectAtIndex:i];
        if ([window isVisible] && [[window title] isEqualToString:title])
            return window;
    }
    return nil;
}
