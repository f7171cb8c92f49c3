// Small look-ups shared by the combat code of characters and the skill
// resolver: the record of an attached status effect and what it says, a
// character of the stage by id, and the element table of the database.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/element_resistances.h"
#include "sim/records/enums.h"
#include "sim/records/status_effect_data.h"

namespace Raid {

class GameDatabase;
class SimBoard;
class SkillCastArgs;

namespace Combat {

// The record of an entry. Entries built from content always carry one; a
// hand-made entry without one reads as a record of kind UNDEFINED. Inline:
// every status query of a hit reads it.
const StatusEffectRecord& NoStatusEffectRecord();
inline const StatusEffectRecord& RecordOf(const StatusEffectData& statusEffect) {
  return statusEffect.m_StatusEffect ? *statusEffect.m_StatusEffect : NoStatusEffectRecord();
}
inline StatusEffectType KindOf(const StatusEffectData& statusEffect) { return RecordOf(statusEffect).m_Effect; }
inline bool IsVisible(const StatusEffectData& statusEffect) { return !RecordOf(statusEffect).m_IsInvisible; }
inline bool IsBuff(const StatusEffectData& statusEffect) { return RecordOf(statusEffect).m_IsBuff; }
inline bool HasPassiveBehaviour(const StatusEffectRecord& record) {
  return record.m_PassiveBehaviourId && !record.m_PassiveBehaviourId->empty();
}

// Whether the character has a passive, its own or one of its passive list,
// that fires on the trigger; a passive status effect counts without its
// skill being made. No means asking its passives about that trigger would
// answer no and change nothing, so a caller may skip the asking.
bool HasPassiveWithTrigger(const Character& character, const SimBoard* simBoard, PassiveTrigger trigger);

// Whether Character::ForEachPassiveSkill would visit anything: the side's
// power passives, the passive powers, the gained passives or a passive
// status effect that makes a skill. Asks nothing of the passives.
bool HasPassiveList(const Character& character, const SimBoard* simBoard);

// character.TriggerPassives(trigger, phase, statusEffect,
// args.ForPassiveTrigger(trigger)), whose arguments are built only for a
// character with a passive of that trigger: for any other, firing does
// nothing. Most characters have no passive for most triggers.
void TriggerPassivesWith(Character& character, PassiveTrigger trigger, SkillPhase phase,
                         const StatusEffectData* statusEffect, const SkillCastArgs& args);

// The first stage character with that id; null for a null id or none.
CharacterPtr FindById(const CharacterList& characters, const std::optional<std::string>& id);

// The element rows of the database, empty when the database has none.
const std::vector<ElementResistances>& ResistanceTable(const GameDatabase& database);

// INCREASE_STATUS, INCREASE_BUFFS and INCREASE_DEBUFFS raise other status
// effects and do not count as an amount cast.
bool IsIncreaseKind(StatusEffectType kind);

}  // namespace Combat
}  // namespace Raid
