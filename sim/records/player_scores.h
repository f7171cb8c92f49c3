// The end-of-match scores of one player of a match, shown by the results
// screen. Each board holds one per player (player 1 and player 2 of the
// match, whatever the board's point of view).
#pragma once

#include <cstdint>
#include <string>

namespace Raid {

struct PlayerScores {
  // The eleven counters 0 and the skill id empty (not null).
  void Reset() { *this = PlayerScores(); }

  friend bool operator==(const PlayerScores&, const PlayerScores&) = default;

  int32_t m_TotalDamage = 0;
  int32_t m_ShieldGiven = 0;
  int32_t m_TotalHealing = 0;
  int32_t m_HighestSkillDamage = 0;
  int32_t m_DamageDealt = 0;
  int32_t m_HealingDone = 0;
  int32_t m_BuffsReceived = 0;
  int32_t m_DebuffsReceived = 0;
  int32_t m_MaxHealthGiven = 0;
  int32_t m_CritsDealt = 0;
  int32_t m_VulnerableHits = 0;
  std::string m_HighestDamageSkillId;
};

}  // namespace Raid
