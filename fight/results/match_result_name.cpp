/*
 * Turns a match result into its enum name, with DEFEAT as fallback.
 */
#include "fight/results/match_result_name.h"

#include "model/json/enum_names.h"

namespace fight {

std::string MatchResultName(Raid::MatchResult result) {
  return std::string(Model::Json::EnumName(result).value_or("DEFEAT"));
}

}  // namespace fight
