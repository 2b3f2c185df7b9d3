#import "app/appkit_compat_gnustep.h"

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

} // namespace

@implementation NSApplication (ZandrelCompat)
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)activationPolicy {
    return activationPolicy == NSApplicationActivationPolicyRegular;
}
@end

@implementation NSTextField (ZandrelCompat)
+ (instancetype)labelWithString:(NSString*)stringValue {
    NSTextField* label = [[[self alloc] initWithFrame:NSZeroRect] autorelease];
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
    NSButton* button = [[[self alloc] initWithFrame:NSMakeRect(0, 0, 120, 32)] autorelease];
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
