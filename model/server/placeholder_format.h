// Composite formatting of outside URLs: "{0}", "{1}" ... replaced by the
// arguments in order. A placeholder without an argument stays as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Model {

std::string FormatPlaceholders(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace Model
