/*
 * Checks how skill values are scaled from a character's state, using plain fakes that carry just
 * the members the scaling reads. EvaluateMultiplier turns a value and a multiplier kind into an
 * amount from caster, target and resolution context; GetScaledValue adds the one kind that needs
 * the skill itself, and ScalesWith tells whether a kind counts for a skill's blocks. Each test
 * sets a few fields and compares exact decimals, so a change of rounding or of operand order shows
 * as a failure.
 */
#include "sim/combat/value_scaling.h"

#include <gtest/gtest.h>

#include <map>

namespace Raid {
namespace {

// Stands in for Raid::Character: the members scaling reads.
struct FakeCharacter {
  bool m_IsPlayer = true;
  // Differs from the 450 that base and changes give together (400 + 50), so a test can tell
  // whether a kind reads this field or the sum of the stats.
  int32_t m_Health = 400;
  int32_t m_CurHP = 300;
  int32_t m_CurShield = 0;
  int32_t m_BuffsGainedThisRound = 0;
  CharacterStats base{400, 20, 10, 0, 0};
  // The attack change of 30 is there to be ignored: a multiplier of 1.5 must give 1.5 x 20 = 30,
  // where counting the change would give 75.
  CharacterStats changes{50, 30, 0, 0, 0};
  int32_t buffs = 0;
  int32_t debuffs = 0;
  std::map<StatusEffectType, Decimal> amounts;

