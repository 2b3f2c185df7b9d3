// The three info lines under the serial number, in plain C++ so it needs no AppKit.
#pragma once

#include <string>

namespace zandrel {

// "Hardware UUID : ", "Model         : " and "OS            : ", each followed by its value, on
// three lines; in a monospaced font the colons stand in one column. The values go in unchanged.
std::string infoText(const std::string& uuid, const std::string& model, const std::string& os);

} // namespace zandrel
