#import "app/SerialWindow.h"

#include "app/info_text.h"
#include "app/label_text.h"

namespace {

const CGFloat labelX = 32;
const CGFloat labelMargins = 64;

// Styles and places one label of the window's column of texts: one line, cut with an ellipsis
// when too wide, growing with the container's width.
void addLabel(NSView* container, NSTextField* label, NSFont* font, NSColor* colour, CGFloat y,
              CGFloat height) {
    [label setFont:font];
    [label setTextColor:colour];
    [label setLineBreakMode:NSLineBreakByTruncatingTail];
    [label
        setFrame:NSMakeRect(labelX, y, CGRectGetWidth([container bounds]) - labelMargins, height)];
    [label setAutoresizingMask:NSViewWidthSizable];
    [container addSubview:label];
}

} // namespace

NSString* toNSString(const std::string& text) {
    NSString* string = [[NSString alloc] initWithBytes:text.data()
                                                length:text.size()
                                              encoding:NSUTF8StringEncoding];
    return string != nil ? [string autorelease] : @"";
}

NSWindow* makeSerialWindow() {
    NSUInteger style =
        NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskMiniaturizable;
    NSWindow* window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 560, 300)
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
             [NSColor secondaryLabelColor], 232, 18);

    NSTextField* serialLabel = [NSTextField labelWithString:toNSString(labelText(serial))];
    addLabel(container, serialLabel,
             [NSFont monospacedSystemFontOfSize:30 weight:NSFontWeightSemibold],
             [NSColor labelColor], 186, 40);

    NSTextField* infoLabel = [NSTextField
        labelWithString:toNSString(infoText(labelText(uuid), labelText(model), labelText(os)))];
    addLabel(container, infoLabel,
             [NSFont monospacedSystemFontOfSize:12 weight:NSFontWeightRegular],
             [NSColor secondaryLabelColor], 108, 66);

    NSButton* copyButton = [NSButton buttonWithTitle:@"复制序列号" target:nil action:NULL];
    // 1 is the standard push-button bezel, spelt as a number because its name changed over the
    // SDKs (NSRoundedBezelStyle, NSBezelStyleRounded, NSBezelStylePush).
    [copyButton setBezelStyle:(NSBezelStyle)1];
    [copyButton setFrame:NSMakeRect(32, 40, 120, 32)];
    [copyButton setTarget:target];
    [copyButton setAction:@selector(copySerial)];
    [copyButton setTag:0];
    [container addSubview:copyButton];
    return container;
}
