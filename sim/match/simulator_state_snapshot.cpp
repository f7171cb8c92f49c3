#include "sim/match/simulator_state_snapshot.h"

#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace Raid {

SimulatorStateSnapshot SimulatorStateSnapshot::Clone() const {
  // Every value member is copied as it is; the objects that the simulator
  // goes on changing are then replaced by copies of their own.
  SimulatorStateSnapshot copy(*this);
  copy.m_ActiveCharacter = m_ActiveCharacter ? m_ActiveCharacter->Clone() : nullptr;
  copy.m_SelectedTarget = m_SelectedTarget ? m_SelectedTarget->Clone() : nullptr;
  copy.m_SkillToPlay = m_SkillToPlay ? m_SkillToPlay->ClonePtr() : nullptr;
  copy.m_StageCharacters.clear();
  copy.m_StageCharacters.reserve(m_StageCharacters.size());
  for (const CharacterPtr& character : m_StageCharacters) {
    copy.m_StageCharacters.push_back(character ? character->Clone() : nullptr);
  }
  return copy;
}

}  // namespace Raid
