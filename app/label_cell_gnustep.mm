#import "app/label_cell_gnustep.h"

namespace zandrel {

namespace {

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

} // namespace zandrel

@implementation ZandrelLabelCell
- (void)drawInteriorWithFrame:(NSRect)frame inView:(NSView*)view {
    NSString* whole = [[[self stringValue] retain] autorelease];
    NSString* shown = whole;
    if ([self lineBreakMode] == NSLineBreakByTruncatingTail) {
        NSDictionary* attributes = [NSDictionary dictionaryWithObject:[self font]
                                                               forKey:NSFontAttributeName];
        shown = zandrel::tailTruncatedLines(whole, attributes,
                                            NSWidth([self titleRectForBounds:frame]));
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
