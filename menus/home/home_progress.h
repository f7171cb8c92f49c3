// The home screen's class-wide state, one per engine: it outlives the menus
// scene (the fight writes the snapshot at its start, the end-of-match
// screens the pending reward flights) but not the engine. The snapshot is
// the player's trophy values before the last fight; -1 means not taken.
#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace menus {

struct HomeProgress {
  explicit HomeProgress(engine::Engine& /*engine*/) {}

  std::int32_t m_IndexOfLastArena = -1;
  std::int32_t m_PlayerELO = -1;
  std::int32_t m_PlayerMaxELO = -1;
  std::int32_t m_PlayerSeasonalMaxELO = -1;
  std::int32_t m_TournamentELO = -1;
  std::int32_t m_PlayerRaidScore = -1;
  // The skull bar's remembered count (before the last fight).
  std::int32_t m_PlayerSkulls = -1;

  bool m_PlayRunestonesAnim = false;
  bool m_PlayCrystalsAnim = false;
  bool m_PlayExperienceAnim = false;
  bool m_PlayHeroFragmentsAnim = false;
  bool m_PlayBattlePassExperienceAnim = false;
  std::int32_t m_DeltaRunestonesBalance = 0;
  std::int32_t m_DeltaCrystalsBalance = 0;
  std::int32_t m_DeltaExperienceBalance = 0;
  std::int32_t m_DeltaHeroFragmentsBalance = 0;
  std::int32_t m_DeltaBattlePassBalance = 0;

  bool HasPlayerELO() const { return m_PlayerELO != -1 && m_PlayerMaxELO != -1; }
  // Takes the snapshot from the current player, or forgets it (the arena
  // index stays).
  void SetPlayerELO(bool take);

  static HomeProgress& Of(engine::Engine& engine);
};

}  // namespace menus
