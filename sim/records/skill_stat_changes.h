// One block of stat changes of a skill, passive or condition: the stats
// (positive buffs, negative debuffs), when they end, whom they reach and how
// they scale.
#pragma once

#include <optional>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

class SkillStatChanges {
 public:
  // No stats, NEVER, UNDEFINED, NONE, 0.
  SkillStatChanges() = default;
  SkillStatChanges(CharacterStats stats, Expiration expiration, TargetType target, MultiplierType multiplier,
                   Decimal multiplierValue)
      : m_BuffsAndDebuffs(stats),
        m_Expiration(expiration),
        m_Target(target),
        m_Multiplier(multiplier),
        m_MultiplierValue(multiplierValue) {}

  friend bool operator==(const SkillStatChanges&, const SkillStatChanges&) = default;

  std::optional<CharacterStats> m_BuffsAndDebuffs;
  Expiration m_Expiration = Expiration::NEVER;
  TargetType m_Target = TargetType::UNDEFINED;
  MultiplierType m_Multiplier = MultiplierType::NONE;
  Decimal m_MultiplierValue;
};

}  // namespace Raid
