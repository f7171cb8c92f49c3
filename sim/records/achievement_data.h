// The achievement flags of one player-against-player match, set by the
// simulator's services while the match resolves.
#pragma once

namespace Raid {

struct AchievementData {
  friend bool operator==(const AchievementData&, const AchievementData&) = default;

  bool m_Oneshot = false;
  bool m_SingleElementVictory = false;
  bool m_CritR1 = false;
  bool m_KillEnemyBeforeR6 = false;
  bool m_Domination = false;
  bool m_Turtle = false;
  bool m_KillR1 = false;
  bool m_ReflectKill = false;
  bool m_UnderdogWin = false;
  bool m_TripleKill = false;
  bool m_LessDamageWin = false;
  bool m_StunComboEnabler = false;
  bool m_VictoryMoribundHeroes = false;
  bool m_VictoryAllGirls = false;
  bool m_EndSameValues = false;
  bool m_BombOfHope = false;
};

}  // namespace Raid
