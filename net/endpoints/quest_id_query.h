// The quest-id list of a claim-all request: the ids joined so that each is
// one "questIds" parameter of a path that already ends in "questIds=".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace net {

// `prefix` followed by the percent-encoded ids joined with "&questIds=";
// an empty list adds nothing.
std::string AppendQuestIds(std::string_view prefix, const std::vector<std::string>& questIds);

}  // namespace net
