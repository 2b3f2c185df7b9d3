#import "app/platform.h"

namespace zandrel {

void startPlatform(NSApplication*) {
    // The bundle gives the application its icon, and AppKit has every method the app uses.
}

} // namespace zandrel
