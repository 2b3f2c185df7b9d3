#import "app/appkit_compat_gnustep.h"

#import "app/label_cell_gnustep.h"
#import "app/push_button_gnustep.h"

#import <objc/runtime.h>

namespace zandrel {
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

// The system font, else the user's, else the fixed-pitch ones: the first that exists.
NSFont* anyFont(CGFloat size) {
    NSFont* font = [NSFont systemFontOfSize:size];
    if (font == nil)
        font = [NSFont userFontOfSize:size];
    if (font == nil)
        font = [NSFont userFixedPitchFontOfSize:size];
    return font;
}

} // namespace
} // namespace zandrel

// The implementations, under names of their own; addMissingAppKitMethods gives each its AppKit
// name where the class has no method of that name.

@implementation NSApplication (ZandrelShims)
- (BOOL)zandrel_setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy {
    return activationPolicy == NSApplicationActivationPolicyRegular;
}
@end

@implementation NSTextField (ZandrelShims)
+ (instancetype)zandrel_labelWithString:(NSString*)stringValue {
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

@implementation NSControl (ZandrelShims)
- (NSLineBreakMode)zandrel_lineBreakMode {
    return [[self cell] lineBreakMode];
}
- (void)zandrel_setLineBreakMode:(NSLineBreakMode)lineBreakMode {
    [[self cell] setLineBreakMode:lineBreakMode];
}
@end

@implementation NSFont (ZandrelShims)
// A nil font stops AppKit's drawing ("Glyph generation with no font"), so when the Noto face is
// missing the system's own fonts stand in, down to whichever one fontconfig has: nil only when it
// has none at all, which scripts/setup.sh and the X session check for.
+ (NSFont*)zandrel_systemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight {
    NSFont* font = zandrel::firstFont(zandrel::faceNames(@"NotoSansCJKsc", weight), fontSize);
    if (font == nil && weight >= NSFontWeightSemibold)
        font = [NSFont boldSystemFontOfSize:fontSize];
    return font != nil ? font : zandrel::anyFont(fontSize);
}
+ (NSFont*)zandrel_monospacedSystemFontOfSize:(CGFloat)fontSize weight:(NSFontWeight)weight {
    NSFont* font = zandrel::firstFont(zandrel::faceNames(@"NotoSansMonoCJKsc", weight), fontSize);
    if (font == nil)
        font = [NSFont userFixedPitchFontOfSize:fontSize];
    return font != nil ? font : zandrel::anyFont(fontSize);
}
@end

@implementation NSButton (ZandrelShims)
+ (instancetype)zandrel_buttonWithTitle:(NSString*)title target:(id)target action:(SEL)action {
    Class buttonClass = self == [NSButton class] ? [ZandrelPushButton class] : self;
    NSButton* button = [[[buttonClass alloc] initWithFrame:NSMakeRect(0, 0, 120, 32)] autorelease];
    [button setButtonType:NSMomentaryPushInButton];
    [button setBezelStyle:NSBezelStylePush];
    [button setTitle:title];
    [button setFont:[NSFont systemFontOfSize:[NSFont systemFontSize] weight:NSFontWeightRegular]];
    [button setTarget:target];
    [button setAction:action];
    return button;
}
@end

@implementation NSPasteboard (ZandrelShims)
- (NSInteger)zandrel_clearContents {
    // declareTypes:owner: drops every earlier item; GNUstep accepts setString:forType: only for a
    // declared type.
    return [self declareTypes:[NSArray arrayWithObject:NSPasteboardTypeString] owner:nil];
}
@end

namespace zandrel {

namespace {

// Gives `shim`, a method of `cls` (its metaclass for class methods), the name `name` too, unless
// `cls` or a superclass already answers to `name`.
void addUnlessPresent(Class cls, SEL name, SEL shim) {
    if (class_getInstanceMethod(cls, name) != nullptr)
        return;
    Method implementation = class_getInstanceMethod(cls, shim);
    class_addMethod(cls, name, method_getImplementation(implementation),
                    method_getTypeEncoding(implementation));
}

} // namespace

void addMissingAppKitMethods() {
    struct {
        Class cls; // the metaclass, for class methods
        SEL name;
        SEL shim;
    } methods[] = {
        {[NSApplication class],
         @selector(setActivationPolicy:),
         @selector(zandrel_setActivationPolicy:)},
        {object_getClass([NSTextField class]), @selector(labelWithString:),
         @selector(zandrel_labelWithString:)},
        {[NSControl class], @selector(lineBreakMode), @selector(zandrel_lineBreakMode)},
        {[NSControl class], @selector(setLineBreakMode:), @selector(zandrel_setLineBreakMode:)},
        {object_getClass([NSFont class]), @selector(systemFontOfSize:weight:),
         @selector(zandrel_systemFontOfSize:weight:)},
        {object_getClass([NSFont class]), @selector(monospacedSystemFontOfSize:weight:),
         @selector(zandrel_monospacedSystemFontOfSize:weight:)},
        {object_getClass([NSButton class]), @selector(buttonWithTitle:target:action:),
         @selector(zandrel_buttonWithTitle:target:action:)},
        {[NSPasteboard class], @selector(clearContents), @selector(zandrel_clearContents)},
    };
    for (const auto& method : methods)
        addUnlessPresent(method.cls, method.name, method.shim);
}

} // namespace zandrel
