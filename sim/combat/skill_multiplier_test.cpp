/*
 * Checks the numbers that skill multipliers give for characters with known stats, health and
 * status effects, comparing Decimal values exactly. One table runs many kinds over a single board
 * through the static EvaluateMultiplier. The other tests cover the order of the percentage
 * arithmetic and the kinds that read the skill itself or the context.
 */
#include <gtest/gtest.h>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/testing/combat_world.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using S = StatusEffectType;

// Parsing from text keeps a value such as 0.1 exact, which a binary double would not.
Decimal Dec(const char* text) { return Decimal::Parse(text); }

TEST(SkillMultiplierTest, KindsOnRealCharacters) {
  CombatWorld world;
  const CharacterPtr caster = world.Add("caster", true, CharacterStats(300, 50, 40, 0, 0));
  const CharacterPtr target = world.Add("target", false, CharacterStats(400, 0, 0, 0, 0));
  caster->AddStatChange(CharacterStats(60, 30, 0, 0, 0), Expiration::NEVER, false);
  // The maximum is 360 after the stat change, so CASTER_MISSING_HEALTH gives 360 - 120 = 240.
  caster->m_CurHP = 120;
  // 100 of 400 is missing: 0.5 * 100 = 50 as an amount, and 0.5 * 25 = 12.5 as a percentage.
  target->m_CurHP = 300;
  // The bomb kind multiplies this 3: 10 * 3 = 30. TARGET_BUFFS does not count the bomb, so STRONG
  // alone gives 4 * 1.
  world.Put(*target, S::BOMB, 3);
  world.Put(*target, S::STRONG, 1);
  world.Put(*caster, S::WEAK, 1);
  struct Case {
    MultiplierType kind;
    const char* value;
    const char* expected;
  };
  // GROWING gives 0 here because the static call has no skill whose unplayed turns it could count.
  const Case cases[] = {
      {MultiplierType::NONE, "5", "0"},
      {MultiplierType::GROWING, "5", "0"},
      {static_cast<MultiplierType>(99), "5", "0"},
      {MultiplierType::ATTACK, "2", "100"},  // base attack only
      {MultiplierType::SUPPORT, "0.5", "20"},
      {MultiplierType::MAX_HEALTH, "0.1", "36"},  // base 300 plus 60 from the change
      {MultiplierType::TARGET_MISSING_HEALTH, "0.5", "50"},
      {MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE, "0.5", "12.5"},
      {MultiplierType::AMOUNT_OF_BOMBS_TARGET, "10", "30"},
      {MultiplierType::AMOUNT_OF_POISON_TARGET, "10", "0"},
      {MultiplierType::TARGET_BUFFS, "4", "4"},
      {MultiplierType::CASTER_DEBUFFS, "4", "4"},
      {MultiplierType::CASTER_MISSING_HEALTH, "1", "240"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Skill::EvaluateMultiplier(Dec(c.value), c.kind, caster.get(), target.get(), world.m_Context),
              Dec(c.expected))
        << static_cast<int>(c.kind);
  }
}

TEST(SkillMultiplierTest, PercentagesKeepTheDecimalsFullPrecision) {
  CombatWorld world;
  const CharacterPtr caster = world.Add("caster", true, CharacterStats(3, 0, 0, 0, 0));
  caster->m_CurHP = 1;
  const Decimal third = Skill::EvaluateMultiplier(Decimal::One, MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE,
                                                  caster.get(), caster.get(), nullptr);
  // The ratio first, then v, then 100: 28 threes after the point, shifted.
  EXPECT_EQ(third, (Decimal::One * (Decimal(1) / Decimal(3))) * Decimal(100));
  // The last digit is 0 because the ratio was rounded before it was multiplied by 100; dividing
  // 100 by 3 directly would leave a 3 there.
  EXPECT_EQ(third.ToString(), "33.333333333333333333333333330");
  EXPECT_NE(third, Decimal::FromDouble(100.0 / 3.0));
}

TEST(SkillMultiplierTest, GrowingCountsTheTurnsUnplayedAndSpellsNeedAContext) {
  CombatWorld world;
  const CharacterPtr caster = world.Add("caster", true, CharacterStats(100, 0, 0, 0, 0));
  Skill skill;
  skill.m_TurnsUnplayed = 3;
  // 1.5 * 3 unplayed turns = 4.5, with no context needed.
  EXPECT_EQ(skill.ApplyMultiplier(Dec("1.5"), MultiplierType::GROWING, caster.get(), caster.get(), nullptr),
            Dec("4.5"));
  world.m_Context->AddSpellPlayedThisRound(true);
  world.m_Context->AddSpellPlayedThisRound(true);
  EXPECT_EQ(skill.ApplyMultiplier(Dec("2"), MultiplierType::SPELLS_PLAYED_THIS_ROUND, caster.get(), caster.get(),
                                  world.m_Context),
            Dec("4"));
  // The same call gave 2 * 2 = 4 with a context; without one the count is taken as 0.
  EXPECT_EQ(
      skill.ApplyMultiplier(Dec("2"), MultiplierType::SPELLS_PLAYED_THIS_ROUND, caster.get(), caster.get(), nullptr),
      Dec("0"));
}

}  // namespace
}  // namespace Raid
