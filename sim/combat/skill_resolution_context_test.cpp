/*
 * Checks how the context picks a side, spends mana, collects elements, resets and copies. No board
 * or characters are needed. Several checks read the Player1 and Player2 fields directly beside the
 * side-flag methods, so that a swapped side is noticed.
 */
#include "sim/combat/skill_resolution_context.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Raid {
namespace {

TEST(SkillResolutionContextTest, SidesFollowThePointOfView) {
  // On player 2's board the local side (flag true) is player 2.
  SkillResolutionContext context(false, 3, 7, 4);
  // The constructor takes player 1's mana first, so player 2 holds the 4.
  EXPECT_EQ(context.GetMana(true), 4);
  EXPECT_EQ(context.GetMana(false), 7);
  context.SetSkillDiscount(true, 2);
  // Read from the field, because a setter and a getter that both swapped the sides would still
  // agree with each other.
  EXPECT_EQ(context.m_SkillDiscountPlayer2, 2);
  EXPECT_EQ(context.m_LastElementPlayer1, Element::UNDEFINED);
  EXPECT_EQ(context.m_StunnedElementPlayer2, Element::UNDEFINED);
}

TEST(SkillResolutionContextTest, SpendManaNeverGoesNegative) {
  struct Case {
    const char* name;
    int32_t mana;
    int32_t amount;
    int32_t expected;
  };
  // 5 - INT32_MIN is 2147483653, which wraps to -2147483643 and becomes 0. INT32_MIN - 1 wraps to
  // 2147483647, which is not negative and so stays.
  const Case cases[] = {
      {"more than the side has leaves 0", 3, 5, 0},
      {"exactly what the side has leaves 0", 3, 3, 0},
      {"less leaves the rest", 7, 2, 5},
      // The difference wraps in 32 bits before the floor is applied.
      {"a wrapped difference is negative, so 0", 5, INT32_MIN, 0},
      {"a wrapped difference is positive", INT32_MIN, 1, INT32_MAX},
  };
  for (const Case& c : cases) {
    SkillResolutionContext context(true, 1, c.mana, 0);
    context.SpendMana(true, c.amount);
    EXPECT_EQ(context.GetMana(true), c.expected) << c.name;
    EXPECT_EQ(context.GetMana(false), 0) << c.name;
  }
}

// NORMAL does not stand in for the missing WATER in the first case, and the order of casting does
// not matter in the others.
TEST(SkillResolutionContextTest, TriforceNeedsFireNatureAndWater) {
  struct Case {
    std::vector<Element> casters;
    bool triforce;
  };
  const Case cases[] = {
      {{Element::NORMAL, Element::FIRE, Element::NATURE}, false},
      {{Element::WATER, Element::FIRE, Element::NATURE}, true},
      {{Element::NATURE, Element::UNDEFINED, Element::WATER, Element::FIRE}, true},
  };
  for (const Case& c : cases) {
    SkillResolutionContext context(true, 1, 0, 0);
    for (Element element : c.casters) context.SetElementCaster(true, element);
    EXPECT_EQ(context.HasTriforce(true), c.triforce);
    EXPECT_FALSE(context.HasTriforce(false));
  }
}

TEST(SkillResolutionContextTest, ResetRoundStateTouchesManaOnlyForANewRound) {
  SkillResolutionContext context(true, 1, 5, 5);
  context.SetLastElement(true, Element::FIRE);
  context.m_CloserSkillPlayer1 = "skill_0001";
  context.SetSkillDiscount(true, 2);
  context.m_ExtraManaNextRoundPlayer2 = 3;
  context.m_SelectedTargetLocked = true;
  // Counted for the other side, so the reset has to reach both.
  context.AddSpellPlayedThisRound(false);

  // The 9s must have no effect: mana stays at 5.
  context.ResetRoundState(false, 9, 9);
  EXPECT_EQ(context.GetLastElement(true), Element::UNDEFINED);
  EXPECT_FALSE(context.m_CloserSkillPlayer1.has_value());
  EXPECT_FALSE(context.m_SelectedTargetLocked);
  EXPECT_EQ(context.GetSpellsPlayedThisRound(false), 0);
  EXPECT_EQ(context.GetMana(true), 5);
  EXPECT_EQ(context.GetSkillDiscount(true), 2);
  EXPECT_EQ(context.m_ExtraManaNextRoundPlayer2, 3);

  // Two different amounts, so that loading them into the wrong sides would show.
  context.ResetRoundState(true, 9, 8);
  EXPECT_EQ(context.GetMana(true), 9);
  EXPECT_EQ(context.GetMana(false), 8);
  EXPECT_EQ(context.GetSkillDiscount(true), 0);
  EXPECT_EQ(context.m_ExtraManaNextRoundPlayer2, 0);
}

// The changes are made to the copy and looked for in the source; the round number shows that plain
// fields are carried over.
TEST(SkillResolutionContextTest, CloneIsIndependent) {
  SkillResolutionContext source(true, 2, 6, 6);
  SkillResolutionContext copy = source.Clone();
  copy.SpendMana(true, 4);
  copy.SetSkillDiscount(false, 1);
  EXPECT_EQ(source.GetMana(true), 6);
  EXPECT_EQ(source.GetSkillDiscount(false), 0);
  EXPECT_EQ(copy.m_CurrentRound, 2);
}

}  // namespace
}  // namespace Raid
