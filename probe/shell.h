// Runs one inspection tool as a child process and returns what it printed on standard output, as
// UTF-8 text.
#pragma once

#include <string>
#include <vector>

// Starts the file at `path` (used as given: no search, no shell) with `arguments` after the program
// name, the program's environment with LC_ALL=C, standard input shared and standard error
// discarded; reads its standard output to the end, then waits for it to exit.
//
// Returns the output decoded as UTF-8, each ill-formed sequence replaced by U+FFFD, untrimmed,
// whatever the exit status. A tool that cannot be started gives empty text. Never throws.
std::string shell(const std::string& path, const std::vector<std::string>& arguments);
