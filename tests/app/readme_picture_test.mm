// The README's picture of the window (docs/zandrel-window.png) and what it shows
// (docs/zandrel-window.txt), against the window as the app draws it now: as layout and texts,
// which every machine draws alike; as a picture of the content's size, drawn a pixel a point on
// every screen, so a picture drawn on a Retina Mac is the size of one drawn here; and, under
// GNUstep, whose rendering with the fonts the set-up installs the picture is, pixel by pixel.
// scripts/readme_picture draws both anew.
#import "tests/app/appkit_test.h"
#import "tools/window_picture.h"

#include "app/window_layout.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

namespace zandrel {

namespace {

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// How many pixels of two bitmaps of one size differ by more than a rounding's worth in a sample.
int differingPixels(NSBitmapImageRep* a, NSBitmapImageRep* b) {
    const NSInteger samples = std::min([a samplesPerPixel], [b samplesPerPixel]);
    int differing = 0;
    NSUInteger pa[8] = {}, pb[8] = {};
    for (NSInteger y = 0; y < [a pixelsHigh]; ++y)
        for (NSInteger x = 0; x < [a pixelsWide]; ++x) {
            [a getPixel:pa atX:x y:y];
            [b getPixel:pb atX:x y:y];
            for (NSInteger i = 0; i < samples; ++i)
                if (std::max(pa[i], pb[i]) - std::min(pa[i], pb[i]) > 2) {
                    ++differing;
                    break;
                }
        }
    return differing;
}

TEST_F(AppKitTest, TheReadmePictureShowsTheWindowAsTheAppDrawsIt) {
    using windowLayout::contentHeight, windowLayout::contentWidth;
    const std::string committed = std::string(README_PICTURE_FOLDER) + "/" + readmePictureName;
    const char* stale = "the README's picture no longer shows the window as the app draws it; "
                        "scripts/readme_picture draws it anew";
    NSWindow* window = windowShowing(sampleSerial);
    EXPECT_EQ(fileText(committed + ".txt"), layoutOf(window)) << stale;

    // The picture itself is the one drawn with that layout: a PNG of the content's size in points
    // (its header's width and height, big-endian, at bytes 16 to 23), as it is drawn.
    std::string png = fileText(committed + ".png");
    ASSERT_GE(png.size(), 24u) << committed;
    auto number = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(number(16), static_cast<unsigned>(contentWidth)) << stale;
    EXPECT_EQ(number(20), static_cast<unsigned>(contentHeight)) << stale;
    NSBitmapImageRep* bitmap = drawnWindow(window, appearances().front(), onePixelAPointBitmap());
    EXPECT_EQ([bitmap pixelsWide], static_cast<NSInteger>(contentWidth));
    EXPECT_EQ([bitmap pixelsHigh], static_cast<NSInteger>(contentHeight));
#if defined(GNUSTEP)
    NSBitmapImageRep* picture =
        [NSBitmapImageRep imageRepWithData:[NSData dataWithBytes:png.data() length:png.size()]];
    ASSERT_NE(picture, nil) << committed << ".png is no PNG";
    ASSERT_EQ([picture pixelsWide], [bitmap pixelsWide]);
    ASSERT_EQ([picture pixelsHigh], [bitmap pixelsHigh]);
    EXPECT_EQ(differingPixels(picture, bitmap), 0) << stale;
#endif
}

} // namespace

} // namespace zandrel
