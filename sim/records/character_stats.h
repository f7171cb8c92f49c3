// A character's five combat stats. The same record is a character's base
// stats, one block of stat changes (positive raises, negative lowers), the
// stat growth of powers and masteries, and the sum of a character's changes.
#pragma once

#include <cstdint>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

class CharacterStats {
 public:
  using StatType = CharacterStatType;

  CharacterStats() = default;
  CharacterStats(int32_t health, int32_t attack, int32_t support, int32_t critChance, int32_t critDamage)
      : m_Health(health), m_Attack(attack), m_Support(support), m_CritChance(critChance), m_CritDamage(critDamage) {}
  // The copy from a record that may be absent: all zero when it is.
  explicit CharacterStats(const CharacterStats* source) {
    if (source != nullptr) *this = *source;
  }

  void Reset() { *this = CharacterStats(); }
  CharacterStats Clone() const { return *this; }

  // Field by field, wrapping around at 32 bits.
  void Add(const CharacterStats& other);
  // A new record with each value negated (wrapping for the smallest int).
  CharacterStats Negate() const;
  // Each value becomes RoundDecimalToInt(value x factor); crit chance and
  // crit damage only when includeCrit is set.
  void Multiply(Decimal factor, bool includeCrit);
  // Every non-zero stat takes RoundDecimalToInt(value); health only when
  // keepHealth is false.
  void SetNonZeroStats(Decimal value, bool keepHealth);
  // Every non-zero stat becomes RoundDecimalToInt(stat + amount).
  void AddToNonZeroStats(Decimal amount);
  // All five become RoundDecimalToInt(value).
  void SetAllStats(Decimal value);

  friend bool operator==(const CharacterStats&, const CharacterStats&) = default;

  int32_t m_Health = 0;
  int32_t m_Attack = 0;
  int32_t m_Support = 0;
  int32_t m_CritChance = 0;
  int32_t m_CritDamage = 0;
};

}  // namespace Raid
