// The week's raid modifiers as the game backend puts them into the weekly
// raid's match: the server configuration lists one power of each side per
// PvE league, and the match of a player carries the powers of that
// player's league.
#pragma once

#include <nlohmann/json.hpp>

namespace local_backend {

// Sets "m_PlayerModifierPowerId" and "m_EnemyModifierPowerId" of
// `matchData` from "m_WeeklyRaidPlayerModifiers" and
// "m_WeeklyRaidEnemyModifiers" of `serverConfig`, each at the index of the
// "m_LeaguePVE" of `player` (a number or a league's name; BRONZE when the
// document has none). A list without a text entry there leaves that side's
// id as the match had it; an empty entry clears it (no modifier this week).
void PutWeeklyRaidModifiers(nlohmann::json& matchData, const nlohmann::json& serverConfig,
                            const nlohmann::json& player);

}  // namespace local_backend
