// How a skill, passive, condition, power, mastery, hero variant or enemy
// applies one status effect (`StatusEffectDataDef`), and one entry of a
// random status pool (`RandomStatusEffectData`). The status effect is named
// by its definition's id; an empty id applies nothing.
#pragma once

#include <cstdint>
#include <string>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class StatusEffectDataDef {
 public:
  StatusEffectDataDef() = default;

  friend bool operator==(const StatusEffectDataDef&, const StatusEffectDataDef&) = default;

  std::string m_StatusEffectDef;
  // Always applied: the chance becomes 100 whatever m_ChancePerHit says.
  bool m_IsGuaranteed = false;
  // Percent per hit, 0 to 100.
  float m_ChancePerHit = 0.0f;
  Raid::TargetType m_Target = Raid::TargetType::UNDEFINED;
  int32_t m_HitsAmount = 1;
  bool m_IsFast = false;
  bool m_ResolveAfterExpirations = false;
  // Used only when the status effect has an amount.
  float m_Amount = 0.0f;
  Raid::MultiplierType m_Multiplier = Raid::MultiplierType::NONE;
  float m_MultiplierValue = 0.0f;
};

class RandomStatusEffectData {
 public:
  friend bool operator==(const RandomStatusEffectData&, const RandomStatusEffectData&) = default;

  std::string m_StatusEffectDef;
  bool m_IsGuaranteed = false;
  float m_BaseAmount = 0.0f;
};

CONTENT_JSON_DECLARE(StatusEffectDataDef)
CONTENT_JSON_DECLARE(RandomStatusEffectData)
