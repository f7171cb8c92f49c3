/*
 * Resolves the player's league to one index and uses it for the lists of both sides. LeagueIndex
 * tells a missing league, which counts as index 0, from an unusable one, which ends the call
 * before anything is written. PutSide then treats each side alone, so one id can change while the
 * other keeps its value.
 */
#include "backend/weekly_raid_modifiers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/json/enum_names.h"
#include "sim/records/enums.h"

namespace local_backend {

namespace {

// The player's PvE league as a list index; none for a value no league holds.
std::optional<std::size_t> LeagueIndex(const nlohmann::json& player) {
  if (!player.is_object() || !player.contains("m_LeaguePVE")) return 0;
  const nlohmann::json& league = player.at("m_LeaguePVE");
  if (league.is_null()) return 0;
  if (league.is_number_integer()) {
    const auto value = league.get<std::int64_t>();
    // Refused before the cast, which would turn -1 into a huge unsigned index.
    if (value < 0) return std::nullopt;
    return static_cast<std::size_t>(value);
  }
  if (league.is_string()) {
    // The enum's numeric value is the index, so the lists have to follow the order of
    // Raid::League.
    const std::optional<Raid::League> named = Model::Json::EnumFromName<Raid::League>(league.get<std::string>());
    if (named) return static_cast<std::size_t>(*named);
  }
  return std::nullopt;
}

void PutSide(nlohmann::json& matchData, const char* field, const nlohmann::json& serverConfig, const char* list,
             std::size_t index) {
  if (!serverConfig.contains(list)) return;
  const nlohmann::json& powers = serverConfig.at(list);
  if (!powers.is_array() || index >= powers.size()) return;
  const nlohmann::json& power = powers.at(index);
  if (!power.is_string()) return;
  // An empty entry is stored as JSON null, not as an empty string.
  matchData[field] = power == "" ? nlohmann::json() : power;
}

}  // namespace

void PutWeeklyRaidModifiers(nlohmann::json& matchData, const nlohmann::json& serverConfig,
                            const nlohmann::json& player) {
  if (!matchData.is_object() || !serverConfig.is_object()) return;
  const std::optional<std::size_t> index = LeagueIndex(player);
  if (!index) return;
  PutSide(matchData, "m_PlayerModifierPowerId", serverConfig, "m_WeeklyRaidPlayerModifiers", *index);
  PutSide(matchData, "m_EnemyModifierPowerId", serverConfig, "m_WeeklyRaidEnemyModifiers", *index);
}

}  // namespace local_backend
