/*
 * Describes the JSON fields of a stat change and converts the record to and from the simulator's
 * form. The multiplier value changes type on the way: decimal to float in the converting
 * constructor, float to decimal in ToSkillStatChanges. The stats are optional throughout, and
 * their absence is reported only when the simulator's record is built.
 */
#include "content/defs/stat_changes_data.h"

#include <utility>

#include "core/log/game_log.h"
#include "sim/records/character_stats_json.h"

namespace {

template <class V, class R>
void StatChangesFields(V& visit, R& r) {
  visit("m_BuffsAndDebuffs", r.m_BuffsAndDebuffs);
  visit("m_Expiration", r.m_Expiration);
  visit("m_Target", r.m_Target);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
}

}  // namespace

CONTENT_JSON_RECORD(StatChangesData, StatChangesFields)

StatChangesData::StatChangesData(const Raid::SkillStatChanges& changes)
    : m_BuffsAndDebuffs(changes.m_BuffsAndDebuffs),
      m_Expiration(changes.m_Expiration),
      m_Target(changes.m_Target),
      m_Multiplier(changes.m_Multiplier),
      m_MultiplierValue(changes.m_MultiplierValue.ToFloat()) {}

// Absent stats are accepted here without a message; ToSkillStatChanges is where they are noticed.
StatChangesData::StatChangesData(std::optional<Raid::CharacterStats> stats, Raid::Expiration expiration,
                                 Raid::TargetType target, Raid::MultiplierType multiplier, float multiplierValue)
    : m_BuffsAndDebuffs(std::move(stats)),
      m_Expiration(expiration),
      m_Target(target),
      m_Multiplier(multiplier),
      m_MultiplierValue(multiplierValue) {}

Raid::SkillStatChanges StatChangesData::ToSkillStatChanges() const {
  Raid::SkillStatChanges changes;
  if (m_BuffsAndDebuffs) {
    changes.m_BuffsAndDebuffs = m_BuffsAndDebuffs->Clone();
  } else {
    // Missing stats do not stop the conversion: the line is logged, the other four fields are
    // still filled in, and the caller gets a usable record whose stats are as default construction
    // left them.
    GameUtils::GameLog::LogError("Stat changes without stats: a skill that declares stat changes must fill them in");
  }
  changes.m_Expiration = m_Expiration;
  changes.m_Target = m_Target;
  changes.m_Multiplier = m_Multiplier;
  changes.m_MultiplierValue = Raid::Decimal::FromFloat(m_MultiplierValue);
  return changes;
}
