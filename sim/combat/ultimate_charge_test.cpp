#include "sim/combat/ultimate_charge.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

TEST(UltimateChargeTest, GainByEventAndLevel) {
  struct Case {
    UltimateChargeEvent event;
    int32_t amount;
    int32_t level;
    int32_t gain;
  };
  const Case cases[] = {
      {UltimateChargeEvent::DAMAGE_RECEIVED, 7, 1, 7},       // 7 x 2.35 x 0.8 x 0.5 = 6.58
      {UltimateChargeEvent::DAMAGE_RECEIVED, 7, 5, 4},       // 7 x 1.6 x 0.4 = 4.48
      {UltimateChargeEvent::DAMAGE_DONE, 10, 9, 9},          // 8.8
      {UltimateChargeEvent::DAMAGE_DONE, 25, 0, 20},         // level outside the table: factor 1
      {UltimateChargeEvent::HEAL_DONE, 5, 0, 4},             // 3.5 -> 4 (ties to even)
      {UltimateChargeEvent::SHIELD_RECEIVED, 5, 12, 2},      // 1.75 -> 2
      {UltimateChargeEvent::MAX_HEALTH_RECEIVED, 10, 0, 4},  // 3.5 -> 4
      {UltimateChargeEvent::MAX_HEALTH_DONE, 25, 0, 18},     // 17.5 -> 18
      {UltimateChargeEvent::HEAL_RECEIVED, 25, 0, 9},        // 8.75 -> 9
      {UltimateChargeEvent::SPELL_PLAYED, 0, 1, 50},
      {UltimateChargeEvent::SPELL_PLAYED, 3, 1, 150},
      {UltimateChargeEvent::SPELL_PLAYED, 50000000, 1, -1794967296},  // 2.5e9 wraps at 32 bits
      {UltimateChargeEvent::ON_KILL, 0, 3, 300},
      {UltimateChargeEvent::ON_DEATH, 99, 3, 150},
      {UltimateChargeEvent::ELEMENTAL_COMBO, 0, 1, 250},
      {UltimateChargeEvent::TRIFORCE, 0, 1, 400},
      {UltimateChargeEvent::TARGET_WITH_X, 0, 1, 100},
      {UltimateChargeEvent::EMPOWER, 0, 1, 100},
      {UltimateChargeEvent::RESTING, 40, 1, 0},
      {static_cast<UltimateChargeEvent>(77), 40, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UltimateChargeGain(c.event, c.amount, c.level), c.gain)
        << static_cast<int>(c.event) << " " << c.amount << " at level " << c.level;
  }
}

TEST(UltimateChargeTest, RoundsOnceAfterTheWholeProduct) {
  // 0.35 -> 0; 2.0 stays 2; 10.5 -> 10 (down to even); 14.7 -> 15.
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::HEAL_RECEIVED, 1, 0), 0);
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::DAMAGE_RECEIVED, 5, 0), 2);
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::HEAL_RECEIVED, 25, 8), 10);
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::SHIELD_RECEIVED, 35, 8), 15);
}

TEST(UltimateChargeTest, LevelFactorTable) {
  const char* factors[] = {"1", "2.35", "2.15", "1.95", "1.75", "1.6", "1.45", "1.3", "1.2", "1.1", "1"};
  for (int level = 0; level <= 10; ++level) {
    EXPECT_EQ(GetUltimateChargeLevelFactor(level), Decimal::Parse(factors[level])) << level;
  }
  EXPECT_EQ(GetUltimateChargeLevelFactor(-1), Decimal::One);
}

}  // namespace
}  // namespace Raid
