/*
 * Arithmetic over the five stats in two styles. Add and Negate stay in 32-bit integers and wrap,
 * while the scaling and setting methods go through Decimal and come back by RoundDecimalToInt,
 * which throws instead of wrapping when the result does not fit.
 */
#include "sim/records/character_stats.h"

#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {
namespace {

// The product is rounded once, ties to even: 3 x 1.5 = 4.5 gives 4.
int32_t Scaled(int32_t value, Decimal factor) { return RoundDecimalToInt(Decimal(value) * factor); }

}  // namespace

void CharacterStats::Add(const CharacterStats& other) {
  m_Health = WrapAdd(m_Health, other.m_Health);
  m_Attack = WrapAdd(m_Attack, other.m_Attack);
  m_Support = WrapAdd(m_Support, other.m_Support);
  m_CritChance = WrapAdd(m_CritChance, other.m_CritChance);
  m_CritDamage = WrapAdd(m_CritDamage, other.m_CritDamage);
}

CharacterStats CharacterStats::Negate() const {
  return CharacterStats(WrapNegate(m_Health), WrapNegate(m_Attack), WrapNegate(m_Support), WrapNegate(m_CritChance),
                        WrapNegate(m_CritDamage));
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

void CharacterStats::SetNonZeroStats(Decimal value, bool keepHealth) {
  const int32_t rounded = RoundDecimalToInt(value);
  if (m_Health != 0 && !keepHealth) m_Health = rounded;
  // Health is handled apart from these four because keepHealth may spare it.
  for (int32_t* stat : {&m_Attack, &m_Support, &m_CritChance, &m_CritDamage}) {
    if (*stat != 0) *stat = rounded;
  }
}

void CharacterStats::AddToNonZeroStats(Decimal amount) {
  for (int32_t* stat : {&m_Health, &m_Attack, &m_Support, &m_CritChance, &m_CritDamage}) {
    // The zero test sees the stat before the addition, so 1 with amount -1 becomes 0 and later
    // calls skip it.
    if (*stat != 0) *stat = RoundDecimalToInt(Decimal(*stat) + amount);
  }
}

void CharacterStats::SetAllStats(Decimal value) {
  const int32_t rounded = RoundDecimalToInt(value);
  m_Health = m_Attack = m_Support = m_CritChance = m_CritDamage = rounded;
}

}  // namespace Raid
