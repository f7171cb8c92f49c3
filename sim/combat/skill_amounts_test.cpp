/*
 * Checks the amount formulas against hand-computed numbers, many of them chosen so that a rounding
 * that is moved, dropped or given another tie rule changes the result. Two small builders make the
 * base stats and the stat changes, and amounts are written as text and parsed to decimals.
 */
#include "sim/combat/skill_amounts.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text); }

// The amount functions read attack and support alone, so the other numbers have no effect on the
// results.
CharacterStats Base(int32_t attack, int32_t support) { return CharacterStats(100, attack, support, 0, 0); }
CharacterStats Changes(int32_t attack, int32_t support) { return CharacterStats(0, attack, support, 0, 0); }

TEST(SkillAmountsTest, AttackAmounts) {
  struct Case {
    const char* what;
    int32_t baseAttack;
    int32_t attackChange;
    const char* value;
    MultiplierType kind;
    const char* extra;
    bool factorOne;
    const char* expected;
  };
  // The ties 62.5 -> 62 and 63.5 -> 64 together tell ties-to-even from rounding halves always up
  // or always down. The TARGET_BUFFS row tells two roundings from one: 55 + round(5.5) = 61, while
  // 60.5 rounded once would be 60.
  const Case cases[] = {
      {"62.5 rounds down to even", 50, 0, "1.25", MultiplierType::NONE, "0", false, "62"},
      {"then 62 x 1.1 = 68.2", 50, 10, "1.25", MultiplierType::NONE, "0", false, "68"},
      {"NONE ignores the extra", 50, 0, "1", MultiplierType::NONE, "7", false, "50"},
      {"true damage: mean of 1 and 1.2 on 55", 50, 20, "1", MultiplierType::ATTACK, "5", true, "60"},
      {"ATTACK without factor one: F twice", 50, 20, "1", MultiplierType::ATTACK, "5", false, "66"},
      {"other kinds round each part", 50, 10, "1", MultiplierType::TARGET_BUFFS, "5", false, "61"},
      {"63.5 rounds up to even", 127, 0, "0.5", MultiplierType::NONE, "0", false, "64"},
      {"a lowered attack", 50, -50, "1", MultiplierType::NONE, "0", false, "25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculateAttackAmount(Base(c.baseAttack, 0), Changes(c.attackChange, 0), D(c.value), c.kind, D(c.extra),
                                    c.factorOne),
              D(c.expected))
        << c.what;
  }
}

TEST(SkillAmountsTest, SupportAmounts) {
  // 40 x 1.5 = 60; x 1.25 = 75; SUPPORT: (60 + 10) x 1.25 = 87.5 -> 88;
  // ATTACK multiplier on a support value mixes both factors: (60 + 10) x
  // (1.25 + 1.1) / 2 = 82.25 -> 82; a per-part kind: 75 + round(12.5) = 87.
  const CharacterStats base = Base(0, 40);
  // The two changes differ so that the ATTACK row reveals which factors were mixed: support's
  // factor twice would give 88 instead of 82.
  const CharacterStats changes = Changes(10, 25);
  EXPECT_EQ(CalculateSupportAmount(base, changes, D("1.5"), MultiplierType::NONE, D("10")), D("75"));
  EXPECT_EQ(CalculateSupportAmount(base, changes, D("1.5"), MultiplierType::SUPPORT, D("10")), D("88"));
  EXPECT_EQ(CalculateSupportAmount(base, changes, D("1.5"), MultiplierType::ATTACK, D("10")), D("82"));
  // 12.5 is a tie that goes down to 12; rounding halves up would give 88.
  EXPECT_EQ(CalculateSupportAmount(base, changes, D("1.5"), MultiplierType::SHIELD, D("10")), D("87"));
}

TEST(SkillAmountsTest, CombineRoundsAtTheNamedPointsOnly) {
  // (2.5 + 0.5) x 1 = 3 exactly: no rounding of the scaled value before the sum.
  EXPECT_EQ(CombineScaledAmount(D("2.5"), Decimal::One, Changes(0, 0), MultiplierType::ATTACK, D("0.5")), D("3"));
  // Per-part: round(2.5) + round(0.5) = 2 + 0.
  EXPECT_EQ(CombineScaledAmount(D("2.5"), Decimal::One, Changes(0, 0), MultiplierType::MAX_HEALTH, D("0.5")), D("2"));
}

}  // namespace
}  // namespace Raid
