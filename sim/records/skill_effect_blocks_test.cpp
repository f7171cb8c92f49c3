/*
 * Checks that the block accessors refer to the right members of SkillEffectBlocks. The tests
 * compare addresses, not values, because the first and second blocks of a default-built object
 * hold equal values and a swapped field would go unseen. Amount blocks are looked up by phase
 * against a table of expected addresses, special blocks by index.
 */
#include "sim/records/skill_effect_blocks.h"

#include <gtest/gtest.h>

#include <utility>

namespace Raid {
namespace {

// Every phase of an amount block reaches that block's own fields, through the
// writable and the read-only accessor alike: a field wired to the other
// block would change what a cast or a mastery does to it.
TEST(SkillEffectBlocksTest, EachPhaseReachesTheFieldsOfItsOwnBlock) {
  SkillEffectBlocks b;
  // A const reference to the same object picks the read-only overload, so both views must yield
  // the very same addresses.
  const SkillEffectBlocks& readOnly = b;
  // A null trueDamage or fullHeal says that this kind of block has no such flag; a shield has
  // neither.
  const struct {
    SkillPhase phase;
    const bool* present;
    const Decimal* value;
    const int32_t* hits;
    const TargetType* target;
    const MultiplierType* multiplier;
    const Decimal* multiplierValue;
    const bool* trueDamage;
    const bool* fullHeal;
  } cases[] = {
      {SkillPhase::SHIELD_1, &b.m_HasShield, &b.m_Shield1, &b.m_HitsAmountShield1, &b.m_TargetShield1,
       &b.m_MultiplierShield1, &b.m_MultiplierValueShield1, nullptr, nullptr},
      {SkillPhase::SHIELD_2, &b.m_HasSecondShield, &b.m_Shield2, &b.m_HitsAmountShield2, &b.m_TargetShield2,
       &b.m_MultiplierShield2, &b.m_MultiplierValueShield2, nullptr, nullptr},
      {SkillPhase::DAMAGE_1, &b.m_HasDamage, &b.m_Damage1, &b.m_HitsAmountDamage1, &b.m_TargetDamage1,
       &b.m_MultiplierDamage1, &b.m_MultiplierValueDamage1, &b.m_IsTrueDamage1, nullptr},
      {SkillPhase::DAMAGE_2, &b.m_HasSecondDamage, &b.m_Damage2, &b.m_HitsAmountDamage2, &b.m_TargetDamage2,
       &b.m_MultiplierDamage2, &b.m_MultiplierValueDamage2, &b.m_IsTrueDamage2, nullptr},
      {SkillPhase::HEAL_1, &b.m_HasHeal, &b.m_Heal1, &b.m_HitsAmountHeal1, &b.m_TargetHeal1, &b.m_MultiplierHeal1,
       &b.m_MultiplierValueHeal1, nullptr, &b.m_FullHeal1},
      {SkillPhase::HEAL_2, &b.m_HasSecondHeal, &b.m_Heal2, &b.m_HitsAmountHeal2, &b.m_TargetHeal2, &b.m_MultiplierHeal2,
       &b.m_MultiplierValueHeal2, nullptr, &b.m_FullHeal2},
  };
  for (const auto& c : cases) {
    const auto block = CombatBlockAt(b, c.phase);
    const auto read = CombatBlockAt(readOnly, c.phase);
    // Both optionals are dereferenced below, so an empty one has to end the test here instead of
    // only counting as a failure.
    ASSERT_TRUE(block && read) << static_cast<int>(c.phase);
    // Generic because the writable and the read-only view are different types. The last two fields
    // are pointers already and are compared as they are, null included.
    const auto expectOwnFields = [&c](const auto& fields) {
      EXPECT_EQ(&fields.m_Present, c.present);
      EXPECT_EQ(&fields.m_Value, c.value);
      EXPECT_EQ(&fields.m_HitsAmount, c.hits);
      EXPECT_EQ(&fields.m_Target, c.target);
      EXPECT_EQ(&fields.m_Multiplier, c.multiplier);
      EXPECT_EQ(&fields.m_MultiplierValue, c.multiplierValue);
      EXPECT_EQ(fields.m_TrueDamage, c.trueDamage);
      EXPECT_EQ(fields.m_FullHeal, c.fullHeal);
    };
    // Names the phase in failures raised inside the lambda, whose own lines are the same for every
    // case.
    SCOPED_TRACE(static_cast<int>(c.phase));
    expectOwnFields(*block);
    expectOwnFields(*read);
  }
  // SPECIAL and SPECIAL_2 have blocks too, but of another shape that SpecialBlockAt serves by
  // index, so the lookup by phase must be empty for them as well.
  for (const SkillPhase other : {SkillPhase::UNDEFINED, SkillPhase::FAST_STATUS_EFFECTS, SkillPhase::SPECIAL,
                                 SkillPhase::SPECIAL_2, SkillPhase::STAT_CHANGES, SkillPhase::CONDITION}) {
    EXPECT_FALSE(CombatBlockAt(b, other)) << static_cast<int>(other);
  }
}

TEST(SkillEffectBlocksTest, EachSpecialIndexReachesTheFieldsOfItsOwnBlock) {
  SkillEffectBlocks b;
  const auto first = SpecialBlockAt(b, false);
  EXPECT_EQ(&first.m_Present, &b.m_HasSpecial);
  EXPECT_EQ(&first.m_ResolveAfterExpirations, &b.m_SpecialResolveAfterExpirations);
  EXPECT_EQ(&first.m_Kind, &b.m_SpecialEffect);
  EXPECT_EQ(&first.m_Target, &b.m_TargetSpecial);
  EXPECT_EQ(&first.m_PoolOfRandomStatus, &b.m_PoolOfRandomStatus);
  EXPECT_EQ(&first.m_NumberOfRandomStatusApplied, &b.m_NumberOfRandomStatusApplied);
  EXPECT_EQ(&first.m_RandomStatusAmountMultiplier, &b.m_RandomStatusAmountMultiplier);
  EXPECT_EQ(&first.m_StatusEffectFilter, &b.m_StatusEffectTypeSpecial);
  EXPECT_EQ(&first.m_StatusEffect, &b.m_StatusEffectSpecial);
  EXPECT_EQ(&first.m_Amount, &b.m_AmountSpecial);

  // std::as_const selects the read-only overload; the addresses still belong to b, since the view
  // refers to its fields and copies nothing.
  const auto second = SpecialBlockAt(std::as_const(b), true);
  EXPECT_EQ(&second.m_Present, &b.m_HasSecondSpecial);
  EXPECT_EQ(&second.m_ResolveAfterExpirations, &b.m_SpecialResolveAfterExpirations2);
  EXPECT_EQ(&second.m_Kind, &b.m_SpecialEffect2);
  EXPECT_EQ(&second.m_Target, &b.m_TargetSpecial2);
  EXPECT_EQ(&second.m_PoolOfRandomStatus, &b.m_PoolOfRandomStatus2);
  EXPECT_EQ(&second.m_NumberOfRandomStatusApplied, &b.m_NumberOfRandomStatusApplied2);
  EXPECT_EQ(&second.m_RandomStatusAmountMultiplier, &b.m_RandomStatusAmountMultiplier2);
  EXPECT_EQ(&second.m_StatusEffectFilter, &b.m_StatusEffectTypeSpecial2);
  EXPECT_EQ(&second.m_StatusEffect, &b.m_StatusEffectSpecial2);
  EXPECT_EQ(&second.m_Amount, &b.m_AmountSpecial2);
}

}  // namespace
}  // namespace Raid
