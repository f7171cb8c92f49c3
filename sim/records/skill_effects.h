// Two small records of skill effects: a special effect with its parameters
// (passives and masteries carry them apart from a skill) and one effect
// block (a mastery's added damage, heal or shield).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/status_effect_data.h"

namespace Raid {

class SpecialEffect {
 public:
  friend bool operator==(const SpecialEffect&, const SpecialEffect&) = default;

  bool m_SpecialResolveAfterExpirations = false;
  SpecialEffectType m_SpecialEffect = SpecialEffectType::UNDEFINED;
  TargetType m_TargetSpecial = TargetType::UNDEFINED;
  std::optional<std::vector<StatusEffectData>> m_PoolOfRandomStatus;
  int32_t m_NumberOfRandomStatusApplied = 0;
  float m_RandomStatusAmountMultiplier = 0;
  StatusEffectFilter m_StatusEffectTypeSpecial = StatusEffectFilter::ANY;
  StatusEffectType m_StatusEffectSpecial = StatusEffectType::UNDEFINED;
  int32_t m_AmountSpecial = 0;
};

class CombatBlock {
 public:
  friend bool operator==(const CombatBlock&, const CombatBlock&) = default;

  SkillPhase m_Phase = SkillPhase::UNDEFINED;
  float m_Value = 0;
  int32_t m_HitsAmount = 1;
  TargetType m_Target = TargetType::UNDEFINED;
  MultiplierType m_Multiplier = MultiplierType::NONE;
  float m_MultiplierValue = 0;
  bool m_TrueDamage = false;
};

}  // namespace Raid
