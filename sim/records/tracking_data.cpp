/*
 * Accumulates combat statistics: single numbers by TrackingStat, totals and peaks per skill,
 * counts and amounts per status effect id, and lists of hits and health percentages. The id tables
 * and the lists are created at their first entry, and a null or empty id never enters an id table.
 * ResetForReuse drops the results but keeps the memory of the two lists in m_HitsRoom and
 * m_HealthRoom, which the next first entry takes over.
 */
#include "sim/records/tracking_data.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "sim/records/id_text.h"
#include "sim/values/int_math.h"

namespace Raid {
namespace {

// The room the per-hit and per-round lists take at their first entry: a
// match's worth for most characters, so they seldom grow one step at a time.
constexpr std::size_t kFirstRoom = 16;

bool IsNullOrEmpty(const std::optional<std::string>& id) { return !id || id->empty(); }

// The entry of an id. A table small enough to have no index is walked here,
// comparing as ids compare: every hit, heal and status effect looks one up.
template <class Value>
Value* EntryOf(OrderedDictionary<std::string, Value>& table, const std::string& id) {
  // The walk and Find must agree on which ids are equal, or an id could miss its entry once the
  // table outgrows the limit. A table of exactly kIndexedFrom entries is still walked.
  if (table.Count() > OrderedDictionary<std::string, Value>::kIndexedFrom) return table.Find(id);
  for (auto& [key, value] : table) {
    if (SameIdText(key, id)) return &value;
  }
  return nullptr;
}

void AddToTable(std::optional<OrderedDictionary<std::string, int32_t>>& table, const std::string& id, int32_t amount) {
  if (!table) table.emplace();
  if (int32_t* value = EntryOf(*table, id)) {
    *value = WrapAdd(*value, amount);
  } else {
    table->Add(id, amount);
  }
}

// The total and the highest of one kind of amount for one skill.
void AddAmount(int32_t& total, int32_t& highest, int32_t amount, bool created) {
  // A new entry takes the amount as both total and peak. Amounts of 30, 50 and 20 on a new entry
  // give a total of 100 and a highest of 50.
  if (created) {
    total = amount;
    highest = amount;
    return;
  }
  total = WrapAdd(total, amount);
  highest = std::max(highest, amount);
}

// The table slot of a statistic, or kSize outside the list.
std::size_t SlotOf(TrackingStat stat) {
  // The step through uint32_t turns a negative number into a large one, so -1 fails the same upper
  // bound check as a value past the end.
  const auto slot = static_cast<std::size_t>(static_cast<uint32_t>(stat));
  return slot < TrackingStatTable::kSize ? slot : TrackingStatTable::kSize;
}

}  // namespace

int32_t* TrackingStatTable::Find(TrackingStat stat) { return const_cast<int32_t*>(std::as_const(*this).Find(stat)); }

const int32_t* TrackingStatTable::Find(TrackingStat stat) const {
  // Null covers both a number outside the list and a statistic not added yet; m_Added tells a
  // stored 0 from no value.
  const std::size_t slot = SlotOf(stat);
  return slot < kSize && m_Added[slot] ? &m_Values[slot] : nullptr;
}

void TrackingStatTable::Add(TrackingStat stat, int32_t value) {
  const std::size_t slot = SlotOf(stat);
  // Both checks come before the writes, so a throw leaves the table as it was.
  if (slot == kSize) throw std::out_of_range("no such tracked statistic: " + std::to_string(ToNumber(stat)));
  if (m_Added[slot]) throw DuplicateKeyError("the statistic is already tracked: " + std::to_string(ToNumber(stat)));
  m_Values[slot] = value;
  m_Added[slot] = true;
}

std::size_t TrackingStatTable::Count() const {
  return static_cast<std::size_t>(std::count(m_Added.begin(), m_Added.end(), true));
}

bool TrackingData::IsMaximum(TrackingStat stat) {
  return stat == TrackingStat::HIGHEST_DAMAGE || stat == TrackingStat::HIGHEST_HEAL ||
         stat == TrackingStat::HIGHEST_SHIELD;
}

void TrackingData::AddStat(TrackingStat stat, int32_t value) {
  const bool maximum = IsMaximum(stat);
  // Maxima and sums live in separate tables, and GetStat must choose by the same test to find them
  // again. HIGHEST_HEAL fed 40 and then 25 stays 40, while a summed statistic reaches 65. A first
  // value is stored as it is, even if negative.
  auto& table = maximum ? m_MaxStats : m_BaseStats;
  int32_t* stored = table.Find(stat);
  if (stored == nullptr) {
    table.Add(stat, value);
  } else {
    *stored = maximum ? std::max(*stored, value) : WrapAdd(*stored, value);
  }
}

int32_t TrackingData::GetStat(TrackingStat stat) const {
  const int32_t* stored = (IsMaximum(stat) ? m_MaxStats : m_BaseStats).Find(stat);
  return stored != nullptr ? *stored : 0;
}

// Finds or adds the entry of a skill; created lets the caller start a new entry's amounts instead
// of adding to them.
TrackingData::BasicSpellData* TrackingData::SpellEntry(const std::string& skillId, bool& created) {
  if (!m_BasicSpellData) m_BasicSpellData.emplace();
  BasicSpellData* entry = EntryOf(*m_BasicSpellData, skillId);
  created = entry == nullptr;
  if (created) entry = &m_BasicSpellData->Add(skillId, BasicSpellData());
  return entry;
}

void TrackingData::RecordHit(int32_t damage, bool isCrit, bool isVulnerable, bool isKill, int32_t round,
                             const std::optional<std::string>& skillId, StatusEffectType statusEffectType,
                             const std::optional<std::string>& statusEffectId) {
  // Takes over the buffer that ResetForReuse kept; reserve then does nothing if the room is
  // already there.
  if (!m_Hits) {
    m_Hits.emplace(std::move(m_HitsRoom));
    m_Hits->reserve(kFirstRoom);
  }
  // Built in its slot: the ids are copied once, not moved on from a
  // temporary.
  HitRecord& hit = m_Hits->emplace_back();
  hit.m_Damage = damage;
  hit.m_IsCrit = isCrit;
  hit.m_IsVulnerable = isVulnerable;
  hit.m_IsKill = isKill;
  hit.m_Round = round;
  hit.m_SkillId = skillId;
  hit.m_StatusEffectType = statusEffectType;
  hit.m_StatusEffectId = statusEffectId;
  // The hit is already in the list at this point; without a skill id only the per-skill totals are
  // skipped.
  if (IsNullOrEmpty(skillId)) return;
  bool created = false;
  BasicSpellData* entry = SpellEntry(*skillId, created);
  AddAmount(entry->m_TotalDamage, entry->m_HighestDamage, damage, created);
}

void TrackingData::AddSpellPlayed(const std::optional<std::string>& skillId) {
  if (IsNullOrEmpty(skillId)) return;
  bool created = false;
  BasicSpellData* entry = SpellEntry(*skillId, created);
  entry->m_TimesPlayed = created ? 1 : WrapAdd(entry->m_TimesPlayed, 1);
}

void TrackingData::AddSpellHeal(const std::optional<std::string>& skillId, int32_t amount) {
  if (IsNullOrEmpty(skillId)) return;
  bool created = false;
  BasicSpellData* entry = SpellEntry(*skillId, created);
  AddAmount(entry->m_TotalHeal, entry->m_HighestHeal, amount, created);
}

void TrackingData::AddSpellShield(const std::optional<std::string>& skillId, int32_t amount) {
  if (IsNullOrEmpty(skillId)) return;
  bool created = false;
  BasicSpellData* entry = SpellEntry(*skillId, created);
  AddAmount(entry->m_TotalShield, entry->m_HighestShield, amount, created);
}

void TrackingData::AddStatusApplied(const std::optional<std::string>& statusEffectId) {
  if (!IsNullOrEmpty(statusEffectId)) AddToTable(m_StatusApplied, *statusEffectId, 1);
}

void TrackingData::AddStatusAmountApplied(const std::optional<std::string>& statusEffectId, int32_t amount) {
  if (!IsNullOrEmpty(statusEffectId)) AddToTable(m_StatusAmountsApplied, *statusEffectId, amount);
}

void TrackingData::AddStatusTriggered(const std::optional<std::string>& statusEffectId) {
  if (!IsNullOrEmpty(statusEffectId)) AddToTable(m_StatusTriggered, *statusEffectId, 1);
}

void TrackingData::AddHealthPercentage(Decimal value) {
  if (!m_HealthPercentagePerRound) {
    m_HealthPercentagePerRound.emplace(std::move(m_HealthRoom));
    m_HealthPercentagePerRound->reserve(kFirstRoom);
  }
  m_HealthPercentagePerRound->push_back(value);
}

// The order matters: both vectors are moved out before the assignment replaces the whole object,
// and moved into the rooms after it. Clearing them destroys the elements but keeps the capacity.
// If a list was not started since the last reset, its unused room is carried on instead.
void TrackingData::ResetForReuse() {
  std::vector<HitRecord> hits = m_Hits ? std::move(*m_Hits) : std::move(m_HitsRoom);
  std::vector<Decimal> health =
      m_HealthPercentagePerRound ? std::move(*m_HealthPercentagePerRound) : std::move(m_HealthRoom);
  hits.clear();
  health.clear();
  *this = TrackingData();
  m_HitsRoom = std::move(hits);
  m_HealthRoom = std::move(health);
}

}  // namespace Raid
