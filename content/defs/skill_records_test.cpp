// Condition, passive and effect records: their defaults, what the
// simulator is given of them, decimals read exactly from their digits.
#include <gtest/gtest.h>

#include "content/defs/skill_condition_data.h"
#include "content/defs/skill_passive_data.h"
#include "content/defs/skill_vfx.h"
#include "content/testing/catalogue_fixture.h"

namespace {

using Raid::ConditionType;
using Raid::PassiveTrigger;
using Raid::SpecialEffectType;
using Raid::StatusEffectFilter;
using Raid::StatusEffectType;

TEST(SkillRecordsTest, ANewConditionHasNoConditionAnEmptyPoolAndOneHit) {
  const SkillConditionData condition;
  EXPECT_FALSE(condition.HasCondition());
  EXPECT_TRUE(condition.m_PoolOfRandomStatus.empty());
  EXPECT_EQ(condition.m_ModifierHitsAmount, 1);
  EXPECT_FALSE(condition.m_ModifierStatusEffect.has_value());
  EXPECT_FALSE(condition.m_ModifierStatChanges.has_value());
}

// The first multiplier has more digits than a double can hold, so comparing the text shows that
// the value never passes through binary floating point.
TEST(SkillRecordsTest, StatChangeMultipliersAreReadExactlyFromTheirDigits) {
  const auto condition = Raid::Json::Parse<SkillConditionData>(R"({"m_Condition": 6, "m_Modifier": 3,
      "m_ModifierAdditionalEffects": 4, "m_ModifierHitsAmount": 2,
      "m_ModifierStatChanges": {"m_BuffsAndDebuffs": {"m_Attack": 5}, "m_Expiration": 1, "m_Target": 1,
                                "m_Multiplier": 1, "m_MultiplierValue": 0.3333333333333333333333333333},
      "m_ModifierStatusEffect": {"m_StatusEffectDef": "status_effect_0169", "m_ChancePerHit": 35.5},
      "m_PoolOfRandomStatus": [{"m_StatusEffectDef": "status_effect_0004", "m_BaseAmount": 1.25}]})");
  EXPECT_TRUE(condition.HasCondition());
  EXPECT_EQ(condition.m_ModifierHitsAmount, 2);
  ASSERT_TRUE(condition.m_ModifierStatChanges.has_value());
  EXPECT_EQ(condition.m_ModifierStatChanges->m_MultiplierValue.ToString(), "0.3333333333333333333333333333");
  EXPECT_EQ(condition.m_ModifierStatChanges->m_BuffsAndDebuffs->m_Attack, 5);
  ASSERT_TRUE(condition.m_ModifierStatusEffect.has_value());
  EXPECT_EQ(condition.m_ModifierStatusEffect->m_StatusEffectDef, "status_effect_0169");
  // The JSON leaves the hit count out, so this is the record's default showing through next to the
  // members that were given.
  EXPECT_EQ(condition.m_ModifierStatusEffect->m_HitsAmount, 1);
  ASSERT_EQ(condition.m_PoolOfRandomStatus.size(), 1u);
  // 1.25 has an exact binary form, so plain equality is enough for this float.
  EXPECT_EQ(condition.m_PoolOfRandomStatus[0].m_BaseAmount, 1.25f);

  // The trailing zero matters here: 1.10 and 1.1 are equal as numbers, but the text must come back
  // with the scale it was written with.
  const auto passive = Raid::Json::Parse<SkillPassiveData>(
      R"({"m_Trigger": 4, "m_Effect": 2, "m_StatChanges": {"m_MultiplierValue": 1.10}})");
  ASSERT_TRUE(passive.m_StatChanges.has_value());
  EXPECT_EQ(passive.m_StatChanges->m_MultiplierValue.ToString(), "1.10") << "the scale as written";
}

// Covers the five triggers that read a condition and three that don't, including the default NONE.
TEST(SkillRecordsTest, OnlyTheTriggersThatCheckAConditionCarryIt) {
  const struct {
    PassiveTrigger trigger;
    bool reads;
  } cases[] = {
      {PassiveTrigger::START_OF_ROUND, true},
      {PassiveTrigger::END_OF_ROUND, true},
      {PassiveTrigger::PLAY_SKILL, true},
      {PassiveTrigger::TARGETED_BY_SKILL, true},
      {PassiveTrigger::DURING_PLAY_SKILL, true},
      {PassiveTrigger::ON_KILL, false},
      {PassiveTrigger::NONE, false},
      {PassiveTrigger::ON_RECEIVE_STATUS_EFFECT, false},
  };
  for (const auto& c : cases) {
    SkillPassiveData passive;
    passive.m_Trigger = c.trigger;
    // Every row sets a real condition, so a false answer has to come from the trigger and not from
    // an empty condition.
    passive.m_Condition = ConditionType::HAS_SHIELD;
    // The trigger is cast to an integer because a scoped enum has no stream output of its own to
    // name the failing row.
    EXPECT_EQ(passive.TriggerReadsCondition(), c.reads) << static_cast<int>(c.trigger);
  }
}

