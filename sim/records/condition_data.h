// The condition of a skill or a passive: what must hold, about whom, and the
// latch that makes a fulfilled condition's effect fire once per cast. How a
// condition is judged in a fight is in condition_evaluation.h.
#pragma once

#include <cstdint>

#include "sim/records/enums.h"

namespace Raid {

class ConditionData {
 public:
  // Every field zero: NONE, ANY, TRUE, 0, SELF, ANY, UNDEFINED, FIRE, false.
  ConditionData() = default;
  // The kinds that look at the caster's side or the match examine the
  // caster whatever `character` says.
  ConditionData(ConditionType condition, TypeOfSkill typeOfSkill, ConditionalFlag conditional, int32_t amount,
                ConditionCharacter character, StatusEffectFilter statusEffectType, StatusEffectType statusEffect,
                Element element, bool isFast, bool triggerAfterPhase);

  // COMBO, TRIFORCE, MANA_MELT, FULL_MANA_MELT, PREVIOUS_SKILL_COST,
  // FULL_PREVIOUS_SKILL_COST, CLOSER and ROUND_REACHED.
  static bool AlwaysExaminesCaster(ConditionType condition);

  friend bool operator==(const ConditionData&, const ConditionData&) = default;

  ConditionType m_Condition = ConditionType::NONE;
  // Read by the passive trigger test only.
  TypeOfSkill m_TypeOfSkill = TypeOfSkill::ANY;
  ConditionalFlag m_Conditional = ConditionalFlag::TRUE;
  int32_t m_ConditionAmount = 0;
  ConditionCharacter m_ConditionCharacter = ConditionCharacter::SELF;
  StatusEffectFilter m_ConditionalStatusEffectType = StatusEffectFilter::ANY;
  StatusEffectType m_ConditionalStatusEffect = StatusEffectType::UNDEFINED;
  Element m_ConditionalElement = Element::FIRE;
  bool m_IsFast = false;
  bool m_TriggerAfterPhase = false;
  bool m_ConditionHasTriggered = false;
};

}  // namespace Raid
