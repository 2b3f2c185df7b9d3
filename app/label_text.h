// The part of a value that a label of the window is given, in plain C++ so it needs no AppKit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zandrel {

// Far more characters than any label of the window can show on its one line (the serial label
// about 27, an info line about 65): what the label draws is the same, but a label handed a value
// of megabytes would take minutes to lay it out.
inline constexpr std::size_t labelCharacterLimit = 256;

// The first labelCharacterLimit characters (code points) of well-formed UTF-8 `value`, or all of
// it when it is no longer.
std::string labelText(std::string_view value);

} // namespace zandrel
