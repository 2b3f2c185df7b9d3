// What the AppKit layer's in-process tests share: an application object and an autorelease pool
// for every test, a check that a test leaves no Objective-C object behind (GNUstep), and ways to
// read texts and windows back.
#pragma once

#import "app/AppDelegate.h"
#import "app/SerialWindow.h"
#import "app/appkit.h"
#import "app/ns_string.h"
#import "app/platform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#if defined(GNUSTEP)
#import <objc/runtime.h>

// GNUstep's allocation counting, in GNUstep Base whatever the build; its header declares it only
// when NDEBUG is not defined, as it is in optimised builds.
extern "C" {
BOOL GSDebugAllocationActive(BOOL active);
int GSDebugAllocationCount(Class c);
Class* GSDebugAllocationClassList(void);
}
#endif

namespace zandrel {

#if defined(GNUSTEP)

// The kinds of object whose instances the app and its tests make, and GNUstep does not keep in
// caches of its own: views, windows and other responders, cells, data, images and their
// representations, and the app's delegate. GNUstep keeps strings, attributed strings, arrays,
// dictionaries, fonts, colours, colour spaces and method signatures in caches that fill over
// many calls, so their counts change with no leak.
// Asked of the runtime, not of the class: some classes GNUstep counts answer no messages.
inline bool isCounted(Class c) {
    static const Class roots[] = {[NSResponder class], [NSCell class],     [NSData class],
                                  [NSImage class],     [NSImageRep class], [AppDelegate class]};
    for (Class ancestor = c; ancestor != Nil; ancestor = class_getSuperclass(ancestor))
        for (Class root : roots)
            if (ancestor == root)
                return true;
    return false;
}

// The live instances of every counted class, by name, as GNUstep's allocation counting has them.
inline std::map<std::string, int> liveObjectCounts() {
    std::map<std::string, int> counts;
    for (Class* c = GSDebugAllocationClassList(); c != nullptr && *c != nil; ++c)
        if (int count = GSDebugAllocationCount(*c); count != 0 && isCounted(*c))
            counts[class_getName(*c)] = count;
    return counts;
}

// Takes every event waiting in the queue (the window server's answers to the windows shown and
// closed), so none is left holding an object when objects are counted.
inline void handleWaitingEvents() {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    for (;;) {
        NSEvent* event = [NSApp nextEventMatchingMask:NSAnyEventMask
                                            untilDate:[NSDate distantPast]
                                               inMode:NSDefaultRunLoopMode
                                              dequeue:YES];
        if (event == nil)
            break;
        [NSApp sendEvent:event];
    }
    [pool drain];
}

// Counting starts before anything is made. Then windows are built, drawn, read back and let go,
// and the pasteboard is written and read, so whatever GNUstep keeps from its first use of them
// (the application icon's images, say) is there before the first test counts.
class ObjectCountingEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        GSDebugAllocationActive(YES);
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        startPlatform([NSApplication sharedApplication]);
        [NSApp setActivationPolicy:NSApplicationActivationPolicyRegular];
        for (int round = 0; round < 2; ++round) {
            NSWindow* window = [makeSerialWindow() autorelease];
            std::string n = std::to_string(round);
            NSView* content =
                makeSerialContent(window, "SERIAL" + n, "UUID" + n, "MODEL" + n, "OS" + n, nil);
            [window setContentView:content];
            [window makeKeyAndOrderFront:nil];
            [window display];
            NSBitmapImageRep* bitmap =
                [content bitmapImageRepForCachingDisplayInRect:[content bounds]];
            [content cacheDisplayInRect:[content bounds] toBitmapImageRep:bitmap];
            [bitmap representationUsingType:NSBitmapImageFileTypePNG
                                 properties:[NSDictionary dictionary]];
            [window close];
        }
        NSPasteboard* pasteboard = [NSPasteboard generalPasteboard];
        [pasteboard declareTypes:[NSArray arrayWithObjects:NSPasteboardTypeString,
                                                           NSPasteboardTypeTIFF, nil]
                           owner:nil];
        [pasteboard setData:[NSData dataWithBytes:"x" length:1] forType:NSPasteboardTypeTIFF];
        [pasteboard clearContents];
        [pasteboard setString:@"warm-up" forType:NSPasteboardTypeString];
        [pasteboard types];
        [pasteboard stringForType:NSPasteboardTypeString];
        [pool drain];
        handleWaitingEvents();
    }
};
inline ::testing::Environment* const objectCountingEnvironment =
    ::testing::AddGlobalTestEnvironment(new ObjectCountingEnvironment);
#endif

class AppKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(GNUSTEP)
        countsBefore = liveObjectCounts();
#endif
        pool = [[NSAutoreleasePool alloc] init];
        // As the program's entry does: a test binary outside a bundle is no foreground
        // application otherwise, and macOS would not show its windows.
        startPlatform([NSApplication sharedApplication]);
        [NSApp setActivationPolicy:NSApplicationActivationPolicyRegular];
    }
    void TearDown() override {
        [pool drain];
#if defined(GNUSTEP)
        handleWaitingEvents();
        // Whatever the test made and let go is gone once its pool is drained; what is left is
        // kept by nothing the test can reach.
        std::string left;
        for (const auto& [name, count] : liveObjectCounts()) {
            auto before = countsBefore.find(name);
            int growth = count - (before == countsBefore.end() ? 0 : before->second);
            if (growth > 0)
                left += " " + name + " +" + std::to_string(growth);
        }
        EXPECT_EQ(left, "") << "objects the test left behind";
#endif
    }

    NSAutoreleasePool* pool = nil;
#if defined(GNUSTEP)
    std::map<std::string, int> countsBefore;
#endif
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

} // namespace zandrel
