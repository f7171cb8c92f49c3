#include "fight/results/match_result_name.h"

#include <cstddef>
#include <iterator>

namespace fight {

const char* MatchResultName(Raid::MatchResult result) {
  static const char* const kNames[] = {"VICTORY", "DEFEAT", "DRAW", "OUT_OF_ROUNDS"};
  const auto index = static_cast<std::size_t>(result);
  return index < std::size(kNames) ? kNames[index] : "DEFEAT";
}

}  // namespace fight
