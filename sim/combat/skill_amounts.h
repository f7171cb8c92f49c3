// Scaling of a skill value by the caster's stats: a damage, heal or shield
// value is a factor of a base stat, raised by the caster's stat changes
// (percentages added to 100) and combined with the extra amount a multiplier
// contributes. Skill resolution, the scaling of status effect amounts on
// attachment and the client's card texts all compute amounts through these,
// so a card shows what a cast deals.
//
// Every result is a whole number held as a decimal; rounding is to 0 places
// with ties to even, at exactly the points named below.
#pragma once

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

// s = round(v x base attack); F = 1 with factorOne (true damage), else
// (attack change + 100) / 100; then CombineScaledAmount.
Decimal CalculateAttackAmount(const CharacterStats& baseStats, const CharacterStats& statChanges, Decimal value,
                              MultiplierType kind, Decimal extra, bool factorOne);

// s = round(v x base support); F = (support change + 100) / 100; then
// CombineScaledAmount.
Decimal CalculateSupportAmount(const CharacterStats& baseStats, const CharacterStats& statChanges, Decimal value,
                               MultiplierType kind, Decimal extra);

// ATTACK or SUPPORT: round((s + e) x the mean of F and that stat's factor);
// NONE: round(s x F), the extra unused; any other kind: round(s x F) +
// round(e x F), each rounded.
Decimal CombineScaledAmount(Decimal scaled, Decimal factor, const CharacterStats& statChanges, MultiplierType kind,
                            Decimal extra);

}  // namespace Raid
