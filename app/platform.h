// What the platform needs done once as the program starts, before the application runs. Called by
// the program's entry and by the AppKit layer's tests, right after the application object exists.
#pragma once

@class NSApplication;

namespace zandrel {

// Nothing on macOS. On GNUstep: adds the AppKit methods it lacks, gives the application its icon
// (a macOS bundle has one by itself) and has the X11 backend read its mouse settings now rather
// than at the first click. Only the first call does anything.
void startPlatform(NSApplication* application);

} // namespace zandrel
