// A translated format text of a card filled with its arguments. A format
// that the translation has broken is logged once per use and shown as it
// is, never dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fight {

std::string FormatCardText(std::string_view textId, const std::string& format, const std::vector<std::string>& args);

}  // namespace fight
