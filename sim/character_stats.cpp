/*
 * Implements arithmetic on the five character stats. Adding and negating wrap on overflow, so
 * adding a block and later its negation restores the old values exactly. The Decimal operations
 * round back to whole numbers, so they cannot be undone that way.
 */
#include "sim/character_stats.h"

#include "sim/rounding.h"

namespace Raid {
namespace {

// Goes through unsigned because signed overflow is undefined in C++.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The lowest int32_t value has no positive counterpart and stays itself.
int32_t WrappingNegate(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }

int32_t Scaled(int32_t value, Decimal factor) { return RoundDecimalToInt(Decimal(value) * factor); }

}  // namespace

void CharacterStats::Add(const CharacterStats& other) {
  m_Health = WrappingAdd(m_Health, other.m_Health);
  m_Attack = WrappingAdd(m_Attack, other.m_Attack);
  m_Support = WrappingAdd(m_Support, other.m_Support);
  m_CritChance = WrappingAdd(m_CritChance, other.m_CritChance);
  m_CritDamage = WrappingAdd(m_CritDamage, other.m_CritDamage);
}

CharacterStats CharacterStats::Negate() const {
  return CharacterStats(WrappingNegate(m_Health), WrappingNegate(m_Attack), WrappingNegate(m_Support),
                        WrappingNegate(m_CritChance), WrappingNegate(m_CritDamage));
}

void CharacterStats::Multiply(Decimal factor, bool includeCrit) {
  m_Health = Scaled(m_Health, factor);
  m_Attack = Scaled(m_Attack, factor);
  m_Support = Scaled(m_Support, factor);
  if (includeCrit) {
    m_CritChance = Scaled(m_CritChance, factor);
    m_CritDamage = Scaled(m_CritDamage, factor);
  }
}

// A zero stat stays zero; keepHealth protects health as well.
void CharacterStats::SetNonZeroStats(Decimal value, bool keepHealth) {
  const int32_t rounded = RoundDecimalToInt(value);
  if (m_Health != 0 && !keepHealth) m_Health = rounded;
  for (int32_t* stat : {&m_Attack, &m_Support, &m_CritChance, &m_CritDamage}) {
    if (*stat != 0) *stat = rounded;
  }
}

// Amount 5 turns 10 into 15 but leaves 0 at 0.
void CharacterStats::AddToNonZeroStats(Decimal amount) {
  for (int32_t* stat : {&m_Health, &m_Attack, &m_Support, &m_CritChance, &m_CritDamage}) {
    if (*stat != 0) *stat = RoundDecimalToInt(Decimal(*stat) + amount);
  }
}

// Unlike the two methods above, this also overwrites zeros.
void CharacterStats::SetAllStats(Decimal value) {
  const int32_t rounded = RoundDecimalToInt(value);
  m_Health = m_Attack = m_Support = m_CritChance = m_CritDamage = rounded;
}

}  // namespace Raid
