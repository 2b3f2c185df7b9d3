/*
 * Joins labels and values with newlines between lines and none after the last.
 */
#include "app/info_text.h"

namespace zandrel {

std::string infoText(const std::string& uuid, const std::string& model, const std::string& os) {
    return "Hardware UUID : " + uuid + "\nModel         : " + model + "\nOS            : " + os;
}

} // namespace zandrel
