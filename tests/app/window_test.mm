// The serial window in this process, in a real window server.
#import "app/SerialWindow.h"

#import "app/ns_string.h"
#import "tests/app/appkit_test.h"

#include "app/info_text.h"
#include "app/label_text.h"
#include "app/window_layout.h"

namespace {

using namespace windowLayout;

bool sameRect(NSRect a, NSRect b) {
    return NSEqualRects(a, b);
}

NSRect rect(double x, Row row) {
    return NSMakeRect(x, row.y, labelWidth, row.height);
}

struct LabelExpectation {
    std::string text;
    NSRect frame;
    NSFont* font;
    NSColor* colour;
};

void expectLabel(NSView* view, const LabelExpectation& expected) {
    ASSERT_TRUE([view isKindOfClass:[NSTextField class]]);
    NSTextField* label = (NSTextField*)view;
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(text([label stringValue]), expected.text);
    EXPECT_TRUE(sameRect([label frame], expected.frame)) << text(NSStringFromRect([label frame]));
    EXPECT_TRUE([[label font] isEqual:expected.font]) << text([[label font] fontName]);
    EXPECT_EQ([[label font] pointSize], [expected.font pointSize]);
    EXPECT_TRUE([[label textColor] isEqual:expected.colour]);
    EXPECT_EQ([label lineBreakMode], NSLineBreakByTruncatingTail);
    EXPECT_FALSE([[label cell] wraps]); // one line, cut at the end
    EXPECT_EQ([label autoresizingMask], (NSUInteger)NSViewWidthSizable);
    EXPECT_FALSE([label isEditable]);
    EXPECT_FALSE([label isSelectable]);
    EXPECT_FALSE([label drawsBackground]);
}

TEST_F(AppKitTest, ContentHoldsTheLabelsAndTheButtonInOrder) {
    NSWindow* window = [makeSerialWindow() autorelease];
    NSObject* target = [[[NSObject alloc] init] autorelease];
    NSView* container = makeSerialContent(window, "C02XK1ZHJGH5", "5E0AF4A1-7C3B", "",
                                          "Version 14.2.1 (Build 23C71)", target);

    EXPECT_TRUE(sameRect([container frame], NSMakeRect(0, 0, contentWidth, contentHeight)));
    EXPECT_EQ([container autoresizingMask], 18u);
    NSArray* views = [container subviews];
    ASSERT_EQ([views count], 4u);
    NSFont* caption = [NSFont systemFontOfSize:12 weight:NSFontWeightMedium];
    NSFont* serial = [NSFont monospacedSystemFontOfSize:30 weight:NSFontWeightSemibold];
    NSFont* info = [NSFont monospacedSystemFontOfSize:12 weight:NSFontWeightRegular];
    ASSERT_EQ([caption pointSize], 12);
    ASSERT_EQ([serial pointSize], 30);
    ASSERT_FALSE([caption isEqual:[NSFont monospacedSystemFontOfSize:12
                                                              weight:NSFontWeightMedium]]);
    ASSERT_FALSE([info isEqual:[NSFont systemFontOfSize:12 weight:NSFontWeightRegular]]);

    expectLabel([views objectAtIndex : 0], {
        "设备序列号 Serial Number", rect(labelLeft, captionRow), caption,
            [NSColor secondaryLabelColor]
    });
    expectLabel([views objectAtIndex : 1],
                { "C02XK1ZHJGH5", rect(labelLeft, serialRow), serial, [NSColor labelColor] });
    expectLabel([views objectAtIndex : 2], {
        "Hardware UUID : 5E0AF4A1-7C3B\nModel         : \nOS            : Version 14.2.1 "
        "(Build 23C71)",
            rect(labelLeft, infoRow), info, [NSColor secondaryLabelColor]
    });

    ASSERT_TRUE([[views objectAtIndex:3] isKindOfClass:[NSButton class]]);
    NSButton* button = [views objectAtIndex:3];
    EXPECT_EQ(text([button title]), "复制序列号");
    EXPECT_EQ((int)[button bezelStyle], 1);
    EXPECT_TRUE(
        sameRect([button frame], NSMakeRect(copyButtonFrame.x, copyButtonFrame.y,
                                            copyButtonFrame.width, copyButtonFrame.height)));
    EXPECT_EQ([button autoresizingMask], 0u);
    EXPECT_EQ([button target], target);
    EXPECT_TRUE(sel_isEqual([button action], @selector(copySerial)));
    EXPECT_EQ([button tag], 0);
}

#if defined(GNUSTEP)
// What the view looks like on screen, alone: read back from its shown window with every other
// view of its container hidden.
NSData* drawingAlone(NSView* view) {
    NSArray* siblings = [[view superview] subviews];
    for (NSUInteger i = 0; i < [siblings count]; ++i)
        [[siblings objectAtIndex:i] setHidden:[siblings objectAtIndex:i] != view];
    [[view window] display];
    [view lockFocus];
    NSBitmapImageRep* bitmap =
        [[[NSBitmapImageRep alloc] initWithFocusedViewRect:[view bounds]] autorelease];
    [view unlockFocus];
    return [bitmap TIFFRepresentation];
}

// GNUstep's own cells clip a long text at the label's edge; the label cell draws the ellipsis.
TEST_F(AppKitTest, ATooLongSerialIsDrawnCutWithAnEllipsis) {
    NSWindow* window = [makeSerialWindow() autorelease];
    std::string longSerial;
    for (int i = 0; i < 8; ++i)
        longSerial += "C02XK1ZHJGH5";
    NSView* container = makeSerialContent(window, longSerial, "U", "M", "O", nil);
    [window setContentView:container];
    NSTextField* serialLabel = [[container subviews] objectAtIndex:1];
    EXPECT_EQ(text([serialLabel stringValue]), longSerial); // the whole text is kept

    NSDictionary* attributes = [NSDictionary dictionaryWithObject:[serialLabel font]
                                                           forKey:NSFontAttributeName];
    CGFloat width = NSWidth([[serialLabel cell] titleRectForBounds:[serialLabel bounds]]);
    std::string shown = text(tailTruncatedLines([serialLabel stringValue], attributes, width));
    const std::string ellipsis = "\u2026";
    ASSERT_GT(shown.size(), ellipsis.size() + 10);
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    std::string kept = shown.substr(0, shown.size() - ellipsis.size());
    EXPECT_EQ(longSerial.rfind(kept, 0), 0u) << "the start of the serial, cut at its end";
    EXPECT_GT([@"W" sizeWithAttributes:attributes].width +
                  [toNSString(shown) sizeWithAttributes:attributes].width,
              width)
        << "no longer start would have fitted";

    // Drawn exactly as a label given the cut text, which fits, and unlike a plain clipped label.
    NSTextField* cutLabel = [NSTextField labelWithString:toNSString(shown)];
    NSTextField* clippedLabel =
        [[[NSTextField alloc] initWithFrame:[serialLabel frame]] autorelease];
    for (NSTextField* label : {cutLabel, clippedLabel}) {
        [label setFont:[serialLabel font]];
        [label setTextColor:[serialLabel textColor]];
        [label setFrame:[serialLabel frame]];
        [container addSubview:label];
    }
    [clippedLabel setStringValue:[serialLabel stringValue]];
    [clippedLabel setBezeled:NO];
    [clippedLabel setDrawsBackground:NO];
    [clippedLabel setEditable:NO];
    [window orderFront:nil];
    NSData* drawn = drawingAlone(serialLabel);
    EXPECT_TRUE([drawn isEqual:drawingAlone(cutLabel)]);
    EXPECT_FALSE([drawn isEqual:drawingAlone(clippedLabel)]);
    [window close];
}
#endif

} // namespace
