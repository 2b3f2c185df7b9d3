// What GNUstep lacks of the AppKit API the app uses, under the macOS names, so the shared code
// reads the same on both systems. Compiled only for GNUstep.
#pragma once

#import <AppKit/AppKit.h>

// Today's names for constants that GNUstep 0.29 spells the old way.
static const NSBezelStyle NSBezelStylePush = NSRoundedBezelStyle;
static const NSBitmapFormat NSBitmapFormatAlphaFirst = NSAlphaFirstBitmapFormat;
static const NSBitmapImageFileType NSBitmapImageFileTypePNG = NSPNGFileType;
static const NSEventType NSEventTypeKeyDown = NSKeyDown;
static const NSEventModifierFlags NSEventModifierFlagShift = NSShiftKeyMask;
static const NSEventModifierFlags NSEventModifierFlagControl = NSControlKeyMask;
static const NSEventModifierFlags NSEventModifierFlagOption = NSAlternateKeyMask;
static const NSEventModifierFlags NSEventModifierFlagCommand = NSCommandKeyMask;
static const NSEventModifierFlags NSEventModifierFlagCapsLock = NSAlphaShiftKeyMask;

// GNUstep has no CoreGraphics; its NSRect is the same shape as CGRect.
static inline CGFloat CGRectGetWidth(NSRect rect) {
    return NSWidth(rect);
}

// Adds each method below to its class when the class, with its superclasses, has none of that
// name: on a GNUstep that has the real one, the real one stays. Called once by startPlatform
// (app/platform.h), before any of them is used.
namespace zandrel {
void addMissingAppKitMethods();
} // namespace zandrel

// The methods, declared under their AppKit names; their GNUstep implementations are in
// appkit_compat_gnustep.mm.

@interface NSApplication (ZandrelAppKitNames)
// GNUstep applications are always ordinary foreground applications.
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy;
@end

@interface NSTextField (ZandrelAppKitNames)
// A static label: not editable, not selectable, no bezel, border or background. Its cell draws
// the tail truncation's ellipsis (app/label_cell_gnustep.h).
+ (instancetype)labelWithString:(NSString*)stringValue;
@end

@interface NSControl (ZandrelAppKitNames)
// GNUstep keeps the line-break mode on the cell only.
- (NSLineBreakMode)lineBreakMode;
- (void)setLineBreakMode:(NSLineBreakMode)lineBreakMode;
@end

@interface NSFont (ZandrelAppKitNames)
// Faces of Noto Sans CJK and Noto Sans Mono CJK, which draw the Chinese texts as well as the
// Latin ones; the nearest weight present, else GNUstep's own system or fixed-pitch font.
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
+ (NSFont*)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
@end

@interface NSButton (ZandrelAppKitNames)
// A momentary push button with the standard bezel, in the system font so it can draw Chinese,
// that never loses a click (app/push_button_gnustep.h).
+ (instancetype)buttonWithTitle:(NSString*)title target:(id)target action:(SEL)action;
@end

@interface NSPasteboard (ZandrelAppKitNames)
// Empties the pasteboard and makes it ready for one plain-text string.
- (NSInteger)clearContents;
@end
