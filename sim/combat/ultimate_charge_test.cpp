/*
 * The tests check the charge arithmetic in two ways: against hand-worked results, and against the
 * same product computed with Decimal, which guards the integer shortcut in UltimateChargeGain.
 * They also cover rounding, results at and beyond the int range, and the level factor table with
 * its text form. The functions under test keep no state, so each expectation stands alone.
 */
#include "sim/combat/ultimate_charge.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/values/rounding.h"

namespace Raid {
namespace {

// Fixed events ignore amount and level, so ON_DEATH gives 150 even with amount 99. SPELL_PLAYED
// counts an amount below 1 as 1, which makes 0 give 50. The cast value 77 matches no case and
// reaches the final return of 0.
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
  // Here 35 x 1.2 x 0.7 = 29.4, halved to 14.7, gives 15. Rounding before halving would give 29,
  // then 14.5, and finally 14.
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::SHIELD_RECEIVED, 35, 8), 15);
}

TEST(UltimateChargeTest, WeightedGainIsTheRoundedDecimalProduct) {
  // The weighted events against the product as decimals, over amounts of
  // both signs (ties included) and every level.
  struct Weight {
    UltimateChargeEvent event;
    const char* weight;
  };
  // The received weights already include the half share: 0.8 x 0.5 = 0.4 and 0.7 x 0.5 = 0.35.
  const Weight weights[] = {
      {UltimateChargeEvent::DAMAGE_DONE, "0.8"},     {UltimateChargeEvent::DAMAGE_RECEIVED, "0.4"},
      {UltimateChargeEvent::HEAL_DONE, "0.7"},       {UltimateChargeEvent::HEAL_RECEIVED, "0.35"},
      {UltimateChargeEvent::SHIELD_DONE, "0.7"},     {UltimateChargeEvent::SHIELD_RECEIVED, "0.35"},
      {UltimateChargeEvent::MAX_HEALTH_DONE, "0.7"}, {UltimateChargeEvent::MAX_HEALTH_RECEIVED, "0.35"},
  };
  for (const Weight& w : weights) {
    // Levels 0 and 10 lie just outside the table on either side, so the default factor of 1 is
    // covered too.
    for (int level = 0; level <= 10; ++level) {
      for (int32_t amount = -400; amount <= 400; ++amount) {
        const int32_t expected =
            RoundDecimalToInt(Decimal(amount) * GetUltimateChargeLevelFactor(level) * Decimal::Parse(w.weight));
        // ASSERT ends the test at the first mismatch, so one wrong factor does not print thousands
        // of failures.
        ASSERT_EQ(UltimateChargeGain(w.event, amount, level), expected)
            << static_cast<int>(w.event) << " " << amount << " at level " << level;
      }
    }
  }
  // Near the ends of the int range, and past them.
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::DAMAGE_RECEIVED, 2147483647, 0), 858993459);  // .8 rounds up
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so negating
  // it would not give an int constant.
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::DAMAGE_RECEIVED, -2147483647 - 1, 0), -858993459);
  EXPECT_EQ(UltimateChargeGain(UltimateChargeEvent::HEAL_DONE, 2147483647, 9), 1653562408);
  // The product is about 1.88 times the largest int, so the integer path cannot return it. The
  // decimal path runs instead and its rounding throws.
  EXPECT_THROW(UltimateChargeGain(UltimateChargeEvent::DAMAGE_DONE, 2147483647, 1), std::overflow_error);
  EXPECT_THROW(UltimateChargeGain(UltimateChargeEvent::DAMAGE_DONE, -2147483647 - 1, 1), std::overflow_error);
}

TEST(UltimateChargeTest, LevelFactorTable) {
  const char* factors[] = {"1", "2.35", "2.15", "1.95", "1.75", "1.6", "1.45", "1.3", "1.2", "1.1", "1"};
  for (int level = 0; level <= 10; ++level) {
    EXPECT_EQ(GetUltimateChargeLevelFactor(level), Decimal::Parse(factors[level])) << level;
    // Equality alone would accept 1.60 for 1.6, so the text is compared as well.
    EXPECT_EQ(GetUltimateChargeLevelFactor(level).ToString(), factors[level]) << "written without trailing zeros";
  }
  EXPECT_EQ(GetUltimateChargeLevelFactor(-1), Decimal::One);
}

}  // namespace
}  // namespace Raid
