/*
 * Turns a skill value into a whole amount in two stages. The attack and support entry points round
 * value times base stat and pick the caster's factor, then CombineScaledAmount brings in the extra
 * by multiplier kind and rounds last.
 */
#include "sim/combat/skill_amounts.h"

#include <cstdint>

#include "sim/records/hundredths.h"

namespace Raid {

namespace {

// (change + 100) / 100, read for the caster's stat changes at every hit.
Decimal StatChangeFactor(int32_t change) { return Hundredths(static_cast<int64_t>(change) + 100); }

}  // namespace

Decimal CalculateAttackAmount(const CharacterStats& baseStats, const CharacterStats& statChanges, Decimal value,
                              MultiplierType kind, Decimal extra, bool factorOne) {
  // Rounding before the factor shows in the result: 50 x 1.25 = 62.5 becomes 62, and 62 x 1.1 =
  // 68.2 gives 68, where a single rounding of 68.75 would give 69.
  const Decimal scaled = Decimal::Round(value * Decimal(baseStats.m_Attack));
  const Decimal factor = factorOne ? Decimal::One : StatChangeFactor(statChanges.m_Attack);
  return CombineScaledAmount(scaled, factor, statChanges, kind, extra);
}

Decimal CalculateSupportAmount(const CharacterStats& baseStats, const CharacterStats& statChanges, Decimal value,
                               MultiplierType kind, Decimal extra) {
  const Decimal scaled = Decimal::Round(value * Decimal(baseStats.m_Support));
  return CombineScaledAmount(scaled, StatChangeFactor(statChanges.m_Support), statChanges, kind, extra);
}

Decimal CombineScaledAmount(Decimal scaled, Decimal factor, const CharacterStats& statChanges, MultiplierType kind,
                            Decimal extra) {
  switch (kind) {
    case MultiplierType::ATTACK:
    case MultiplierType::SUPPORT: {
      // The stat's own factor is read even when the caller passed F = 1, so +20 attack on true
      // damage still counts half: (50 + 5) x 1.1 = 60.5, which rounds to 60.
      const Decimal own =
          StatChangeFactor(kind == MultiplierType::ATTACK ? statChanges.m_Attack : statChanges.m_Support);
      return Decimal::Round((scaled + extra) * ((factor + own) / Decimal(2)));
    }
    case MultiplierType::NONE:
      return Decimal::Round(scaled * factor);
    default:
      return Decimal::Round(Decimal::Round(scaled * factor) + Decimal::Round(extra * factor));
  }
}

}  // namespace Raid
