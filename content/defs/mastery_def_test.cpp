// How masteries are read and how many quality tiers they define.
#include "content/defs/mastery_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/testing/hero_catalogue_fixture.h"
#include "engine/core/harness.h"

namespace {

using Kind = Raid::MasteryEffectType;

// Gives an effect of one kind with empty lists and absent optional ones, so a case fills just the
// list it is about.
MasteryDef::MasteryEffect EffectOf(Kind kind) {
  MasteryDef::MasteryEffect effect;
  effect.m_TypeOfEffect = kind;
  return effect;
}

TEST(MasteryDefTest, TheTierCountIsTheLongestListOfTheKindsThatHaveOne) {
  MasteryDef::MasteryEffect increase = EffectOf(Kind::INCREASE_STAT);
  increase.m_QualityValues = {1.0f, 2.0f, 3.0f};
  MasteryDef::MasteryEffect condition = EffectOf(Kind::ADD_CONDITION);
  condition.m_QualityConditionValues.resize(5);
  // Lists a kind does not use do not count.
  MasteryDef::MasteryEffect remove = EffectOf(Kind::REMOVE_COMBAT_BLOCK);
  // Seven values, more than any expected count: if the list were read for this kind, the second
  // case would give 7 instead of 0.
  remove.m_QualityValues = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
  // The optional list stays absent, which must count as 0 beside the 3 values of `increase`.
  MasteryDef::MasteryEffect special = EffectOf(Kind::ADD_SPECIAL);
  MasteryDef::MasteryEffect blocks = EffectOf(Kind::ADD_COMBAT_BLOCK);
  // Builds the optional vector in place with two default blocks.
  blocks.m_QualityCombatBlockValues.emplace(2);
  // The cast makes a kind outside the enumeration. It sits between known effects in its case, so
  // the expected 0 shows that the 5 conditions met before it are discarded, not kept.
  MasteryDef::MasteryEffect unknown = EffectOf(static_cast<Kind>(13));
  unknown.m_QualityValues = {1.0f};

  const struct {
    const char* what;
    std::vector<MasteryDef::MasteryEffect> effects;
    int32_t count;
  } cases[] = {
      {"no effects", {}, 0},
      {"kinds without a list", {remove, EffectOf(Kind::ADD_ATTRIBUTE), EffectOf(Kind::REMOVE_ATTRIBUTE)}, 0},
      {"3 values and 5 conditions", {increase, condition}, 5},
      {"an absent special list", {special, increase}, 3},
      {"2 combat blocks", {blocks}, 2},
      {"a kind outside the enumeration", {condition, unknown, increase}, 0},
  };
  for (const auto& c : cases) {
    MasteryDef mastery;
    mastery.m_MasteryEffects = c.effects;
    EXPECT_EQ(mastery.GetQualityTierCount(), c.count) << c.what;
  }
}

using MasteryReadingTest = content_testing::HeroCatalogueFixture;

TEST_F(MasteryReadingTest, EveryFieldIsReadFromItsEntry) {
  const auto mastery = Load<MasteryDef>("Searing Edge");
  ASSERT_NE(mastery, nullptr);
  EXPECT_EQ(mastery->m_Id, "mastery_0001");
  EXPECT_TRUE(mastery->m_Major);
  EXPECT_TRUE(mastery->m_IgnoreIfUltimate);
  EXPECT_FALSE(mastery->m_GrowsThroughQualityTiers);
  EXPECT_EQ(mastery->m_RawMasteryDescription, "Deals [0_qualityValue] more damage.");
  EXPECT_EQ(mastery->m_MasteryIcon.m_Water, "mastery_water");
  EXPECT_TRUE(mastery->m_MasteryIcon.m_Nature.empty());
  ASSERT_EQ(mastery->m_MasteryEffects.size(), 4u);
  EXPECT_EQ(mastery->m_MasteryEffects[0].m_QualityValues, (std::vector<float>{1.5f, 2.0f, 2.5f}));
  EXPECT_FALSE(mastery->m_MasteryEffects[0].m_QualitySpecialValues.has_value()) << "absent, not empty";
  ASSERT_EQ(mastery->m_MasteryEffects[2].m_QualityRetargeting.size(), 1u);
  EXPECT_EQ(mastery->m_MasteryEffects[2].m_QualityRetargeting[0].m_NewTargetOfSkill, Raid::TargetType::ALL_ENEMIES);
  // Checked with ASSERT because the following lines dereference the optional, which is undefined
  // without a value.
  ASSERT_TRUE(mastery->m_MasteryEffects[3].m_QualityCombatBlockValues.has_value());
  EXPECT_EQ((*mastery->m_MasteryEffects[3].m_QualityCombatBlockValues)[0].m_Value, 12.5f);
  EXPECT_EQ((*mastery->m_MasteryEffects[3].m_QualityCombatBlockValues)[0].m_HitsAmount, 1) << "the default";
  // The longest list sets the count: the first effect has 3 values and the third 1 retarget, so
  // the 5 comes from another effect.
  EXPECT_EQ(mastery->GetQualityTierCount(), 5);

  const auto plain = Load<MasteryDef>("Plain Habit");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetQualityTierCount(), 0);
}

// The message has to name the entry and the member with its list indexes, so a wrong value can be
// found in nested data.
TEST_F(MasteryReadingTest, AWrongTypedRetargetIsRefusedWithItsPath) {
  ExpectRefused<MasteryDef>(
      "Warped Habit",
      "masteries.json entry 2 (Warped Habit), member m_MasteryEffects[0].m_QualityRetargeting[0].m_NewTargetOfSkill");
}

}  // namespace
