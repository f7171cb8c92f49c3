// `CombatBlockData`: one extra combat block (a shield, damage or heal) that
// a mastery effect adds to a skill, one per quality; the conversion copies
// it field by field into the simulator's combat block.
#pragma once

#include <cstdint>

#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class CombatBlockData {
 public:
  friend bool operator==(const CombatBlockData&, const CombatBlockData&) = default;

  // The resolution phase the block acts in.
  Raid::SkillPhase m_Phase = Raid::SkillPhase::UNDEFINED;
  float m_Value = 0.0f;
  // 1 to 10.
  int32_t m_HitsAmount = 1;
  Raid::TargetType m_Target = Raid::TargetType::UNDEFINED;
  Raid::MultiplierType m_Multiplier = Raid::MultiplierType::NONE;
  float m_MultiplierValue = 0.0f;
  bool m_TrueDamage = false;
};

CONTENT_JSON_DECLARE(CombatBlockData)
