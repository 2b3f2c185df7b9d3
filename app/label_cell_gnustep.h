// A label cell for GNUstep that draws the tail truncation's ellipsis, which GNUstep's own cells
// leave out: they clip a text too wide for them at the label's edge. Compiled only for GNUstep.
#pragma once

#import <AppKit/AppKit.h>

// Draws what tail truncation shows: it hands GNUstep's own drawing the cut text, so placement,
// colour and font stay GNUstep's, then puts the whole text back.
@interface ZandrelLabelCell : NSTextFieldCell
@end

// Each line of `text` as tail truncation shows it in `width` points with `attributes`: a line that
// fits whole, else the longest start of it that fits with "…" after it.
namespace zandrel {
NSString* tailTruncatedLines(NSString* text, NSDictionary* attributes, CGFloat width);
} // namespace zandrel
