// Draws the README's picture of the window into FOLDER: NAME.png, a pixel a point, and NAME.txt,
// what it shows part by part, which the window test compares with what the app draws (NAME is
// readmePictureName). Needs a window server: on Linux, an X session of its own, as
// scripts/readme_picture gives it. Usage: readme_picture FOLDER
#import "app/platform.h"
#import "tools/window_picture.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: readme_picture FOLDER\n");
        return 2;
    }
    using namespace zandrel;
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    NSApplication* application = [NSApplication sharedApplication];
    startPlatform(application);
    [application setActivationPolicy:NSApplicationActivationPolicyRegular];
    NSWindow* window = windowShowing(sampleSerial);
    NSBitmapImageRep* bitmap = drawnWindow(window, appearances().front(), onePixelAPointBitmap());
    const std::string name = std::string(argv[1]) + "/" + readmePictureName;
    bool written = writePng(bitmap, name + ".png");
    {
        std::ofstream layout(name + ".txt", std::ios::binary);
        layout << layoutOf(window);
        written = written && layout.flush().good();
    }
    [window close];
    [pool drain];
    if (!written)
        std::fprintf(stderr, "readme_picture: could not write %s.png and .txt\n", name.c_str());
    return written ? 0 : 1;
}
