#include "sim/combat/combat_lookups.h"

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/records/id_text.h"

namespace Raid::Combat {

const StatusEffectRecord& NoStatusEffectRecord() {
  static const StatusEffectRecord kNone = [] {
    StatusEffectRecord record;
    record.m_HasAmount = false;
    return record;
  }();
  return kNone;
}

namespace {

bool Fires(const SkillPtr& passive, PassiveTrigger trigger) {
  return passive != nullptr && passive->m_IsPassive && passive->m_PassiveData &&
         passive->m_PassiveData->m_Trigger == trigger;
}

// Plain loops: most lists asked are empty, and a loop that the compiler
// unrolls spends more setting up than an empty list takes to walk.
bool AnyFires(const SkillList& passives, PassiveTrigger trigger) {
  for (const SkillPtr& passive : passives) {
    if (Fires(passive, trigger)) return true;
  }
  return false;
}

// A passive status effect that makes a skill: VisitPassiveSkills makes one
// only on a board with a database.
bool HasPassiveStatus(const Character& character, const SimBoard* simBoard) {
  if (simBoard == nullptr || simBoard->m_Database == nullptr) return false;
  for (const StatusEffectData& entry : character.m_AttachedStatusEffects) {
    // An entry without a record reads as the kind UNDEFINED, never PASSIVE;
    // skipping it here keeps the walk free of calls.
    if (!entry.m_StatusEffect) continue;
    const StatusEffectRecord& record = *entry.m_StatusEffect;
    if (record.m_Effect == StatusEffectType::PASSIVE && HasPassiveBehaviour(record)) return true;
  }
  return false;
}

}  // namespace

bool HasPassiveList(const Character& character, const SimBoard* simBoard) {
  if (simBoard != nullptr && !simBoard->GetPowerPassives(character.m_IsPlayer).empty()) return true;
  if (!character.m_PassivePowers.empty() || !character.m_PassivesGained.empty()) return true;
  return HasPassiveStatus(character, simBoard);
}

bool HasPassiveWithTrigger(const Character& character, const SimBoard* simBoard, PassiveTrigger trigger) {
  // The sources of Character::ForEachPassiveSkill, read in place: this is
  // asked far more often than a passive fires.
  if (Fires(character.m_PassiveSkill, trigger)) return true;
  if (simBoard != nullptr && AnyFires(simBoard->GetPowerPassives(character.m_IsPlayer), trigger)) return true;
  if (AnyFires(character.m_PassivePowers, trigger) || AnyFires(character.m_PassivesGained, trigger)) return true;
  // A passive status effect's skill is made when it is asked for; one that
  // could act counts as firing, and the caller then asks it.
  return HasPassiveStatus(character, simBoard);
}

void TriggerPassivesWith(Character& character, PassiveTrigger trigger, SkillPhase phase,
                         const StatusEffectData* statusEffect, const SkillCastArgs& args) {
  if (!HasPassiveWithTrigger(character, args.m_SimBoard, trigger)) return;
  character.TriggerPassives(trigger, phase, statusEffect, args.ForPassiveTrigger(trigger));
}

CharacterPtr FindById(const CharacterList& characters, const std::optional<std::string>& id) {
  if (!id) return nullptr;
  for (const CharacterPtr& character : characters) {
    if (character && SameIdText(character->m_Id, *id)) return character;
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
