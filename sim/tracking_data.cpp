/*
 * Accumulates one character's match statistics in insertion-ordered tables that are created on
 * first use. Each stat goes to a sum table or a maximum table, chosen by the same test when
 * writing and reading. Skill events pass an id check, find or create the skill's entry and then
 * update its total and highest value; status events pass the same check and go into plain
 * counters. An absent optional table therefore means that nothing was recorded for it.
 */
#include "sim/tracking_data.h"

#include <algorithm>

#include "sim/int_math.h"

namespace Raid {

namespace {

// Gate for every operation keyed by an id. It runs before a table is touched, which keeps ignored
// ids from creating an empty one.
bool IsCounted(const std::optional<std::string>& id) { return id && !id->empty(); }

template <class Value>
OrderedDictionary<std::string, Value>& Table(std::optional<OrderedDictionary<std::string, Value>>& table) {
  if (!table) table.emplace();
  return *table;
}

void AddCount(std::optional<OrderedDictionary<std::string, int32_t>>& table, const std::string& id, int32_t amount) {
  OrderedDictionary<std::string, int32_t>& counts = Table(table);
  // Find gives a pointer into the table, so the count is changed in place. Sums go through WrapAdd
  // because overflow of a plain signed addition is undefined in C++.
  if (int32_t* count = counts.Find(id)) {
    *count = WrapAdd(*count, amount);
  } else {
    counts.Add(id, amount);
  }
}

// A skill first met through a heal, a shield or a hit starts with no plays.
TrackingData::BasicSpellData& SpellEntry(TrackingData& tracking, const std::string& skillId, bool& created) {
  OrderedDictionary<std::string, TrackingData::BasicSpellData>& spells = Table(tracking.m_BasicSpellData);
  TrackingData::BasicSpellData* entry = spells.Find(skillId);
  // Has to be noted before Add, since afterwards the entry exists either way. The callers need it
  // to tell a first value from a later one.
  created = entry == nullptr;
  return created ? spells.Add(skillId, TrackingData::BasicSpellData()) : *entry;
}

// A new entry takes the amount as it is, so a first amount of -3 gives a highest of -3 rather than
// 0. `created` refers to the whole skill entry: if the skill was already known through a play, the
// highest starts from 0 and -3 leaves it there.
void AddTotalAndHighest(int32_t& total, int32_t& highest, int32_t amount, bool created) {
  if (created) {
    total = amount;
    highest = amount;
    return;
  }
  total = WrapAdd(total, amount);
  highest = std::max(highest, amount);
}

}  // namespace

// Decides the table for both AddStat and GetStat. A new statistic that keeps its largest value
// must be listed here, or it will be summed.
bool TrackingData::IsMaximum(TrackingStat stat) {
  return stat == TrackingStat::HIGHEST_DAMAGE || stat == TrackingStat::HIGHEST_HEAL ||
         stat == TrackingStat::HIGHEST_SHIELD;
}

void TrackingData::AddStat(TrackingStat stat, int32_t value) {
  const bool maximum = IsMaximum(stat);
  OrderedDictionary<TrackingStat, int32_t>& table = maximum ? m_MaxStats : m_BaseStats;
  int32_t* stored = table.Find(stat);
  // The first value is stored unchanged, even a negative one. After that 40 and 25 give 40 in the
  // maximum table but 65 in the sum table.
  if (stored == nullptr) {
    table.Add(stat, value);
  } else {
    *stored = maximum ? std::max(*stored, value) : WrapAdd(*stored, value);
  }
}

int32_t TrackingData::GetStat(TrackingStat stat) const {
  const int32_t* stored = (IsMaximum(stat) ? m_MaxStats : m_BaseStats).Find(stat);
  return stored == nullptr ? 0 : *stored;
}

void TrackingData::RecordHit(int32_t damage, bool isCrit, bool isVulnerable, bool isKill, int32_t round,
                             const std::optional<std::string>& skillId, StatusEffectType statusEffectType,
                             const std::optional<std::string>& statusEffectId) {
  if (!m_Hits) m_Hits.emplace();
  // The braces fill HitRecord by position, so the order here must follow its field order.
  m_Hits->push_back({damage, isCrit, isVulnerable, isKill, round, skillId, statusEffectType, statusEffectId});
  // The hit is already listed at this point; without a skill id, as with damage from a status
  // effect, only the per-skill totals are skipped.
  if (!IsCounted(skillId)) return;
  bool created = false;
  BasicSpellData& entry = SpellEntry(*this, *skillId, created);
  AddTotalAndHighest(entry.m_TotalDamage, entry.m_HighestDamage, damage, created);
}

void TrackingData::AddSpellPlayed(const std::optional<std::string>& skillId) {
  if (!IsCounted(skillId)) return;
  bool created = false;
  BasicSpellData& entry = SpellEntry(*this, *skillId, created);
  // `created` is not needed here, as a new entry starts at 0 plays and the addition gives 1.
  entry.m_TimesPlayed = WrapAdd(entry.m_TimesPlayed, 1);
}

void TrackingData::AddSpellHeal(const std::optional<std::string>& skillId, int32_t amount) {
  if (!IsCounted(skillId)) return;
  bool created = false;
  BasicSpellData& entry = SpellEntry(*this, *skillId, created);
  AddTotalAndHighest(entry.m_TotalHeal, entry.m_HighestHeal, amount, created);
}

void TrackingData::AddSpellShield(const std::optional<std::string>& skillId, int32_t amount) {
  if (!IsCounted(skillId)) return;
  bool created = false;
  BasicSpellData& entry = SpellEntry(*this, *skillId, created);
  AddTotalAndHighest(entry.m_TotalShield, entry.m_HighestShield, amount, created);
}

void TrackingData::AddStatusApplied(const std::optional<std::string>& statusEffectId) {
  if (IsCounted(statusEffectId)) AddCount(m_StatusApplied, *statusEffectId, 1);
}

// Adds the amount, whereas AddStatusApplied counts applications: amounts 2 and 3 make 5 here, and
// two calls there make 2.
void TrackingData::AddStatusAmountApplied(const std::optional<std::string>& statusEffectId, int32_t amount) {
  if (IsCounted(statusEffectId)) AddCount(m_StatusAmountsApplied, *statusEffectId, amount);
}

void TrackingData::AddStatusTriggered(const std::optional<std::string>& statusEffectId) {
  if (IsCounted(statusEffectId)) AddCount(m_StatusTriggered, *statusEffectId, 1);
}

// No round number is stored with the value; its position in the list is the order of the calls, so
// call it once per round.
void TrackingData::AddHealthPercentage(Decimal value) {
  if (!m_HealthPercentagePerRound) m_HealthPercentagePerRound.emplace();
  m_HealthPercentagePerRound->push_back(value);
}

}  // namespace Raid
