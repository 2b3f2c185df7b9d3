#import "app/SerialWindow.h"

#import "app/appkit.h"
#import "app/ns_string.h"

#include "app/command_keys.h"
#include "app/info_text.h"
#include "app/label_text.h"
#include "app/window_layout.h"

#import <objc/runtime.h>

// The serial window takes the keys a Mac user presses first itself (commandKeyAction): the app
// builds no menu, so no menu item holds them. Command-Q and Command-W close the window, which ends
// the program as the close button does; Command-C clicks the copy button.
@interface ZandrelSerialWindow : NSWindow {
    // Set while a key pressed without Command goes on to NSWindow, which on GNUstep tries it once
    // more as a key equivalent with Command added: that try must not act.
    BOOL passingOnPlainKey;
}
@end

namespace zandrel {
namespace {

using namespace windowLayout;

// The button whose action is copySerial, among the content's views and theirs; nil when none.
NSButton* copyButtonIn(NSView* view) {
    if ([view isKindOfClass:[NSButton class]] &&
        sel_isEqual([(NSButton*)view action], @selector(copySerial)))
        return (NSButton*)view;
    NSArray* children = [view subviews];
    for (NSUInteger i = 0; i < [children count]; ++i)
        if (NSButton* found = copyButtonIn([children objectAtIndex:i]))
            return found;
    return nil;
}

// Styles and places one label of the window's column of texts: one line, cut with an ellipsis
// when too wide, growing with the container's width.
void addLabel(NSView* container, NSTextField* label, NSFont* font, NSColor* colour, Row row) {
    [label setFont:font];
    [label setTextColor:colour];
    [label setLineBreakMode:NSLineBreakByTruncatingTail];
    CGFloat width = CGRectGetWidth([container bounds]) - 2 * labelLeft;
    [label setFrame:NSMakeRect(labelLeft, row.y, width, row.height)];
    [label setAutoresizingMask:NSViewWidthSizable];
    [container addSubview:label];
}

} // namespace
} // namespace zandrel

@implementation ZandrelSerialWindow
// Whether `event` was one of the window's keys, which it then has acted on.
- (BOOL)answeredCommandKey:(NSEvent*)event {
    const NSEventModifierFlags held = NSEventModifierFlagShift | NSEventModifierFlagControl |
                                      NSEventModifierFlagOption | NSEventModifierFlagCommand;
    if (passingOnPlainKey || [event type] != NSEventTypeKeyDown ||
        ([event modifierFlags] & held) != NSEventModifierFlagCommand)
        return NO;
    // With Command held, `characters` are the layout's Command keys, which AppKit's menus match.
    const char* characters = [[event characters] UTF8String];
    switch (zandrel::commandKeyAction(characters != nullptr ? characters : "", [event keyCode],
                                      zandrel::layoutTypesLatinLetters())) {
    case zandrel::CommandKeyAction::close:
        [self performClose:self];
        return YES;
    case zandrel::CommandKeyAction::copy:
        [zandrel::copyButtonIn([self contentView]) performClick:self];
        return YES;
    case zandrel::CommandKeyAction::none:
        return NO;
    }
    return NO;
}

// AppKit offers a key with Command to the key window as a key equivalent first.
- (BOOL)performKeyEquivalent:(NSEvent*)event {
    return [self answeredCommandKey:event] || [super performKeyEquivalent:event];
}

// One that no view took comes back up the responder chain to the window as a key press. A key
// without Command is never one of the window's, whatever NSWindow does with it.
- (void)keyDown:(NSEvent*)event {
    if ([self answeredCommandKey:event])
        return;
    const BOOL withCommand = ([event modifierFlags] & NSEventModifierFlagCommand) != 0;
    passingOnPlainKey = !withCommand;
    [super keyDown:event];
    passingOnPlainKey = NO;
}
@end

namespace zandrel {

NSWindow* makeSerialWindow() {
    NSUInteger style =
        NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskMiniaturizable;
    NSWindow* window = [[ZandrelSerialWindow alloc]
        initWithContentRect:NSMakeRect(0, 0, contentWidth, contentHeight)
                  styleMask:style
                    backing:NSBackingStoreBuffered
                      defer:NO];
    // The delegate owns the window; closing it must not free it behind the delegate's back.
    [window setReleasedWhenClosed:NO];
    [window setTitle:@"Zandrel"];
    [window center];
    return window;
}

NSView* makeSerialContent(NSWindow* window, const std::string& serial, const std::string& uuid,
                          const std::string& model, const std::string& os, id target) {
    NSView* container = [[[NSView alloc] initWithFrame:[[window contentView] bounds]] autorelease];
    [container setAutoresizingMask:NSViewWidthSizable | NSViewHeightSizable];

    NSTextField* captionLabel = [NSTextField labelWithString:@"设备序列号 Serial Number"];
    addLabel(container, captionLabel, [NSFont systemFontOfSize:12 weight:NSFontWeightMedium],
             [NSColor secondaryLabelColor], captionRow);

    NSTextField* serialLabel = [NSTextField labelWithString:toNSString(labelText(serial))];
    addLabel(container, serialLabel,
             [NSFont monospacedSystemFontOfSize:30 weight:NSFontWeightSemibold],
             [NSColor labelColor], serialRow);

    NSTextField* infoLabel = [NSTextField
        labelWithString:toNSString(infoText(labelText(uuid), labelText(model), labelText(os)))];
    addLabel(container, infoLabel,
             [NSFont monospacedSystemFontOfSize:12 weight:NSFontWeightRegular],
             [NSColor secondaryLabelColor], infoRow);

    NSButton* copyButton = [NSButton buttonWithTitle:@"复制序列号" target:nil action:NULL];
    [copyButton setBezelStyle:NSBezelStylePush];
    [copyButton setFrame:NSMakeRect(copyButtonFrame.x, copyButtonFrame.y, copyButtonFrame.width,
                                    copyButtonFrame.height)];
    [copyButton setTarget:target];
    [copyButton setAction:@selector(copySerial)];
    [copyButton setTag:0];
    // It never takes the keyboard focus, as an AppKit push button takes none with full keyboard
    // access off (a Mac's default): Space, with Command or after Tab, must not copy. A click and
    // Command-C still do.
    [copyButton setRefusesFirstResponder:YES];
    [container addSubview:copyButton];
    return container;
}

} // namespace zandrel
