// Raid::SimulatorStateSnapshot: the whole match at one moment as the client
// sees it: the state, both sides' mana, lives and kills, copies of the
// stage's characters, the skill being played and its verdicts, the ids of
// the characters each of its blocks reached, the powers on offer, the loot
// dropped, and the combat and moveset events since the previous snapshot.
// What reaches the client is always a Clone, so the simulator can go on
// changing its own objects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/match/character_action.h"
#include "sim/match/combat_state_snapshot.h"
#include "sim/match/moveset_snapshot.h"
#include "sim/records/enums.h"
#include "sim/records/loot_chest_drop.h"
#include "sim/records/power.h"

namespace Raid {

class SimulatorStateSnapshot {
 public:
  using IdList = std::optional<std::vector<std::string>>;

  // A deep copy: characters, the skill and the powers are copies, the event
  // lists new lists of copies. Only the queued actions are shared with the
  // source.
  SimulatorStateSnapshot Clone() const;

  const CharacterPtr& GetActiveCharacter() const { return m_ActiveCharacter; }
  void SetActiveCharacter(CharacterPtr character) { m_ActiveCharacter = std::move(character); }

  SimulatorState m_State = SimulatorState::START_RAID;
  int32_t m_ManaPlayer1 = 0;
  int32_t m_ManaPlayer2 = 0;
  int32_t m_LivesPlayer1 = 0;
  int32_t m_LivesPlayer2 = 0;
  int32_t m_KillCountPlayer1 = 0;
  int32_t m_KillCountPlayer2 = 0;
  CharacterPtr m_SelectedTarget;
  CharacterPtr m_ActiveCharacter;
  CharacterList m_StageCharacters;
  std::optional<std::vector<Power>> m_RandomPowerSelection;
  SkillPtr m_SkillToPlay;
  SkillToPlayValidation m_SkillToPlayValidation = SkillToPlayValidation::UNDEFINED;
  RetargetValidation m_RetargetValidation = RetargetValidation::UNCHANGED;
  bool m_SkillIsFrozen = false;
  IdList m_TargetsShield1;
  IdList m_TargetsShield2;
  IdList m_TargetsDamage1;
  IdList m_TargetsDamage2;
  IdList m_TargetsSpecial;
  IdList m_TargetsSpecial2;
  IdList m_TargetsHeal1;
  IdList m_TargetsHeal2;
  IdList m_TargetsStatChanges;
  IdList m_TargetsStatusFast;
  IdList m_TargetsStatusSlow;
  bool m_TurnIsSkipped = false;
  int32_t m_CurrentStage = 0;
  int32_t m_CurrentRound = 0;
  int32_t m_Score = 0;
  std::optional<std::vector<LootChestDrop>> m_LootChests;
  // Shared with the simulator's queue, never copied.
  std::shared_ptr<const std::vector<CharacterAction>> m_OrderedCharacterActions;
  std::optional<std::vector<CombatStateSnapshot>> m_CombatStateSnapshots;
  std::optional<std::vector<MovesetSnapshot>> m_MovesetSnapshots;
  int32_t m_ManaPaid = 0;
  int32_t m_Gold = 0;
};

}  // namespace Raid
