#import "app/appkit_compat_gnustep.h"

#import <GNUstepGUI/GSDisplayServer.h>

#include <cstddef>

// The PNG of app/icon/Zandrel-128.png, built in by app/gnustep.cmake.
extern const unsigned char applicationIconPng[];
extern const std::size_t applicationIconPngSize;

namespace {

// PostScript names of the faces to try for a weight, heaviest first. Debian's fonts-noto-cjk
// ships Regular and Bold; fonts-noto-cjk-extra adds Medium.
NSArray* faceNames(NSString* family, NSFontWeight weight) {
    NSString* bold = [family stringByAppendingString:@"-Bold"];
    NSString* medium = [family stringByAppendingString:@"-Medium"];
    NSString* regular = [family stringByAppendingString:@"-Regular"];
    if (weight >= NSFontWeightSemibold)
        return [NSArray arrayWithObjects:bold, nil];
    if (weight >= NSFontWeightMedium)
        return [NSArray arrayWithObjects:medium, regular, nil];
    return [NSArray arrayWithObjects:regular, nil];
}

NSFont* firstFont(NSArray* names, CGFloat size) {
    for (NSUInteger i = 0; i < [names count]; ++i) {
        NSFont* font = [NSFont fontWithName:[names objectAtIndex:i] size:size];
        if (font != nil)
            return font;
    }
    return nil;
}

NSString* const ellipsis = @"\u2026";

CGFloat widthOf(NSString* text, NSDictionary* attributes) {
    return [text sizeWithAttributes:attributes].width;
}

// The longest start of `line`, cut between composed characters, that fits in `width` followed by
// the ellipsis; found by halving, since the width grows with every character added.
NSString* truncatedLine(NSString* line, NSDictionary* attributes, CGFloat width) {
    NSMutableArray* cuts = [NSMutableArray array]; // where each composed character ends
    for (NSUInteger at = 0; at < [line length];) {
        at = NSMaxRange([line rangeOfComposedCharacterSequenceAtIndex:at]);
        [cuts addObject:[NSNumber numberWithUnsignedInteger:at]];
    }
    NSUInteger fitting = 0; // composed characters that fit before the ellipsis
    NSUInteger low = 1, high = [cuts count];
    while (low <= high) {
        NSUInteger middle = low + (high - low) / 2;
        NSString* candidate =
            [[line substringToIndex:[[cuts objectAtIndex:middle - 1] unsignedIntegerValue]]
                stringByAppendingString:ellipsis];
        if (widthOf(candidate, attributes) <= width) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    NSUInteger end = fitting == 0 ? 0 : [[cuts objectAtIndex:fitting - 1] unsignedIntegerValue];
    return [[line substringToIndex:end] stringByAppendingString:ellipsis];
}

} // namespace

NSString* tailTruncatedLines(NSString* text, NSDictionary* attributes, CGFloat width) {
    NSArray* lines = [text componentsSeparatedByString:@"\n"];
    NSMutableArray* shown = [NSMutableArray arrayWithCapacity:[lines count]];
    for (NSUInteger i = 0; i < [lines count]; ++i) {
        NSString* line = [lines objectAtIndex:i];
        [shown addObject:widthOf(line, attributes) <= width
                             ? line
                             : truncatedLine(line, attributes, width)];
    }
    return [shown componentsJoinedByString:@"\n"];
}

// A label cell that draws what tail truncation shows: it hands GNUstep's own drawing the cut
// text, so placement, colour and font stay GNUstep's, then puts the whole text back.
@interface ZandrelLabelCell : NSTextFieldCell
@end

@implementation ZandrelLabelCell
- (void)drawInteriorWithFrame:(NSRect)frame inView:(NSView*)view {
    NSString* whole = [[[self stringValue] retain] autorelease];
    NSString* shown = whole;
    if ([self lineBreakMode] == NSLineBreakByTruncatingTail) {
        NSDictionary* attributes = [NSDictionary dictionaryWithObject:[self font]
                                                               forKey:NSFontAttributeName];
        shown = tailTruncatedLines(whole, attributes, NSWidth([self titleRectForBounds:frame]));
    }
    if (shown == whole || [shown isEqualToString:whole]) {
        [super drawInteriorWithFrame:frame inView:view];
        return;
    }
    [self setStringValue:shown];
    [super drawInteriorWithFrame:frame inView:view];
    [self setStringValue:whole];
}
@end

// A push button that never loses a click. GNUstep's X11 backend reads X events in nested run
// loops too (while it waits on one of its daemons, say), so a quick click's release can be
// delivered before its press; the button would then wait, in its tracking loop, for a release
// that has gone already, and the program would answer nothing until the next click. When the
// left button is already up as the press arrives and no release is waiting, the click is whole,
// and it is taken as one.
@interface ZandrelPushButton : NSButton
@end

@implementation ZandrelPushButton
- (void)mouseDown:(NSEvent*)event {
    NSEvent* waitingRelease = [NSApp nextEventMatchingMask:NSLeftMouseUpMask
                                                 untilDate:[NSDate distantPast]
                                                    inMode:NSEventTrackingRunLoopMode
                                                   dequeue:NO];
    if (waitingRelease == nil && ([NSEvent pressedMouseButtons] & 1) == 0 && [self isEnabled]) {
        [self performClick:self];
        return;
    }
    [super mouseDown:event];
}
@end

@implementation NSApplication (ZandrelCompat)
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy {
    // A private method of the X11 backend (libs-back), asked for by name so that a backend
    // without it, or one that reads the settings at start-up itself, is left as it is.
    id server = GSCurrentServer();
    SEL readMouseSettings = @selector(initializeMouse);
    if ([server respondsToSelector:readMouseSettings])
        [server performSelector:readMouseSettings];

    NSData* png = [NSData dataWithBytes:applicationIconPng length:applicationIconPngSize];
    NSImage* icon = [[[NSImage alloc] initWithData:png] autorelease];
    if (icon != nil)
        [self setApplicationIconImage:icon];
    return activationPolicy == NSApplicationActivationPolicyRegular;
}
@end

@implementation NSTextField (ZandrelCompat)
+ (instancetype)labelWithString:(NSString*)stringValue {
    NSTextField* label = [[[self alloc] initWithFrame:NSZeroRect] autorelease];
    [label setCell:[[[ZandrelLabelCell alloc] initTextCell:@""] autorelease]];
    [label setStringValue:stringValue];
    [label setEditable:NO];
    [label setSelectable:NO];
    [label setBezeled:NO];
    [label setBordered:NO];
    [label setDrawsBackground:NO];
    return label;
}
@end

@implementation NSControl (ZandrelCompat)
- (NSLineBreakMode)lineBreakMode {
    return [[self cell] lineBreakMode];
}
- (void)setLineBreakMode:(NSLineBreakMode)lineBreakMode {
    [[self cell] setLineBreakMode:lineBreakMode];
}
@end

@implementation NSFont (ZandrelCompat)
+ (NSFont*)systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight {
    NSFont* font = firstFont(faceNames(@"NotoSansCJKsc", weight), fontSize);
    if (font != nil)
        return font;
    return weight >= NSFontWeightSemibold ? [NSFont boldSystemFontOfSize:fontSize]
                                          : [NSFont systemFontOfSize:fontSize];
}
+ (NSFont*)monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight {
    NSFont* font = firstFont(faceNames(@"NotoSansMonoCJKsc", weight), fontSize);
    return font != nil ? font : [NSFont userFixedPitchFontOfSize:fontSize];
}
@end

@implementation NSButton (ZandrelCompat)
+ (instancetype)buttonWithTitle:(NSString*)title target:(id)target action:(SEL)action {
    Class buttonClass = self == [NSButton class] ? [ZandrelPushButton class] : self;
    NSButton* button = [[[buttonClass alloc] initWithFrame:NSMakeRect(0, 0, 120, 32)] autorelease];
    [button setButtonType:NSMomentaryPushInButton];
    [button setBezelStyle:NSRoundedBezelStyle];
    [button setTitle:title];
    [button setFont:[NSFont systemFontOfSize:[NSFont systemFontSize] weight:NSFontWeightRegular]];
    [button setTarget:target];
    [button setAction:action];
    return button;
}
@end

@implementation NSPasteboard (ZandrelCompat)
- (NSInteger)clearContents {
    // declareTypes:owner: drops every earlier item; GNUstep accepts setString:forType: only for a
    // declared type.
    return [self declareTypes:[NSArray arrayWithObject:NSPasteboardTypeString] owner:nil];
}
@end
