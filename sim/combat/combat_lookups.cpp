#include "sim/combat/combat_lookups.h"

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"

namespace Raid::Combat {

const StatusEffectRecord& NoStatusEffectRecord() {
  static const StatusEffectRecord kNone = [] {
    StatusEffectRecord record;
    record.m_HasAmount = false;
    return record;
  }();
  return kNone;
}

bool HasPassiveWithTrigger(const Character& character, const SimBoard* simBoard, PassiveTrigger trigger) {
  const auto fires = [trigger](const SkillPtr& passive) {
    return passive != nullptr && passive->m_IsPassive && passive->m_PassiveData &&
           passive->m_PassiveData->m_Trigger == trigger;
  };
  const auto anyFires = [&fires](const SkillList& passives) {
    return std::any_of(passives.begin(), passives.end(), fires);
  };
  // The sources of Character::ForEachPassiveSkill, read in place: this is
  // asked far more often than a passive fires.
  if (fires(character.m_PassiveSkill)) return true;
  if (simBoard != nullptr && anyFires(simBoard->GetPowerPassives(character.m_IsPlayer))) return true;
  if (anyFires(character.m_PassivePowers) || anyFires(character.m_PassivesGained)) return true;
  // A passive status effect's skill is made when it is asked for; one that
  // could act counts as firing, and the caller then asks it.
  const bool madeFromStatus = simBoard != nullptr && simBoard->m_Database != nullptr;
  return madeFromStatus && std::any_of(character.m_AttachedStatusEffects.begin(),
                                       character.m_AttachedStatusEffects.end(), [](const StatusEffectData& entry) {
                                         const StatusEffectRecord& record = RecordOf(entry);
                                         return record.m_Effect == StatusEffectType::PASSIVE &&
                                                HasPassiveBehaviour(record);
                                       });
}

void TriggerPassivesWith(Character& character, PassiveTrigger trigger, SkillPhase phase,
                         const StatusEffectData* statusEffect, const SkillCastArgs& args) {
  if (!HasPassiveWithTrigger(character, args.m_SimBoard, trigger)) return;
  character.TriggerPassives(trigger, phase, statusEffect, args.ForPassiveTrigger(trigger));
}

CharacterPtr FindById(const CharacterList& characters, const std::optional<std::string>& id) {
  if (!id) return nullptr;
  for (const CharacterPtr& character : characters) {
    if (character && character->m_Id == *id) return character;
  }
  return nullptr;
}

const std::vector<ElementResistances>& ResistanceTable(const GameDatabase& database) {
  static const std::vector<ElementResistances> kNone;
  return database.ElementResistances() ? *database.ElementResistances() : kNone;
}

bool IsIncreaseKind(StatusEffectType kind) {
  return kind == StatusEffectType::INCREASE_STATUS || kind == StatusEffectType::INCREASE_BUFFS ||
         kind == StatusEffectType::INCREASE_DEBUFFS;
}

}  // namespace Raid::Combat
