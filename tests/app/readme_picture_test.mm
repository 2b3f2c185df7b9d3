// The README's picture of the window (docs/zandrel-window.png) and what it shows
// (docs/zandrel-window.txt), against the window as the app draws it now. Compared as layout and
// texts, which every machine draws alike, not as pixels, which fonts and their renderer change;
// and as a picture of the content's size, drawn a pixel a point on every screen, so a picture
// drawn on a Retina Mac is the size of one drawn here. scripts/readme_picture draws both anew.
#import "tests/app/appkit_test.h"
#import "tools/window_picture.h"

#include "app/window_layout.h"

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
}

} // namespace

} // namespace zandrel
