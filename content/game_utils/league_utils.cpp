#include "content/game_utils/league_utils.h"

#include <cstddef>

#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"

namespace GameUtils {

namespace {

int32_t LeagueStartingElo(Raid::League league) {
  const RankingDataSDef* ranking = GameData().GetRankingData();
  return ranking != nullptr ? ranking->GetLeagueStartingElo(league) : -1;
}

}  // namespace

int32_t GetArenaIndex(int32_t elo) {
  const ProgressionRewardsDataSDef* road = GameData().GetProgressionRewardsData();
  if (elo < 100 || road == nullptr || road->m_Arenas.empty()) return 0;
  const std::vector<Arena>& arenas = road->m_Arenas;
  for (std::size_t i = 1; i < arenas.size(); ++i) {
    if (arenas[i].m_StartingELO > elo) return static_cast<int32_t>(i - 1);
  }
  return static_cast<int32_t>(arenas.size() - 1);
}

int32_t GetQuillmarLeagueElo() { return LeagueStartingElo(Raid::League::QUILLMAR); }
int32_t GetGoldLeagueElo() { return LeagueStartingElo(Raid::League::GOLD); }

void GetLeagueAndDivision(int32_t elo, Raid::League& league, Raid::Division& division) {
  if (const RankingDataSDef* ranking = GameData().GetRankingData()) {
    ranking->GetLeagueAndDivision(elo, league, division);
    return;
  }
  league = Raid::League::QUILLMAR;
  division = Raid::Division::NONE;
}

}  // namespace GameUtils