TEST(SkillRecordsTest, OnlyAComboConditionKeepsItsElement) {
  SkillPassiveData passive;
  // Water differs from the member's default of fire, so getting it back shows that the set value
  // was carried. The second check changes only the condition type, and the stored water is then
  // reported as undefined.
  passive.m_ConditionalElement = Raid::Element::WATER;
  passive.m_Condition = ConditionType::COMBO;
  EXPECT_EQ(passive.CarriedConditionalElement(), Raid::Element::WATER);
  passive.m_Condition = ConditionType::TRIFORCE;
  EXPECT_EQ(passive.CarriedConditionalElement(), Raid::Element::UNDEFINED);
}

// The filter is carried for INCREASE_STATUS_AMOUNT alone, and the specific effect needs the
// SPECIFIC filter as well. So BUFF keeps its filter but gives no effect, SPECIFIC keeps both, and
// DISPEL falls back to ANY and UNDEFINED although its filter is SPECIFIC.
TEST(SkillRecordsTest, TheSpecialStatusFilterIsCarriedOnlyForIncreaseStatusAmount) {
  const struct {
    SpecialEffectType special;
    StatusEffectFilter filter;
    StatusEffectFilter carriedFilter;
    StatusEffectType carriedEffect;
  } cases[] = {
      {SpecialEffectType::INCREASE_STATUS_AMOUNT, StatusEffectFilter::BUFF, StatusEffectFilter::BUFF,
       StatusEffectType::UNDEFINED},
      {SpecialEffectType::INCREASE_STATUS_AMOUNT, StatusEffectFilter::SPECIFIC, StatusEffectFilter::SPECIFIC,
       StatusEffectType::STUN},
      {SpecialEffectType::DISPEL, StatusEffectFilter::SPECIFIC, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED},
  };
  for (const auto& c : cases) {
    SkillConditionData condition;
    condition.m_SpecialEffect = c.special;
    condition.m_StatusEffectTypeSpecial = c.filter;
    // The effect is set to STUN in every row, so an UNDEFINED result shows the accessor holding it
    // back.
    condition.m_StatusEffectSpecial = StatusEffectType::STUN;
    EXPECT_EQ(condition.CarriedStatusEffectTypeSpecial(), c.carriedFilter);
    EXPECT_EQ(condition.CarriedStatusEffectSpecial(), c.carriedEffect);
  }
}

// Both key frame lists start with one zero point and not empty, so code that reads the first
// element of a new effect finds one.
TEST(SkillRecordsTest, ANewEffectLivesFourSecondsFliesOneAndHasOneZeroKeyFramePerCurve) {
  const SkillVFX vfx;
  EXPECT_EQ(vfx.m_VisualEffectsDuration, 4.0f);
  EXPECT_EQ(vfx.m_FlashAndHitDuration, 4.0f);
  EXPECT_EQ(vfx.m_ProjectileDuration, 1.0f);
  ASSERT_EQ(vfx.m_KeyFrameX.size(), 1u);
  ASSERT_EQ(vfx.m_KeyFrameY.size(), 1u);
  EXPECT_EQ(vfx.m_KeyFrameX[0], engine::Vec2{});
  EXPECT_EQ(vfx.m_VfxType, SkillVFX::VFX_TYPE::BASIC);
}

class EffectRecordsTest : public content_testing::CatalogueFixture {};

// Loads one good and one faulty effect from the same catalogue, showing that the faulty one fails
// alone and leaves its neighbour usable.
TEST_F(EffectRecordsTest, EffectRecordsLoadFromTheCatalogue) {
  auto fireball = assets.Load<SkillVFX>("vfx_fireball");
  auto broken = assets.Load<SkillVFX>("vfx_broken");
  // Both loads are requested before this step, and their results are read only after it.
  h.Step();
  const std::shared_ptr<const SkillVFX> vfx = fireball.Shared();
  ASSERT_NE(vfx, nullptr);
  EXPECT_EQ(vfx->m_VfxType, SkillVFX::VFX_TYPE::PROJECTILE);
  EXPECT_EQ(vfx->m_ProjectileDuration, 0.75f);
  EXPECT_EQ(vfx->m_VisualEffectsDuration, 4.0f) << "left out: the default";
  EXPECT_EQ(vfx->m_ProjectileSpawnPoint, BodyPoint::RIGHT_HAND);
  ASSERT_EQ(vfx->m_VisualEffectsTarget.size(), 1u);
  EXPECT_EQ(vfx->m_VisualEffectsTarget[0].m_Vfx, "fx_burn");
  EXPECT_TRUE(vfx->m_VisualEffectsTarget[0].m_FollowCharacter);
  // The extra parentheses keep the commas inside the braces from being taken as separators between
  // macro arguments.
  EXPECT_EQ(vfx->m_AOEOffset, (engine::Vec3{1.0f, 0.5f, 0.0f}));
  EXPECT_EQ(vfx->m_HeightCurve.Evaluate(1.0f), 2.0f);
  EXPECT_EQ(vfx->m_KeyFrameY.size(), 2u);
  EXPECT_TRUE(broken.Failed());
  // The error line gives the file, the entry's index and id, and the path down to the curve key's
  // member, so a content author can find the bad value. It must appear exactly once.
  EXPECT_EQ(h.GetJournal().Count("assets", "effects.json entry 1 (vfx_broken), member m_HeightCurve[0].time"), 1u);
}

}  // namespace
