// Power and mastery records: each kind of power effect carries only its own
// fields, and mastery effects keep their per-quality positions.
#include <string>
#include <vector>

#include "content/convert/sim_data_converter.h"
#include "content/defs/power_def.h"
#include "content/testing/converted_catalogue_fixture.h"
#include "sim/values/decimal.h"

namespace {

using Raid::Decimal;

// Adds nothing to the fixture. The tests convert single definitions straight from `manager`, so a
// failure here points at one converter and not at the build of the whole database.
class DatabaseRecordsTest : public content_testing::ConvertedCatalogueFixture {};

// Effects 0 and 1 apply a status effect, 2 grants a passive skill and 3 changes stats. Each block
// checks the fields of its own kind and that fields of other kinds keep their defaults.
TEST_F(DatabaseRecordsTest, EachPowerEffectCarriesOnlyTheFieldsOfItsKind) {
  const Raid::Power power = SimDataConverter::CreatePower(manager.GetPowerById("power_0001"));
  EXPECT_EQ(power.m_PowerDefId, std::optional<std::string>("power_0001"));
  ASSERT_NE(power.m_RaidIDs, nullptr);
  EXPECT_EQ(*power.m_RaidIDs, std::vector<std::string>{"raid_0001"});
  // Has to stop the test on failure, because the blocks below index 0 to 3 unchecked.
  ASSERT_EQ(power.m_Effects.size(), 4u);

  const Raid::PowerEffect& stun = power.m_Effects[0];
  ASSERT_TRUE(stun.m_StatusEffect);
  EXPECT_TRUE(stun.m_StatusEffectAmountPerLevel.empty()) << "the status effect has no amount";
  EXPECT_EQ(stun.m_StatChangesExpiration, Raid::Expiration::NEVER) << "not a stat change";
  EXPECT_EQ(stun.m_ManaAlterationSkillType, Raid::ManaAlterationSkillType::NONE) << "not a mana alteration";
  EXPECT_FALSE(stun.m_PassiveSkillId);

  const Raid::PowerEffect& burn = power.m_Effects[1];
  // 2.5 is parsed from text, so the expected value never passes through a binary floating-point
  // literal.
  EXPECT_EQ(burn.m_StatusEffectAmountPerLevel, (std::vector<Decimal>{Decimal(1), Decimal::Parse("2.5")}));

  const Raid::PowerEffect& passive = power.m_Effects[2];
  EXPECT_EQ(passive.m_PassiveSkillId, std::optional<std::string>("skill_0009"));
  EXPECT_EQ(passive.m_PassiveSkillAmountPerLevel, std::vector<Decimal>{Decimal::Parse("0.1")});
  EXPECT_EQ(passive.m_InstantEffect, Raid::InstantEffectType::NONE) << "a passive has no instant effect";
  EXPECT_TRUE(passive.m_StatChangesPerLevel.empty());
  EXPECT_EQ(passive.m_Amount, 7);

  const Raid::PowerEffect& stats = power.m_Effects[3];
  // Expected by number, so renumbering the enumeration changes what this line demands.
  EXPECT_EQ(stats.m_StatChangesExpiration, static_cast<Raid::Expiration>(2));
  ASSERT_EQ(stats.m_StatChangesPerLevel.size(), 1u);
  EXPECT_EQ(stats.m_StatChangesPerLevel[0].m_Attack, 3);
  EXPECT_EQ(stats.m_StatsMultiplier, Raid::StatsMultiplierType::FIRE_HEROES);
  EXPECT_EQ(stats.m_ManaAlterationSkillType, Raid::ManaAlterationSkillType::NONE);
  EXPECT_FALSE(stats.m_StatusEffect);
}

// An index in these lists stands for a quality, so an entry that converts to nothing must stay as
// an empty one.
TEST_F(DatabaseRecordsTest, MasteryEffectsKeepTheirQualityPositions) {
  const Raid::Mastery mastery = SimDataConverter::CreateMastery(manager.GetMasteryById("mastery_0007"));
  EXPECT_EQ(mastery.m_MasteryDefId, std::optional<std::string>("mastery_0007"));
  EXPECT_TRUE(mastery.m_Major);
  ASSERT_EQ(mastery.m_MasteryEffects.size(), 3u);
  const auto& statuses = mastery.m_MasteryEffects[0].m_QualityStatusEffectEffectValues;
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0].m_Amount, Decimal(2));
  EXPECT_FALSE(statuses[1].m_Id) << "an unknown status effect keeps its place, empty";
  // Here the empty entry comes first: were it dropped, ON_KILL would move from index 1 to 0 and
  // apply to the wrong quality.
  const auto& conditions = mastery.m_MasteryEffects[1].m_QualityConditionValues;
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_FALSE(conditions[0].m_ConditionData) << "a NONE condition keeps its place, empty";
  ASSERT_TRUE(conditions[1].m_ConditionData);
  EXPECT_EQ(conditions[1].m_ConditionData->m_Condition, Raid::ConditionType::ON_KILL);
  const Raid::Mastery::MasteryEffect& values = mastery.m_MasteryEffects[2];
  EXPECT_TRUE(values.m_ApplyQualityValueToSecond);
  EXPECT_EQ(values.m_QualityValues, (std::vector<Decimal>{Decimal::Parse("0.1"), Decimal(2)}));
  // Tells an absent list from an empty one, which a check on size would not do.
  EXPECT_FALSE(values.m_QualitySpecialEffectValues) << "no list, no array";
  EXPECT_FALSE(values.m_QualityCombatBlockValues);
}

}  // namespace
