// The arithmetic of ultimate charge: how much one event adds at a match
// level. A character applies it in GainUltimateCharge, which also decides
// whether charge is gained at all and caps it at the ultimate's cost.
#pragma once

#include <cstdint>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

// Charge grows faster at low match levels: 2.35 at level 1 down to 1.1 at
// level 9; any other level gives 1.
Decimal GetUltimateChargeLevelFactor(int32_t matchLevel);

// The charge one event of `amount` gives: a fixed value for kills, deaths,
// combos and the like; for damage, healing, shields and maximum health the
// amount times the level factor times the event's weight, rounded with ties
// to even. Unknown events give 0.
int32_t UltimateChargeGain(UltimateChargeEvent event, int32_t amount, int32_t matchLevel);

}  // namespace Raid
