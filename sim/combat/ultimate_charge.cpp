#include "sim/combat/ultimate_charge.h"

#include <algorithm>

#include "sim/records/hundredths.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {
namespace {

Decimal Tenths(uint32_t tenths) { return Decimal::FromParts(tenths, 0, 0, false, 1); }

// The level factor in hundredths; the table of GetUltimateChargeLevelFactor.
int64_t LevelFactorHundredths(int32_t matchLevel) {
  switch (matchLevel) {
    case 1:
      return 235;
    case 2:
      return 215;
    case 3:
      return 195;
    case 4:
      return 175;
    case 5:
      return 160;
    case 6:
      return 145;
    case 7:
      return 130;
    case 8:
      return 120;
    case 9:
      return 110;
    default:
      return 100;
  }
}

// The received side of an exchange charges half of what the giving side does.
// Every hit, heal and shield asks twice, so the product is taken in whole
// ten-thousandths: amount x factor (hundredths) x weight (tenths) x the
// side's share (tenths) is exact in 64 bits for any 32-bit amount, as the
// decimal product is, and is rounded with ties to even as RoundDecimalToInt
// rounds it. A gain outside the int range goes the decimal way, which
// reports it.
int32_t Weighted(int32_t amount, int32_t matchLevel, int64_t weightTenths, bool received) {
  const int64_t product = int64_t{amount} * LevelFactorHundredths(matchLevel) * weightTenths * (received ? 5 : 10);
  constexpr uint64_t kDenominator = 10000;
  const uint64_t magnitude = product < 0 ? 0u - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
  uint64_t rounded = magnitude / kDenominator;
  const uint64_t rest = magnitude - rounded * kDenominator;
  if (rest > kDenominator / 2 || (rest == kDenominator / 2 && (rounded & 1) != 0)) ++rounded;
  if (product >= 0 && rounded <= 0x7FFFFFFFu) return static_cast<int32_t>(rounded);
  if (product < 0 && rounded <= 0x80000000u) return static_cast<int32_t>(0u - static_cast<uint32_t>(rounded));
  Decimal gain =
      Decimal(amount) * GetUltimateChargeLevelFactor(matchLevel) * Tenths(static_cast<uint32_t>(weightTenths));
  if (received) gain = gain * Tenths(5);
  return RoundDecimalToInt(gain);
}

}  // namespace

Decimal GetUltimateChargeLevelFactor(int32_t matchLevel) {
  // Written as the division of the hundredths gives it: 1.6, not 1.60.
  return Hundredths(LevelFactorHundredths(matchLevel));
}

int32_t UltimateChargeGain(UltimateChargeEvent event, int32_t amount, int32_t matchLevel) {
  switch (event) {
    case UltimateChargeEvent::SPELL_PLAYED:
      return WrapMul(std::max(amount, 1), 50);
    case UltimateChargeEvent::DAMAGE_DONE:
      return Weighted(amount, matchLevel, 8, false);
    case UltimateChargeEvent::DAMAGE_RECEIVED:
      return Weighted(amount, matchLevel, 8, true);
    case UltimateChargeEvent::SHIELD_DONE:
    case UltimateChargeEvent::HEAL_DONE:
    case UltimateChargeEvent::MAX_HEALTH_DONE:
      return Weighted(amount, matchLevel, 7, false);
    case UltimateChargeEvent::SHIELD_RECEIVED:
    case UltimateChargeEvent::HEAL_RECEIVED:
    case UltimateChargeEvent::MAX_HEALTH_RECEIVED:
      return Weighted(amount, matchLevel, 7, true);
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
