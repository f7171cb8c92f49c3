// `SpecialEffectData`: one special effect with its parameters, as passives
// and mastery effects hold it; the fields mean what a skill's like-named
// first-special fields mean.
#pragma once

#include <cstdint>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/status_effect_data_def.h"
#include "sim/records/enums.h"

class SpecialEffectData {
 public:
  friend bool operator==(const SpecialEffectData&, const SpecialEffectData&) = default;

  Raid::SpecialEffectType m_SpecialEffect = Raid::SpecialEffectType::UNDEFINED;
  Raid::TargetType m_TargetSpecial = Raid::TargetType::UNDEFINED;
  bool m_SpecialResolveAfterExpirations = false;
  std::vector<RandomStatusEffectData> m_PoolOfRandomStatus;
  int32_t m_NumberOfRandomStatusApplied = 0;
  int32_t m_RandomStatusAmountMultiplier = 0;
  bool m_DispelAll = false;
  int32_t m_DispelAmount = 0;
  int32_t m_ManaAmount = 0;
  int32_t m_CardsAmount = 0;
  Raid::StatusEffectFilter m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_StatusEffectSpecial = Raid::StatusEffectType::UNDEFINED;
  int32_t m_StatusEffectAmountSpecial = 0;
};

CONTENT_JSON_DECLARE(SpecialEffectData)
