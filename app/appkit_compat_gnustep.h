// What GNUstep lacks of the AppKit API the app uses, under the macOS names, so the shared code
// reads the same on both systems. Compiled only for GNUstep.
#pragma once

#import <AppKit/AppKit.h>

// Today's names for constants that GNUstep 0.29 spells the old way.
static const NSBitmapFormat NSBitmapFormatAlphaFirst = NSAlphaFirstBitmapFormat;
static const NSBitmapImageFileType NSBitmapImageFileTypePNG = NSPNGFileType;

// GNUstep has no CoreGraphics; its NSRect is the same shape as CGRect.
static inline CGFloat CGRectGetWidth(NSRect rect) {
    return NSWidth(rect);
}

@interface NSApplication (ZandrelCompat)
// GNUstep applications are always ordinary foreground applications. Called once as the program
// sets itself up, this also does there what a macOS bundle does by itself: it gives the
// application its icon. And it has the X11 backend read its mouse settings now rather than at
// the first click: read then, they are fetched in a nested run loop that takes in the click's
// release before its press, and the button would wait for good for a release it has already
// been given.
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy;
@end

@interface NSTextField (ZandrelCompat)
// A static label: not editable, not selectable, no bezel, border or background. Its cell draws
// the tail truncation's ellipsis, which GNUstep's own cells leave out: they clip the text at the
// label's edge.
+ (instancetype)labelWithString:(NSString*)stringValue;
@end

// Each line of `text` as tail truncation shows it in `width` points with `attributes`: a line that
// fits whole, else the longest start of it that fits with "…" after it.
NSString* tailTruncatedLines(NSString* text, NSDictionary* attributes, CGFloat width);

@interface NSControl (ZandrelCompat)
// GNUstep keeps the line-break mode on the cell only.
- (NSLineBreakMode)lineBreakMode;
- (void)setLineBreakMode:(NSLineBreakMode)lineBreakMode;
@end

@interface NSFont (ZandrelCompat)
// Faces of Noto Sans CJK and Noto Sans Mono CJK, which draw the Chinese texts as well as the
// Latin ones; the nearest weight present, else GNUstep's own system or fixed-pitch font.
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
+ (NSFont*)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight;
@end

@interface NSButton (ZandrelCompat)
// A momentary push button with the standard bezel, in the system font so it can draw Chinese.
// It takes a click whose release GNUstep delivered before its press as a click.
+ (instancetype)buttonWithTitle:(NSString*)title target:(id)target action:(SEL)action;
@end

@interface NSPasteboard (ZandrelCompat)
// Empties the pasteboard and makes it ready for one plain-text string.
- (NSInteger)clearContents;
@end
