/*
 * Empties a leaderboard's container and fills it with one row for each entry present. Filling only
 * appends, so a caller that replaces a board has to clear the container first. Places, the
 * ten-place limit and the striping all follow an entry's position in the list, not the number of
 * rows made.
 */
#include "menus/rankings/leaderboard_rows.h"

#include <string>

#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/rankings/ranking_slot.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {

namespace {

constexpr std::int32_t kBattleToMasterPlaces = 10;

}  // namespace

void ClearRows(engine::Object* container) {
  if (container == nullptr) return;
  // The children are collected before any is destroyed, so the loop does not depend on how
  // destruction changes the container's child list.
  std::vector<engine::Object*> rows;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) rows.push_back(&container->Child(i));
  for (engine::Object* row : rows) {
    row->SetActive(false);
    container->GetEngine().Destroy(*row);
  }
}

void AddLeaderboardRows(engine::Object* container, const engine::Object* prefab, const LeaderboardEntries& entries,
                        LeaderboardKind kind) {
  if (container == nullptr || prefab == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::string ownId = player != nullptr ? player->m_Id.value_or("") : "";
  const bool battleToMaster = kind == LeaderboardKind::BATTLE_TO_MASTER;
  std::int32_t position = 1;
  for (const std::optional<Model::RankingPlayerResponse>& entry : entries) {
    // The limit counts places: with a null third entry, the battle-to-master board shows places 1,
    // 2 and 4 to 10, nine rows in all.
    if (battleToMaster && position > kBattleToMasterPlaces) break;
    if (entry) {
      engine::Object& made = engine::Instantiate(*prefab, container);
      made.SetActive(true);
      if (auto* row = made.Get<RankingSlot>()) {
        const std::string id = entry->m_Id.value_or("");
        // Both ids fall back to an empty string, so without the has_value test an entry lacking an
        // id would match a player lacking one.
        const bool own = player != nullptr && entry->m_Id.has_value() && id == ownId;
        const std::string name = GameUtils::GetPlayerDisplayName(id, entry->m_Username.value_or(""), false);
        const bool alternate = battleToMaster ? position % 2 == 1 : position % 2 == 0;
        if (kind == LeaderboardKind::PVP) {
          row->SetupPVPSlot(own, position, name, entry->m_ELO, alternate);
        } else if (battleToMaster) {
          row->SetupBattleToMasterSlot(own, position, name, entry->m_ELO, alternate);
        } else {
          row->SetupTournamentSlot(own, position, name, entry->m_ELO, alternate);
        }
      }
    }
    // Outside the null check, so that a missing entry still uses up its place.
    ++position;
  }
}

}  // namespace menus
