/*
 * Implements copying for SkillCondition, where a copy differs from its source in one respect: a
 * missing random pool becomes an empty list. Copy assignment goes through the copy constructor, so
 * both forms of copying agree.
 */
#include "sim/records/skill_condition.h"

namespace Raid {

// Members are listed by hand, so a new one left out here would silently take its default in
// copies. A source without a pool compares unequal to its copy.
SkillCondition::SkillCondition(const SkillCondition& other)
    : m_ConditionData(other.m_ConditionData),
      m_ConditionPhase(other.m_ConditionPhase),
      m_Modifier(other.m_Modifier),
      m_ModifierStatusEffect(other.m_ModifierStatusEffect),
      m_ModifierStatChanges(other.m_ModifierStatChanges),
      m_ModifierCombatAttributes(other.m_ModifierCombatAttributes),
      m_ModifierCombatExtraValue(other.m_ModifierCombatExtraValue),
      m_ModifierAdditionalEffects(other.m_ModifierAdditionalEffects),
      m_ModifierTarget(other.m_ModifierTarget),
      m_SpecialEffect(other.m_SpecialEffect),
      m_PoolOfRandomStatus(other.m_PoolOfRandomStatus ? *other.m_PoolOfRandomStatus : std::vector<StatusEffectData>()),
      m_NumberOfRandomStatusApplied(other.m_NumberOfRandomStatusApplied),
      m_StatusEffectTypeSpecial(other.m_StatusEffectTypeSpecial),
      m_StatusEffectSpecial(other.m_StatusEffectSpecial),
      m_ModifierAdditionalCombatValue(other.m_ModifierAdditionalCombatValue),
      m_ModifierHitsAmount(other.m_ModifierHitsAmount) {}

SkillCondition& SkillCondition::operator=(const SkillCondition& other) {
  // The temporary selects the defaulted move assignment, so this does not recurse.
  if (this != &other) *this = SkillCondition(other);
  return *this;
}

}  // namespace Raid
