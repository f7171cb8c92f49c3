// `StatChangesData`: a skill's change of stats: the change of each of the
// five stats, when it ends, whom it reaches and how it scales. The
// simulator's record of it is `Raid::SkillStatChanges`, which computes in
// decimals where this record holds the designer's float.
#pragma once

#include <optional>

#include "content/defs/def_reader.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/skill_stat_changes.h"

class StatChangesData {
 public:
  // No stats, NEVER, UNDEFINED, NONE, 0.
  StatChangesData() = default;
  // The simulator's record with its value as a float.
  explicit StatChangesData(const Raid::SkillStatChanges& changes);
  StatChangesData(std::optional<Raid::CharacterStats> stats, Raid::Expiration expiration, Raid::TargetType target,
                  Raid::MultiplierType multiplier, float multiplierValue);

  // The simulator's record, its value through the float-to-decimal
  // conversion. Stats a skill declares but never filled in stay absent,
  // with an error line.
  Raid::SkillStatChanges ToSkillStatChanges() const;

  friend bool operator==(const StatChangesData&, const StatChangesData&) = default;

  std::optional<Raid::CharacterStats> m_BuffsAndDebuffs;
  Raid::Expiration m_Expiration = Raid::Expiration::NEVER;
  Raid::TargetType m_Target = Raid::TargetType::UNDEFINED;
  Raid::MultiplierType m_Multiplier = Raid::MultiplierType::NONE;
  float m_MultiplierValue = 0.0f;
};

CONTENT_JSON_DECLARE(StatChangesData)
