#import "tools/window_picture.h"

#import "app/SerialWindow.h"
#import "app/ns_string.h"

#include "app/window_layout.h"

#include <cstdio>

// Fills itself with the window's background colour, as the window does behind its content, so
// text drawn in translucent label colours reads as it does on screen.
@interface ZandrelWindowBackdropView : NSView
@end

@implementation ZandrelWindowBackdropView
- (void)drawRect:(NSRect)dirtyRect {
    [[NSColor windowBackgroundColor] setFill];
    NSRectFill(dirtyRect);
}
@end

namespace zandrel {

std::vector<Appearance> appearances() {
#if defined(GNUSTEP)
    return {{"light", nil}};
#else
    return {{"light", NSAppearanceNameAqua}, {"dark", NSAppearanceNameDarkAqua}};
#endif
}

NSWindow* windowShowing(const std::string& serial) {
    NSWindow* window = [makeSerialWindow() autorelease];
    NSView* container = makeSerialContent(window, serial, "5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37",
                                          "MacBookPro18,1", "Version 14.2.1 (Build 23C71)", nil);
    ZandrelWindowBackdropView* backdrop =
        [[[ZandrelWindowBackdropView alloc] initWithFrame:[container frame]] autorelease];
    [backdrop addSubview:container];
    [window setContentView:backdrop];
    return window;
}

NSBitmapImageRep* drawnWindow(NSWindow* window, const Appearance& appearance,
                              NSBitmapImageRep* bitmap) {
#if defined(GNUSTEP)
    (void)appearance;
#else
    [window setAppearance:[NSAppearance appearanceNamed:appearance.appearanceName]];
#endif
    NSView* content = [window contentView];
    NSRect bounds = [content bounds];
    [window orderFront:nil];
    [window display];
    if (bitmap == nil)
        bitmap = [content bitmapImageRepForCachingDisplayInRect:bounds];
    [content cacheDisplayInRect:bounds toBitmapImageRep:bitmap];
    [window orderOut:nil];
    return bitmap;
}

NSBitmapImageRep* onePixelAPointBitmap() {
    using windowLayout::contentHeight, windowLayout::contentWidth;
    NSBitmapImageRep* bitmap =
        [[[NSBitmapImageRep alloc] initWithBitmapDataPlanes:NULL
                                                 pixelsWide:static_cast<NSInteger>(contentWidth)
                                                 pixelsHigh:static_cast<NSInteger>(contentHeight)
                                              bitsPerSample:8
                                            samplesPerPixel:4
                                                   hasAlpha:YES
                                                   isPlanar:NO
                                             colorSpaceName:NSDeviceRGBColorSpace
                                                bytesPerRow:0
                                               bitsPerPixel:0] autorelease];
    [bitmap setSize:NSMakeSize(contentWidth, contentHeight)];
    return bitmap;
}

std::string layoutOf(NSWindow* window) {
    std::string layout;
    // The window's content is the backdrop; the serial content is its one view.
    NSArray* views = [[[[window contentView] subviews] objectAtIndex:0] subviews];
    for (NSUInteger i = 0; i < [views count]; ++i) {
        NSView* view = [views objectAtIndex:i];
        bool button = [view isKindOfClass:[NSButton class]];
        NSString* text = button ? [(NSButton*)view title] : [(NSTextField*)view stringValue];
        NSRect frame = [view frame];
        char place[80];
        std::snprintf(place, sizeof place, "%s at %g,%g size %gx%g: ", button ? "button" : "label",
                      frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
        layout += place + std::string([text UTF8String]) + "\n";
    }
    return layout;
}

bool writePng(NSBitmapImageRep* bitmap, const std::string& path) {
    NSData* png = [bitmap representationUsingType:NSBitmapImageFileTypePNG
                                       properties:[NSDictionary dictionary]];
    return png != nil && [png writeToFile:toNSString(path) atomically:YES];
}

} // namespace zandrel
