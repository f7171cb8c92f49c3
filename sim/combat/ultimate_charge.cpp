#include "sim/combat/ultimate_charge.h"

#include <algorithm>

#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {
namespace {

Decimal Tenths(uint32_t tenths) { return Decimal::FromParts(tenths, 0, 0, false, 1); }
Decimal Hundredths(uint32_t hundredths) { return Decimal::FromParts(hundredths, 0, 0, false, 2); }

// The received side of an exchange charges half of what the giving side does.
int32_t Weighted(int32_t amount, int32_t matchLevel, Decimal weight, bool received) {
  Decimal gain = Decimal(amount) * GetUltimateChargeLevelFactor(matchLevel) * weight;
  if (received) gain = gain * Tenths(5);
  return RoundDecimalToInt(gain);
}

}  // namespace

Decimal GetUltimateChargeLevelFactor(int32_t matchLevel) {
  switch (matchLevel) {
    case 1:
      return Hundredths(235);
    case 2:
      return Hundredths(215);
    case 3:
      return Hundredths(195);
    case 4:
      return Hundredths(175);
    case 5:
      return Tenths(16);
    case 6:
      return Hundredths(145);
    case 7:
      return Tenths(13);
    case 8:
      return Tenths(12);
    case 9:
      return Tenths(11);
    default:
      return Decimal::One;
  }
}

int32_t UltimateChargeGain(UltimateChargeEvent event, int32_t amount, int32_t matchLevel) {
  switch (event) {
    case UltimateChargeEvent::SPELL_PLAYED:
      return WrapMul(std::max(amount, 1), 50);
    case UltimateChargeEvent::DAMAGE_DONE:
      return Weighted(amount, matchLevel, Tenths(8), false);
    case UltimateChargeEvent::DAMAGE_RECEIVED:
      return Weighted(amount, matchLevel, Tenths(8), true);
    case UltimateChargeEvent::SHIELD_DONE:
    case UltimateChargeEvent::HEAL_DONE:
    case UltimateChargeEvent::MAX_HEALTH_DONE:
      return Weighted(amount, matchLevel, Tenths(7), false);
    case UltimateChargeEvent::SHIELD_RECEIVED:
    case UltimateChargeEvent::HEAL_RECEIVED:
    case UltimateChargeEvent::MAX_HEALTH_RECEIVED:
      return Weighted(amount, matchLevel, Tenths(7), true);
    case UltimateChargeEvent::ON_KILL:
      return 300;
    case UltimateChargeEvent::ON_DEATH:
      return 150;
    case UltimateChargeEvent::ELEMENTAL_COMBO:
      return 250;
    case UltimateChargeEvent::TRIFORCE:
      return 400;
    case UltimateChargeEvent::TARGET_WITH_X:
    case UltimateChargeEvent::EMPOWER:
      return 100;
    case UltimateChargeEvent::RESTING:
      return 0;
  }
  return 0;
}

}  // namespace Raid
