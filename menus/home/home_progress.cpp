/*
 * Fills and clears the trophy snapshot, which hangs off the engine as a facility, so callers with
 * the same engine share one record.
 */
#include "menus/home/home_progress.h"

#include "content/game_utils/league_utils.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"

namespace menus {

HomeProgress& HomeProgress::Of(engine::Engine& engine) { return engine.Facility<HomeProgress>(); }

void HomeProgress::SetPlayerELO(bool take) {
  if (!take) {
    m_PlayerRaidScore = m_PlayerSeasonalMaxELO = m_TournamentELO = m_PlayerELO = m_PlayerMaxELO = -1;
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without a player the earlier snapshot stays as it was; it isn't reset to -1.
  if (player == nullptr) return;
  m_PlayerELO = player->m_ELO;
  m_PlayerMaxELO = player->m_MaxELO;
  m_PlayerSeasonalMaxELO = player->m_StatsSeason.m_PVPMaxTrophies;
  const Model::TournamentPlayer* tournament = GameUtils::GetTournamentPlayer();
  // Written even without a tournament player, so no value from an earlier snapshot lingers.
  m_TournamentELO = tournament != nullptr ? tournament->m_ELO : -1;
  m_PlayerRaidScore = player->m_RaidProgress.m_Score;
  m_IndexOfLastArena = GameUtils::GetArenaIndex(player->m_StatsSeason.m_PVPMaxTrophies);
}

}  // namespace menus
