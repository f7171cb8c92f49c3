// The two match queries that combat resolution calls: whether both sides
// are known to this simulator, and the bookkeeping of a death.

#include "sim/match_data.h"
#include "sim/sim_board.h"
#include "sim/sim_config.h"
#include "sim/simulator.h"

namespace Raid {

bool Simulator::BothSidesAreLocal() const {
  const bool againstPlayer = m_MatchData && m_MatchData->m_AgainstPlayer;
  return !againstPlayer || m_PlayReplay || m_PartialRun || m_MatchIsAutoplay;
}

void Simulator::RecordDeath(bool deadIsPlayer) {
  if (!m_SimBoard) return;
  SimBoard& board = *m_SimBoard;
  const bool deadIsPlayer1 = deadIsPlayer == board.m_Player1;
  const bool pvp = m_MatchData && m_MatchData->m_SimConfig && m_MatchData->m_SimConfig->IsPvP();
  if (pvp) {
    int32_t& kills = deadIsPlayer1 ? board.m_KillCountPlayer2 : board.m_KillCountPlayer1;
    ++kills;
  } else {
    int32_t& lives = deadIsPlayer1 ? board.m_LivesPlayer1 : board.m_LivesPlayer2;
    --lives;
  }
}

}  // namespace Raid
