// The passive part of a skill: when it fires, under which condition, and what
// it does. Copies are deep except the special effect, which nobody changes
// and every copy shares.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "sim/records/condition_data.h"
#include "sim/records/enums.h"
#include "sim/records/skill_effects.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

class PassiveData {
 public:
  PassiveData() = default;
  // The condition from nine values, never triggering after a phase.
  PassiveData(ConditionType condition, TypeOfSkill typeOfSkill, ConditionalFlag conditional, int32_t amount,
              ConditionCharacter character, StatusEffectFilter statusEffectType, StatusEffectType statusEffect,
              Element element, bool isFast)
      : m_ConditionData(ConditionData(condition, typeOfSkill, conditional, amount, character, statusEffectType,
                                      statusEffect, element, isFast, false)) {}
  // The factories' form; note the condition values come in a different order
  // here than in the condition data.
  PassiveData(PassiveTrigger trigger, ConditionType condition, ConditionalFlag conditional, int32_t amount,
              ConditionCharacter character, TypeOfSkill typeOfSkill, StatusEffectFilter statusEffectType,
              StatusEffectType statusEffect, Element element, bool isFast, PassiveEffect effect,
              std::optional<StatusEffectData> appliedStatusEffect, std::optional<SkillStatChanges> statChanges,
              std::shared_ptr<const SpecialEffect> specialEffect, Decimal valueChange)
      : m_Trigger(trigger),
        m_ConditionData(ConditionData(condition, typeOfSkill, conditional, amount, character, statusEffectType,
                                      statusEffect, element, isFast, false)),
        m_Effect(effect),
        m_StatusEffect(std::move(appliedStatusEffect)),
        m_StatChanges(std::move(statChanges)),
        m_SpecialEffect(std::move(specialEffect)),
        m_ValueChange(valueChange) {}

  friend bool operator==(const PassiveData&, const PassiveData&) = default;

  PassiveTrigger m_Trigger = PassiveTrigger::NONE;
  std::optional<ConditionData> m_ConditionData;
  PassiveEffect m_Effect = PassiveEffect::IMPROVE_SKILL_VALUE;
  std::optional<StatusEffectData> m_StatusEffect;
  std::optional<SkillStatChanges> m_StatChanges;
  std::shared_ptr<const SpecialEffect> m_SpecialEffect;
  Decimal m_ValueChange;
};

}  // namespace Raid
