// The optional condition of a skill: the condition data, the phase in which
// it is checked, and what a fulfilled condition adds to the cast (a status
// effect, an improved combat attribute or an additional effect). How it is
// judged and what an improvement is worth: condition_evaluation.h.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/records/condition_data.h"
#include "sim/records/enums.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

class SkillCondition {
 public:
  // No condition data, no random pool, everything zero.
  SkillCondition() = default;
  SkillCondition(ConditionType condition, TypeOfSkill typeOfSkill, ConditionalFlag conditional, int32_t amount,
                 ConditionCharacter character, StatusEffectFilter statusEffectType, StatusEffectType statusEffect,
                 Element element, bool isFast, bool triggerAfterPhase)
      : m_ConditionData(ConditionData(condition, typeOfSkill, conditional, amount, character, statusEffectType,
                                      statusEffect, element, isFast, triggerAfterPhase)) {}
  // Deep; a source without random pool gives an empty one, never none.
  SkillCondition(const SkillCondition& other);
  SkillCondition& operator=(const SkillCondition& other);
  SkillCondition(SkillCondition&&) = default;
  SkillCondition& operator=(SkillCondition&&) = default;
  ~SkillCondition() = default;

  SkillCondition Clone() const { return *this; }

  friend bool operator==(const SkillCondition&, const SkillCondition&) = default;

  std::optional<ConditionData> m_ConditionData;
  SkillPhase m_ConditionPhase = SkillPhase::UNDEFINED;
  ConditionModifier m_Modifier = ConditionModifier::UNDEFINED;
  std::optional<StatusEffectData> m_ModifierStatusEffect;
  std::optional<SkillStatChanges> m_ModifierStatChanges;
  CombatAttribute m_ModifierCombatAttributes = CombatAttribute::DAMAGE;
  Decimal m_ModifierCombatExtraValue;
  AdditionalEffect m_ModifierAdditionalEffects = AdditionalEffect::HEAL;
  TargetType m_ModifierTarget = TargetType::UNDEFINED;
  SpecialEffectType m_SpecialEffect = SpecialEffectType::UNDEFINED;
  std::optional<std::vector<StatusEffectData>> m_PoolOfRandomStatus;
  int32_t m_NumberOfRandomStatusApplied = 0;
  StatusEffectFilter m_StatusEffectTypeSpecial = StatusEffectFilter::ANY;
  StatusEffectType m_StatusEffectSpecial = StatusEffectType::UNDEFINED;
  Decimal m_ModifierAdditionalCombatValue;
  int32_t m_ModifierHitsAmount = 0;
};

}  // namespace Raid
