// `SkillConditionData`: a condition a skill checks while it resolves, and
// what it does when the condition holds (apply a status effect, improve a
// value, or an additional effect). Status effects are named by their ids;
// the stat changes are the simulator's own record, read by its reader.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/status_effect_data_def.h"
#include "sim/records/enums.h"
#include "sim/records/skill_records_json.h"
#include "sim/records/skill_stat_changes.h"

class SkillConditionData {
 public:
  // NONE means the skill has no condition (and the simulator gets none).
  bool HasCondition() const { return m_Condition != Raid::ConditionType::NONE; }
  // What the simulator's condition carries of the special filter: the
  // filter only for INCREASE_STATUS_AMOUNT, else ANY; the specific effect
  // only when that filter is SPECIFIC, else UNDEFINED.
  Raid::StatusEffectFilter CarriedStatusEffectTypeSpecial() const;
  Raid::StatusEffectType CarriedStatusEffectSpecial() const;

  Raid::ConditionType m_Condition = Raid::ConditionType::NONE;
  Raid::SkillPhase m_ConditionPhase = Raid::SkillPhase::UNDEFINED;
  Raid::ConditionCharacterSelfTarget m_ConditionCharacterSelfTarget = Raid::ConditionCharacterSelfTarget::SELF;
  Raid::ConditionalFlag m_Conditional = Raid::ConditionalFlag::TRUE;
  int32_t m_ConditionAmount = 0;
  Raid::StatusEffectFilter m_ConditionalStatusEffectType = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_ConditionalStatusEffect = Raid::StatusEffectType::UNDEFINED;
  Raid::Element m_ConditionalElement = Raid::Element::FIRE;
  bool m_IsFast = false;
  bool m_TriggerAfterPhase = false;
  Raid::ConditionModifier m_Modifier = Raid::ConditionModifier::UNDEFINED;
  std::optional<StatusEffectDataDef> m_ModifierStatusEffect;
  Raid::CombatAttribute m_ModifierCombatAttributes = Raid::CombatAttribute::DAMAGE;
  float m_ModifierCombatExtraValue = 0.0f;
  Raid::AdditionalEffect m_ModifierAdditionalEffects = Raid::AdditionalEffect::HEAL;
  Raid::TargetType m_ModifierTarget = Raid::TargetType::UNDEFINED;
  Raid::SpecialEffectType m_SpecialEffect = Raid::SpecialEffectType::UNDEFINED;
  std::vector<RandomStatusEffectData> m_PoolOfRandomStatus;
  int32_t m_NumberOfRandomStatus = 0;
  Raid::StatusEffectFilter m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_StatusEffectSpecial = Raid::StatusEffectType::UNDEFINED;
  float m_ModifierAdditionalCombatValue = 0.0f;
  int32_t m_ModifierHitsAmount = 1;
  std::optional<Raid::SkillStatChanges> m_ModifierStatChanges;
};

CONTENT_JSON_DECLARE(SkillConditionData)
