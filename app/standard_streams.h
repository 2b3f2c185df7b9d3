// The program's standard streams, made safe to use before anything else opens a descriptor.
#pragma once

namespace zandrel {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (0 for reading, 1 and 2 for
// writing), and leaves open ones as they are. A program started with one of them closed would
// otherwise have its next descriptor land there: a window-server connection on 2 then receives
// every message a library writes to standard error, and a pipe on 0 becomes each tool's standard
// input. Called first thing in main, before the platform opens anything.
void openMissingStandardStreams();

} // namespace zandrel