  CharacterStats GetBaseStats() const { return base; }
  CharacterStats GetTotalStatChanges() const { return changes; }
  int32_t CountVisibleStatusEffects(bool countBuffs) const { return countBuffs ? buffs : debuffs; }
  bool HasStatusEffect(StatusEffectType kind) const { return amounts.count(kind) != 0; }
  Decimal GetStatusEffectAmount(StatusEffectType kind) const {
    // An absent effect reports -1, not 0. Scaling has to treat absence as nothing, or 10 per
    // poison on a target without poison would come out as -10.
    return HasStatusEffect(kind) ? amounts.at(kind) : Decimal(-1);
  }
};

// The has-flags and the multipliers are set independently, so a test can leave a multiplier on a
// block that is switched off and check that it is ignored.
struct FakeSkill {
  int32_t m_TurnsUnplayed = 0;
  bool m_HasDamage = false;
  bool m_HasSecondDamage = false;
  MultiplierType m_MultiplierDamage1 = MultiplierType::NONE;
  MultiplierType m_MultiplierDamage2 = MultiplierType::NONE;
  bool m_HasHeal = false;
  bool m_HasSecondHeal = false;
  MultiplierType m_MultiplierHeal1 = MultiplierType::NONE;
  MultiplierType m_MultiplierHeal2 = MultiplierType::NONE;
  bool m_HasShield = false;
  bool m_HasSecondShield = false;
  MultiplierType m_MultiplierShield1 = MultiplierType::NONE;
  MultiplierType m_MultiplierShield2 = MultiplierType::NONE;
};

// Parsing from text keeps fractions such as 0.1 exact, which a trip through a binary double would
// not.
Decimal D(const char* text) { return Decimal::Parse(text); }

TEST(ValueScalingTest, EvaluateMultiplierByKind) {
  FakeCharacter caster;
  caster.m_CurShield = 15;
  caster.buffs = 2;
  caster.m_BuffsGainedThisRound = 3;
  FakeCharacter target;
  target.debuffs = 4;
  target.amounts[StatusEffectType::BOMB] = Decimal(3);
  SkillResolutionContext context(true, 1, 0, 0);
  // Two calls, so the context counts two spells and the row with value 3 expects 6.
  context.AddSpellPlayedThisRound(true);
  context.AddSpellPlayedThisRound(true);
  struct Case {
    MultiplierType kind;
    const char* v;
    const char* expected;
  };
  // Caster and target differ in buffs, debuffs, shield and bombs, so reading the wrong one changes
  // the result. MAX_HEALTH takes 0.1 x (400 + 50) = 45 from the caster's stats, while
  // TARGET_MAX_HEALTH takes 0.5 x 400 = 200 from m_Health. Missing health is 400 - 300 = 100, a
  // quarter of the maximum, hence 0.5 x 25 = 12.5. GROWING gives 0 here because no skill is passed
  // in.
  const Case cases[] = {
      {MultiplierType::NONE, "5", "0"},
      {MultiplierType::GROWING, "5", "0"},
      {static_cast<MultiplierType>(2), "5", "0"},
      {MultiplierType::ATTACK, "1.5", "30"},  // base attack only
      {MultiplierType::SUPPORT, "2", "20"},
      {MultiplierType::CASTER_BUFFS, "2", "4"},
      {MultiplierType::TARGET_DEBUFFS, "2", "8"},
      {MultiplierType::MAX_HEALTH, "0.1", "45"},  // includes stat-change health
      {MultiplierType::SHIELD, "2", "30"},
      {MultiplierType::TARGET_MISSING_HEALTH, "1", "100"},
      {MultiplierType::AMOUNT_OF_BUFFS_GAINED_ROUND, "1", "3"},
      {MultiplierType::AMOUNT_OF_BOMBS_TARGET, "10", "30"},
      {MultiplierType::AMOUNT_OF_POISON_TARGET, "10", "0"},
      {MultiplierType::TARGET_MAX_HEALTH, "0.5", "200"},
      {MultiplierType::SPELLS_PLAYED_THIS_ROUND, "3", "6"},
      {MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE, "0.5", "12.5"},
      {MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE, "1", "75"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluateMultiplier(D(c.v), c.kind, &caster, &target, &context), D(c.expected)) << ToNumber(c.kind);
  }
  // Without a context there is no spell count to read, and the kind yields 0 instead of following
  // the null pointer.
  EXPECT_EQ(EvaluateMultiplier(D("3"), MultiplierType::SPELLS_PLAYED_THIS_ROUND, &caster, &target,
                               static_cast<const SkillResolutionContext*>(nullptr)),
            Decimal(0));
}

// The expected value is built with the same Decimal steps, so a ratio taken in floating point or
// in integers (1 / 3 = 0) would not match.
TEST(ValueScalingTest, PercentagesUseDecimalDivision) {
  FakeCharacter caster;
  caster.m_Health = 3;
  caster.m_CurHP = 1;
  const Decimal third = EvaluateMultiplier(Decimal(1), MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE, &caster,
                                           &caster, static_cast<const SkillResolutionContext*>(nullptr));
  EXPECT_EQ(third, Decimal(1) / Decimal(3) * Decimal(100));
}

TEST(ValueScalingTest, PercentagesTakeTheRatioThenTheValueThenOneHundred) {
  // With an inexact ratio the association shows in the last digit: 1/3 is
  // 0.3333333333333333333333333333, times 0.7 rounds back to 28 places
  // (0.2333333333333333333333333333), times 100 ends in ...330; taking
  // v x (ratio x 100) would end in ...331. The caster stands at 1 of 3, the
  // target at 2 of 3, so each kind also shows whom it reads.
  FakeCharacter caster;
  caster.m_Health = 3;
  caster.m_CurHP = 1;
  FakeCharacter target;
  target.m_Health = 3;
  target.m_CurHP = 2;
  struct Case {
    MultiplierType kind;
    const char* v;
    const char* expected;
  };
  // The other rows depend on rounding too. The caster misses 2/3, held as 0.666...667; times 0.7
  // it rounds to 0.4666...667, and times 100 gives the listed digits. For the target, 2/3 x 0.3
  // rounds to exactly 0.2 and 1/3 x 0.9 to exactly 0.3, which become 20 and 30.
  const Case cases[] = {
      {MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE, "0.7", "23.333333333333333333333333330"},
      {MultiplierType::CASTER_MISSING_HEALTH_PERCENTAGE, "0.7", "46.666666666666666666666666670"},
      {MultiplierType::TARGET_CURRENT_HEALTH_PERCENTAGE, "0.3", "20"},
      {MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE, "0.9", "30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluateMultiplier(D(c.v), c.kind, &caster, &target, static_cast<const SkillResolutionContext*>(nullptr)),
              D(c.expected))
        << ToNumber(c.kind);
  }
}

// A skill that has not waited scales to 0, and after three turns 1.5 becomes 1.5 x 3 = 4.5. The
// last two checks make sure that the waiting turns leave other kinds alone: ATTACK is still 1.5 x
// 20 = 30.
TEST(ValueScalingTest, GrowingUsesTurnsUnplayed) {
  FakeSkill skill;
  FakeCharacter caster;
  EXPECT_EQ(GetScaledValue(skill, D("1.5"), MultiplierType::GROWING, &caster, &caster, nullptr), Decimal(0));
  skill.m_TurnsUnplayed = 3;
  EXPECT_EQ(GetScaledValue(skill, D("1.5"), MultiplierType::GROWING, &caster, &caster, nullptr), D("4.5"));
  EXPECT_EQ(GetScaledValue(skill, D("1.5"), MultiplierType::NONE, &caster, &caster, nullptr), Decimal(0));
  EXPECT_EQ(GetScaledValue(skill, D("1.5"), MultiplierType::ATTACK, &caster, &caster, nullptr), Decimal(30));
}

// The flags are switched on one at a time, so each expectation flips because of a single change. A
// multiplier alone never counts, and a second block needs both its own flag and that of the first
// block.
TEST(ValueScalingTest, SecondBlocksCountOnlyWithTheirFirst) {
  FakeSkill skill;
  skill.m_MultiplierDamage1 = MultiplierType::ATTACK;
  EXPECT_FALSE(ScalesWith(skill, MultiplierType::ATTACK)) << "no damage block";
  skill.m_HasDamage = true;
  EXPECT_TRUE(ScalesWith(skill, MultiplierType::ATTACK));
  skill.m_MultiplierDamage2 = MultiplierType::SUPPORT;
  EXPECT_FALSE(ScalesWith(skill, MultiplierType::SUPPORT)) << "second damage block absent";
  skill.m_HasSecondDamage = true;
  EXPECT_TRUE(ScalesWith(skill, MultiplierType::SUPPORT));
  FakeSkill shield;
  shield.m_HasSecondShield = true;
  shield.m_MultiplierShield2 = MultiplierType::SUPPORT;
  EXPECT_FALSE(ScalesWith(shield, MultiplierType::SUPPORT)) << "a second shield without its first";
  shield.m_HasShield = true;
  EXPECT_TRUE(ScalesWith(shield, MultiplierType::SUPPORT));
}

}  // namespace
}  // namespace Raid
