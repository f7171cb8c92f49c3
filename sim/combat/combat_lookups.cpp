#include "sim/combat/combat_lookups.h"

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/database/game_database.h"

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
  const auto fires = [trigger](const Skill* passive) {
    return passive != nullptr && passive->m_IsPassive && passive->m_PassiveData &&
           passive->m_PassiveData->m_Trigger == trigger;
  };
  if (fires(character.m_PassiveSkill.get())) return true;
  return character.AnyPassiveSkill(simBoard, [&](const SkillPtr& passive) { return fires(passive.get()); });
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
