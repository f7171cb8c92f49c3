// The statistics of one character over one match: totals and maxima per
// statistic, every hit it dealt, per-skill totals, status effect counts and
// its health round by round. It only accumulates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

// One number for each statistic that was ever added, in a fixed table: the
// statistics are a short closed list, so keeping them takes no allocation.
class TrackingStatTable {
 public:
  // Every TrackingStat, which run from 0 to BUFFS_PURGED.
  static constexpr std::size_t kSize = static_cast<std::size_t>(TrackingStat::BUFFS_PURGED) + 1;

  // Null for a statistic never added (and for a value outside the list).
  int32_t* Find(TrackingStat stat);
  const int32_t* Find(TrackingStat stat) const;
  // Stores the first value of a statistic; throws std::out_of_range for a
  // value outside the list and DuplicateKeyError for one already added.
  void Add(TrackingStat stat, int32_t value);
  // How many statistics were added.
  std::size_t Count() const;

 private:
  std::array<int32_t, kSize> m_Values{};
  std::array<bool, kSize> m_Added{};
};

class TrackingData {
 public:
  struct BasicSpellData {
    int32_t m_TimesPlayed = 0;
    // Carried but never counted.
    int32_t m_TotalCrits = 0;
    int32_t m_TotalDamage = 0;
    int32_t m_TotalHeal = 0;
    int32_t m_TotalShield = 0;
    int32_t m_HighestDamage = 0;
    int32_t m_HighestHeal = 0;
    int32_t m_HighestShield = 0;
  };

  struct HitRecord {
    int32_t m_Damage = 0;
    bool m_IsCrit = false;
    bool m_IsVulnerable = false;
    bool m_IsKill = false;
    int32_t m_Round = 0;
    std::optional<std::string> m_SkillId;
    StatusEffectType m_StatusEffectType = StatusEffectType::UNDEFINED;
    std::optional<std::string> m_StatusEffectId;
  };

  // HIGHEST_DAMAGE, HIGHEST_HEAL and HIGHEST_SHIELD keep maxima; every other
  // statistic is a sum (wrapping at 32 bits).
  static bool IsMaximum(TrackingStat stat);

  void AddStat(TrackingStat stat, int32_t value);
  // 0 for a statistic never added.
  int32_t GetStat(TrackingStat stat) const;
  void RecordHit(int32_t damage, bool isCrit, bool isVulnerable, bool isKill, int32_t round,
                 const std::optional<std::string>& skillId, StatusEffectType statusEffectType,
                 const std::optional<std::string>& statusEffectId);
  // The per-id operations do nothing for a null or empty id.
  void AddSpellPlayed(const std::optional<std::string>& skillId);
  void AddSpellHeal(const std::optional<std::string>& skillId, int32_t amount);
  void AddSpellShield(const std::optional<std::string>& skillId, int32_t amount);
  void AddStatusApplied(const std::optional<std::string>& statusEffectId);
  void AddStatusAmountApplied(const std::optional<std::string>& statusEffectId, int32_t amount);
  void AddStatusTriggered(const std::optional<std::string>& statusEffectId);
  void AddHealthPercentage(Decimal value);
  // Makes this what a new record is, keeping the room of the per-hit and
  // per-round lists for the match it tracks next.
  void ResetForReuse();

  TrackingStatTable m_BaseStats;
  TrackingStatTable m_MaxStats;
  // Each of these stays null until first needed.
  std::optional<std::vector<HitRecord>> m_Hits;
  std::optional<OrderedDictionary<std::string, BasicSpellData>> m_BasicSpellData;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusApplied;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusAmountsApplied;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusTriggered;
  std::optional<std::vector<Decimal>> m_HealthPercentagePerRound;

 private:
  BasicSpellData* SpellEntry(const std::string& skillId, bool& created);

  // The emptied lists' room while the lists are null.
  std::vector<HitRecord> m_HitsRoom;
  std::vector<Decimal> m_HealthRoom;
};

}  // namespace Raid
