// Filling a translated wording's numbered places ("{0}", "{1}" …) with
// texts, as the wordings of the localisation tables are written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace GameUtils {

// `format` with each "{i}" replaced by `arguments[i]`. A place without an
// argument, and any other brace, is kept as written; an argument's own
// braces are never read as places.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace GameUtils
