/*
 * Converts the loaded definition tables into the plain records the account's progression reads.
 * Each getter asks the game data on every call and converts afresh, so the caller owns the result
 * and it does not follow later changes. A table that is not loaded gives an empty answer instead
 * of a conversion.
 */
#include "model/player/loaded_account_tables.h"

#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"

namespace Model {

AccountLevelTable ToAccountLevelTable(const ExpData& experience) {
  AccountLevelTable table;
  // One threshold per level row; the level after the last row has none.
  const int32_t rows = experience.GetMaxAccountLevel() - 1;
  // Levels count from 1 and the thresholds from index 0, so level 1 lands at index 0. With a
  // highest level of 4 the loop reads levels 1 to 3; with a highest level of 1 it reads none.
  for (int32_t level = 1; level <= rows; ++level)
    table.m_Thresholds.push_back(experience.GetAccountLevelExperience(level));
  return table;
}

std::vector<ProgressionRoadArena> ToRoadArenas(const ProgressionRewardsDataSDef& road) {
  std::vector<ProgressionRoadArena> arenas;
  arenas.reserve(road.m_Arenas.size());
  for (const Arena& arena : road.m_Arenas) {
    // The reference stays valid while the rewards are filled, because arenas grows only at the
    // next turn of the outer loop.
    ProgressionRoadArena& kept = arenas.emplace_back();
    kept.m_StartingELO = arena.m_StartingELO;
    for (const ProgressionReward& reward : arena.m_Rewards) {
      ProgressionRoadReward& entry = kept.m_Rewards.emplace_back();
      entry.m_ELO = reward.m_ELO;
      entry.m_ItemType = reward.m_ItemType;
      // An empty id text becomes no id, so readers of the road need to test only for absence.
      if (!reward.m_Id.empty()) entry.m_Id = reward.m_Id;
      entry.m_Amount = reward.m_Amount;
    }
  }
  return arenas;
}

std::optional<AccountLevelTable> LoadedAccountTables::GetAccountLevels() const {
  const ExpDataSDef* experience = GameUtils::GameData().GetExpData();
  if (experience == nullptr) return std::nullopt;
  return ToAccountLevelTable(experience->m_ExpData);
}

std::vector<ProgressionRoadArena> LoadedAccountTables::GetArenas() const {
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  if (road == nullptr) return {};
  return ToRoadArenas(*road);
}

int32_t LoadedAccountTables::GetQuillmarLeagueElo() const { return GameUtils::GetQuillmarLeagueElo(); }

}  // namespace Model
