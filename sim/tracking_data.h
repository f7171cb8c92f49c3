// Raid::TrackingData: the statistics of one tracked character over one
// match: totals and maxima per TrackingStat, every hit it dealt, per-skill
// totals, status effects applied and triggered, and its health percentage
// round by round. It only accumulates; nothing is reset during a match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/decimal.h"
#include "sim/enums.h"
#include "sim/ordered_dictionary.h"

namespace Raid {

class TrackingData {
 public:
  class BasicSpellData {
   public:
    friend bool operator==(const BasicSpellData&, const BasicSpellData&) = default;

    int32_t m_TimesPlayed = 0;
    // Exists in the record; no operation counts critical hits per skill.
    int32_t m_TotalCrits = 0;
    int32_t m_TotalDamage = 0;
    int32_t m_TotalHeal = 0;
    int32_t m_TotalShield = 0;
    int32_t m_HighestDamage = 0;
    int32_t m_HighestHeal = 0;
    int32_t m_HighestShield = 0;
  };

  struct HitRecord {
    friend bool operator==(const HitRecord&, const HitRecord&) = default;

    int32_t m_Damage = 0;
    bool m_IsCrit = false;
    bool m_IsVulnerable = false;
    bool m_IsKill = false;
    int32_t m_Round = 0;
    std::optional<std::string> m_SkillId;
    StatusEffectType m_StatusEffectType = StatusEffectType::UNDEFINED;
    std::optional<std::string> m_StatusEffectId;
  };

  // The three statistics that keep the largest value instead of a sum.
  static bool IsMaximum(TrackingStat stat);

  void AddStat(TrackingStat stat, int32_t value);
  // 0 for a statistic never added.
  int32_t GetStat(TrackingStat stat) const;
  void RecordHit(int32_t damage, bool isCrit, bool isVulnerable, bool isKill, int32_t round,
                 const std::optional<std::string>& skillId, StatusEffectType statusEffectType,
                 const std::optional<std::string>& statusEffectId);
  // The operations keyed by a skill or status effect id count nothing for
  // a null or empty id, and create no table for it either.
  void AddSpellPlayed(const std::optional<std::string>& skillId);
  void AddSpellHeal(const std::optional<std::string>& skillId, int32_t amount);
  void AddSpellShield(const std::optional<std::string>& skillId, int32_t amount);
  void AddStatusApplied(const std::optional<std::string>& statusEffectId);
  void AddStatusAmountApplied(const std::optional<std::string>& statusEffectId, int32_t amount);
  void AddStatusTriggered(const std::optional<std::string>& statusEffectId);
  void AddHealthPercentage(Decimal value);

  OrderedDictionary<TrackingStat, int32_t> m_BaseStats;
  OrderedDictionary<TrackingStat, int32_t> m_MaxStats;
  std::optional<std::vector<HitRecord>> m_Hits;
  std::optional<OrderedDictionary<std::string, BasicSpellData>> m_BasicSpellData;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusApplied;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusAmountsApplied;
  std::optional<OrderedDictionary<std::string, int32_t>> m_StatusTriggered;
  std::optional<std::vector<Decimal>> m_HealthPercentagePerRound;
};

}  // namespace Raid
