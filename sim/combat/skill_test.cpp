/*
 * These tests build small Skill objects in memory, call one operation and check the fields or
 * return values that result. They cover the read-only queries (discount, combat values, targets),
 * copying through Clone and TakeAsCopy, and the operations that change a skill in place: merging
 * stat blocks, scaling and overriding amounts. A rule running through many cases is that a value
 * counts only when its flag is set and its slot is reached, so several skills hold filled-in but
 * inactive data. Each test builds its own skills, so no state passes between tests and their order
 * does not matter.
 */
#include "sim/combat/skill.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Raid {
namespace {

// Amounts are given as text so that a value such as 2.5 reaches Decimal without passing through
// binary floating point.
Decimal Dec(const char* text) { return Decimal::Parse(text); }

StatusEffectData Status(const char* id, TargetType target, bool fast = true) {
  StatusEffectData status;
  status.m_Id = id;
  status.m_Target = target;
  status.m_IsFast = fast;
  return status;
}

// Every block built here has the ATTACK multiplier with value 2. The merge and override tests
// below check for exactly these two values, so changing them here breaks those expectations.
SkillStatChanges Block(CharacterStats stats, Expiration expiration, TargetType target) {
  return SkillStatChanges(stats, expiration, target, MultiplierType::ATTACK, Dec("2"));
}

// Discounts are not added up: with reductions of 3 and 2 the answer is 3, not 5. A first special
// of another kind, such as DRAW, is passed over and the second is used.
TEST(SkillTest, SkillDiscountComesFromTheFirstCostReducingSpecial) {
  struct Case {
    bool hasSpecial;
    SpecialEffectType first;
    int32_t firstAmount;
    bool hasSecond;
    SpecialEffectType second;
    int32_t secondAmount;
    int32_t expected;
  };
  // In the last row the second special has a matching kind and amount 2, but its flag is off, so
  // the result is 0. The flags decide, not the leftover kind and amount.
  const std::vector<Case> cases = {
      {true, SpecialEffectType::DRAW, 1, true, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 2, 2},
      {true, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 3, true, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 2, 3},
      // An absent first special still leaves the second to count.
      {false, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 3, true, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 2,
       2},
      {true, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 3, false, SpecialEffectType::UNDEFINED, 0, 3},
      {true, SpecialEffectType::DRAW, 1, false, SpecialEffectType::NEXT_SKILL_COST_REDUCTION, 2, 0},
  };
  for (const Case& c : cases) {
    Skill skill;
    skill.m_HasSpecial = c.hasSpecial;
    skill.m_SpecialEffect = c.first;
    skill.m_AmountSpecial = c.firstAmount;
    skill.m_HasSecondSpecial = c.hasSecond;
    skill.m_SpecialEffect2 = c.second;
    skill.m_AmountSpecial2 = c.secondAmount;
    EXPECT_EQ(skill.GetSkillDiscount(), c.expected) << static_cast<int>(c.first) << " / " << c.secondAmount;
  }
}

// The main value is the first active one in layout order and the secondary is the next. Each case
// activates just enough to fix one step of that order, for example damage before heal and heal
// before shield.
TEST(SkillTest, CombatValuesFollowTheCardLayoutRules) {
  struct Case {
    const char* name;
    Skill skill;
    COMBAT_VALUE main;
    COMBAT_VALUE second;
  };
  std::vector<Case> cases;
  {
    Skill s;
    s.m_HasDamage = true;
    s.m_HasHeal = true;
    cases.push_back({"damage and heal", s, COMBAT_VALUE::DAMAGE, COMBAT_VALUE::HEAL});
  }
  {
    Skill s;
    s.m_HasHeal = true;
    s.m_HasShield = true;
    cases.push_back({"heal and shield", s, COMBAT_VALUE::HEAL, COMBAT_VALUE::SHIELD});
  }
  {
    Skill s;
    // Both slots have the same target, which shows that two status effects fill the main and
    // secondary places separately instead of being grouped into one.
    s.m_RaidStatusEffects = StatusEffectSlots{Status("a", TargetType::SELF), Status("b", TargetType::SELF)};
    cases.push_back({"two status effects", s, COMBAT_VALUE::STATUS_1, COMBAT_VALUE::STATUS_2});
  }
  {
    Skill s;
    s.m_SkillCondition =
        SkillCondition(ConditionType::COMBO, TypeOfSkill::ANY, ConditionalFlag::TRUE, 0, ConditionCharacter::SELF,
                       StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::FIRE, false, false);
    cases.push_back({"condition only", s, COMBAT_VALUE::CONDITION, COMBAT_VALUE::NONE});
  }
  {
    Skill s;
    // Only the first stat is nonzero, and the block is reported as MAX_HEALTH, ahead of the
    // special.
    s.m_StatChanges = StatChangeSlots{Block(CharacterStats(5, 0, 0, 0, 0), Expiration::NEVER, TargetType::SELF)};
    s.m_HasSpecial = true;
    cases.push_back({"max health then special", s, COMBAT_VALUE::MAX_HEALTH, COMBAT_VALUE::SPECIAL});
  }
  {
    // A second damage block without its first does not count.
    Skill s;
    s.m_HasSecondDamage = true;
    cases.push_back({"second damage only", s, COMBAT_VALUE::NONE, COMBAT_VALUE::NONE});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(c.skill.GetMainCombatValue(), c.main) << c.name;
    EXPECT_EQ(c.skill.GetSecondaryCombatValue(), c.second) << c.name;
  }
}

// ENEMY appears twice in this skill, but neither place counts: the second damage block lacks its
// first, and the third status effect lies beyond the two that are looked at. The remaining SELF
// effects leave nothing to select, hence UNDEFINED.
TEST(SkillTest, TargetQueriesLookAtCountedEffectsOnly) {
  Skill skill;
  skill.m_HasSecondDamage = true;
  skill.m_TargetDamage2 = TargetType::ENEMY;
  skill.m_RaidStatusEffects =
      StatusEffectSlots{Status("a", TargetType::SELF), Status("b", TargetType::SELF), Status("c", TargetType::ENEMY)};
  EXPECT_FALSE(skill.HasTargetType(TargetType::ENEMY));
  EXPECT_EQ(skill.GetSelectableTargetType(), TargetType::UNDEFINED);
  EXPECT_FALSE(skill.TargetsAlly());

  // One active heal is enough to change the answers: OTHER_ALLY is a target the player has to
  // pick, and it also counts as targeting an ally.
  skill.m_HasHeal = true;
  skill.m_TargetHeal1 = TargetType::OTHER_ALLY;
  EXPECT_EQ(skill.GetSelectableTargetType(), TargetType::OTHER_ALLY);
  EXPECT_TRUE(skill.TargetsAlly());
  EXPECT_EQ(skill.GetCombatValueTarget(COMBAT_VALUE::STATUS_2), TargetType::SELF);
}

// The copy loses the drawable mark, and loses the passive data unless the skill is passive, but
// keeps its count of unplayed turns.
TEST(SkillTest, CloneIsDeepAndDropsWhatACopyMustNotCarry) {
  Skill source;
  source.m_Drawable = true;
  source.m_TurnsUnplayed = 4;
  source.m_RaidStatusEffects = StatusEffectSlots{Status("a", TargetType::SELF), std::nullopt};
  source.m_PassiveData = PassiveData();
  source.m_IsPassive = false;

  Skill copy = source.Clone();
  EXPECT_FALSE(copy.m_Drawable);
  EXPECT_EQ(copy.m_TurnsUnplayed, 4);
  EXPECT_FALSE(copy.m_PassiveData.has_value());
  // The empty second slot must survive as an empty slot. Dropping it would give size 1 and shift
  // the positions of later effects. ASSERT stops the test here, before the slots are indexed.
  ASSERT_EQ(copy.m_RaidStatusEffects->size(), 2u);
  EXPECT_FALSE((*copy.m_RaidStatusEffects)[1].has_value());

  (*copy.m_RaidStatusEffects)[0]->m_Amount = Dec("9");
  // The amount was changed to 9 in the copy only. If the two skills shared their status effects,
  // the source would show 9 as well.
  EXPECT_EQ((*source.m_RaidStatusEffects)[0]->m_Amount, Decimal::Zero);

  // The same source now keeps its passive data when cloned, so m_IsPassive decides this, not the
  // mere presence of the data.
  source.m_IsPassive = true;
  EXPECT_TRUE(source.Clone().m_PassiveData.has_value());
}

// TakeAsCopy gives the result of a copy but reuses the object when the caller hands over the only
// reference. Either way the returned skill has lost its drawable mark and, not being passive, its
// passive data.
TEST(SkillTest, TakeAsCopyMarksASoleSkillAndClonesAHeldOne) {
  const auto fresh = [] {
    auto skill = std::make_shared<Skill>();
    skill->m_Drawable = true;
    skill->m_PassiveData = PassiveData();
    return skill;
  };
  SkillPtr sole = fresh();
  // The address is saved before the move, because sole is empty afterwards and could not be
  // compared.
  const Skill* soleObject = sole.get();
  const SkillPtr taken = Skill::TakeAsCopy(std::move(sole));
  EXPECT_EQ(taken.get(), soleObject) << "nothing else held it: no copy";
  EXPECT_FALSE(taken->m_Drawable);
  EXPECT_FALSE(taken->m_PassiveData.has_value());

  const SkillPtr held = fresh();
  // Passing held without a move keeps it as a second owner during the call, so the skill must be
  // cloned, not changed in place.
  const SkillPtr copy = Skill::TakeAsCopy(held);
  EXPECT_NE(copy.get(), held.get());
  EXPECT_FALSE(copy->m_Drawable);
  EXPECT_TRUE(held->m_Drawable) << "the other holder's skill is left as it was";
  EXPECT_TRUE(held->m_PassiveData.has_value());

  EXPECT_EQ(Skill::TakeAsCopy(nullptr), nullptr);
}

// A new block joins an existing one only if both expiration and target match; otherwise it is
// appended. The first two blocks differ in both, so they stay apart.
TEST(SkillTest, AddStatChangesMergesByExpirationAndTarget) {
  Skill skill;
  skill.AddStatChanges(Block(CharacterStats(1, 1, 0, 0, 0), Expiration::NEVER, TargetType::SELF));
  skill.AddStatChanges(Block(CharacterStats(0, 0, 3, 0, 0), Expiration::END_OF_ROUND, TargetType::ALLY));
  ASSERT_EQ(skill.m_StatChanges->size(), 2u);

  // This block matches the second on expiration and target but has another multiplier. It is still
  // merged: the stats add up, the third from 3 + 2 to 5, while the existing block keeps its ATTACK
  // multiplier.
  SkillStatChanges merged(CharacterStats(0, 2, 2, 0, 0), Expiration::END_OF_ROUND, TargetType::ALLY,
                          MultiplierType::SUPPORT, Dec("7"));
  skill.AddStatChanges(merged);
  ASSERT_EQ(skill.m_StatChanges->size(), 2u);
  const SkillStatChanges& second = *(*skill.m_StatChanges)[1];
  EXPECT_EQ(*second.m_BuffsAndDebuffs, CharacterStats(0, 2, 5, 0, 0));
  EXPECT_EQ(second.m_Multiplier, MultiplierType::ATTACK);

  // This shares its expiration with the second block and its target with the first, but matches
  // neither on both, so a third block appears.
  skill.AddStatChanges(Block(CharacterStats(1, 0, 0, 0, 0), Expiration::END_OF_ROUND, TargetType::SELF));
  EXPECT_EQ(skill.m_StatChanges->size(), 3u);
}

TEST(SkillTest, MultiplyAmountsScalesDecimalsExactlyAndCountsByTheRoundedFactor) {
  Skill skill;
  skill.m_HasDamage = true;
  skill.m_Damage1 = Dec("10");
  // The second damage block is switched off but holds 10, to show that scaling leaves the amount
  // of an inactive block alone.
  skill.m_HasSecondDamage = false;
  skill.m_Damage2 = Dec("10");
  skill.m_HasSpecial = true;
  skill.m_SpecialEffect = SpecialEffectType::GAIN_MANA_NEXT_TURN;
  skill.m_AmountSpecial = 3;
  skill.m_StatChanges = StatChangeSlots{Block(CharacterStats(0, 3, 0, 1, 0), Expiration::NEVER, TargetType::SELF)};

  skill.MultiplyAmounts(Dec("2.5"));
  EXPECT_EQ(skill.m_Damage1, Dec("25"));
  EXPECT_EQ(skill.m_Damage2, Dec("10"));
  EXPECT_EQ(skill.m_AmountSpecial, 6);
  EXPECT_EQ(*(*skill.m_StatChanges)[0]->m_BuffsAndDebuffs, CharacterStats(0, 6, 0, 2, 0));
}

// An amount of zero stays zero even when its flag is set, as the damage shows. Nonzero stats are
// all replaced by the same value, so -3 becomes 7 and loses its sign.
TEST(SkillTest, OverrideAmountsReplacesOnlyTheMagnitudesTheSkillHas) {
  Skill skill;
  skill.m_HasDamage = true;
  skill.m_Damage1 = Decimal::Zero;
  skill.m_HasHeal = true;
  skill.m_Heal1 = Dec("12");
  skill.m_StatChanges = StatChangeSlots{Block(CharacterStats(0, 5, -3, 0, 0), Expiration::NEVER, TargetType::SELF)};

  skill.OverrideAmounts(Dec("7"));
  EXPECT_EQ(skill.m_Damage1, Decimal::Zero);
  EXPECT_EQ(skill.m_Heal1, Dec("7"));
  EXPECT_EQ(*(*skill.m_StatChanges)[0]->m_BuffsAndDebuffs, CharacterStats(0, 7, 7, 0, 0));
  // A stat-change block keeps its own multiplier value.
  EXPECT_EQ((*skill.m_StatChanges)[0]->m_MultiplierValue, Dec("2"));
}

// Copying a shared_ptr copies only the pointer, so a clone may refer to the same SpecialEffect as
// its source. Scaling must therefore give the copy a new effect holding 2 x 3 = 6 and leave the
// source's effect at 2.
TEST(SkillTest, ScalingAPassiveLeavesTheSharedSpecialEffectOfOtherCopiesAlone) {
  Skill passive;
  passive.m_IsPassive = true;
  passive.m_PassiveData = PassiveData();
  SpecialEffect special;
  special.m_AmountSpecial = 2;
  passive.m_PassiveData->m_SpecialEffect = std::make_shared<const SpecialEffect>(special);
  passive.m_SpecialEffect = SpecialEffectType::NEXT_SKILL_COST_REDUCTION;

  Skill copy = passive.Clone();
  copy.MultiplyAmounts(Dec("3"));
  EXPECT_EQ(copy.m_PassiveData->m_SpecialEffect->m_AmountSpecial, 6);
  EXPECT_EQ(passive.m_PassiveData->m_SpecialEffect->m_AmountSpecial, 2);
}

}  // namespace
}  // namespace Raid
