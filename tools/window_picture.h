// Pictures of the serial window drawn in this process, for the window's tests and the README's
// picture: the window with sample texts on its own background, drawn into a bitmap in each
// appearance, and what it shows, part by part, as text.
#pragma once

#import "app/appkit.h"

#include <string>
#include <vector>

namespace zandrel {

// The serial number the pictures show, and the README picture's name in its folder (docs/), as
// NAME.png with its layout in NAME.txt.
inline constexpr const char* sampleSerial = "C02XK1ZHJGH5";
inline constexpr const char* readmePictureName = "zandrel-window";

// The appearances the window is drawn in: light and dark on macOS, where the label colours
// follow them; GNUstep has one.
struct Appearance {
    const char* name; // in the pictures' file names
    NSString* appearanceName;
};
std::vector<Appearance> appearances();

// A serial window showing `serial` and sample texts for the rest, on the window's own background
// as on screen; not yet shown, autoreleased.
NSWindow* windowShowing(const std::string& serial);

// The window's content drawn into a bitmap, as the window server would show it (at the screen's
// scale: two pixels a point on a Retina Mac), or into `bitmap` when one is given; no screen
// capture, so no permission is needed.
NSBitmapImageRep* drawnWindow(NSWindow* window, const Appearance& appearance,
                              NSBitmapImageRep* bitmap = nil);

// An empty bitmap of the window's content size, one pixel a point whatever the screen;
// autoreleased.
NSBitmapImageRep* onePixelAPointBitmap();

// What the window shows, part by part, a line each: each label's and the button's kind, frame
// and text.
std::string layoutOf(NSWindow* window);

// Writes the bitmap to `path` as a PNG; whether that worked.
bool writePng(NSBitmapImageRep* bitmap, const std::string& path);

} // namespace zandrel
