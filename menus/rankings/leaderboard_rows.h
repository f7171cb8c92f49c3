// The rows of an ELO leaderboard under their container, made from the row
// template: the entries in the order the backend sent, numbered from 1, a
// null entry taking its number without a row and the signed-in player's row
// marked. The PvP and tournament boards show every entry and stripe the
// even places; the battle-to-master board shows the first ten places and
// stripes the odd ones.
#pragma once

#include <optional>
#include <vector>

#include "model/season/season_models.h"

namespace engine {
class Object;
}

namespace menus {

enum class LeaderboardKind { PVP, TOURNAMENT, BATTLE_TO_MASTER };

using LeaderboardEntries = std::vector<std::optional<Model::RankingPlayerResponse>>;

// Destroys every child of the container (hidden at once, gone at the
// frame's end).
void ClearRows(engine::Object* container);
void AddLeaderboardRows(engine::Object* container, const engine::Object* prefab, const LeaderboardEntries& entries,
                        LeaderboardKind kind);

}  // namespace menus
