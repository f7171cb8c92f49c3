#include "sim/database/skill_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sim/records/asset_id.h"
#include "sim/database/game_database.h"
#include "sim/combat/skill.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

Mastery LevelMastery(const char* id, std::vector<Decimal> values) {
  Mastery mastery;
  mastery.m_MasteryDefId = id;
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = SkillValueType::LEVEL;
  effect.m_QualityValues = std::move(values);
  mastery.m_MasteryEffects.push_back(effect);
  return mastery;
}

Rune MakeRune(const char* id, std::vector<SkillCreationData::MasteryProgressData> masteries, bool progression = false,
              bool ultimate = false) {
  Rune rune;
  rune.m_Id = id;
  rune.m_HasProgression = progression;
  rune.m_IsUltimate = ultimate;
  rune.m_Masteries = std::move(masteries);
  return rune;
}

// A mastery that retargets the first damage block, at every quality.
Mastery RetargetMastery(const char* id, TargetType target) {
  Mastery mastery;
  mastery.m_MasteryDefId = id;
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::CHANGE_TARGET;
  effect.m_QualityRetargeting = {{target, SkillPhase::DAMAGE_1}, {target, SkillPhase::DAMAGE_1}};
  mastery.m_MasteryEffects.push_back(effect);
  return mastery;
}

class SkillFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(Testing::MakeFixtureDatabaseRecord()); }
  void Load(StructGameDatabase record) { database_.Load(std::move(record)); }

  SkillPtr Create(const char* skillId, int32_t level, std::optional<std::string> rune = std::nullopt) {
    return CreateSkill(database_.Skills().At(skillId), database_, nullptr, std::string("owner"), level, 0, rune);
  }

  GameDatabase database_;
};

TEST_F(SkillFactoryTest, TheRecordIsCopiedWithAFreshCooldown) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  SkillCreationData& guard = record.skillsCreationData->at(2);
  guard.m_TotalCooldownTurns = 3;
  guard.m_CastTurns = 2;
  guard.m_RaidStatusEffects = std::vector<std::optional<StatusEffectData>>{std::nullopt, StatusEffectData()};
  Load(record);

  const auto collectible = std::make_shared<const CollectibleData>();
  SkillPtr skill = CreateSkill(database_.Skills().At(Ids::kGuard), database_, collectible, std::string("owner"), 1, 4,
                               std::nullopt);
  EXPECT_EQ(skill->m_TotalCooldownTurns, 0);
  EXPECT_EQ(skill->m_CooldownTurns, 2);
  EXPECT_EQ(skill->m_CastTurns, 2);
  EXPECT_EQ(skill->m_CosmeticLevel, 4);
  EXPECT_EQ(skill->m_OwnerId, "owner");
  EXPECT_EQ(skill->m_CollectibleData, collectible);
  ASSERT_EQ(skill->m_RaidStatusEffects->size(), 2u);
  EXPECT_FALSE((*skill->m_RaidStatusEffects)[0].has_value());
  EXPECT_TRUE((*skill->m_RaidStatusEffects)[1].has_value());
  EXPECT_EQ(skill->m_Shield1, Decimal(5));
}

TEST_F(SkillFactoryTest, LevelMasteriesCollectFromTheHighestLevelDown) {
  // Strike: level 2 adds a sharpness tier, level 3 a cooldown cut.
  struct Case {
    int32_t level;
    int32_t damage;
  };
  for (const Case& c : {Case{0, 10}, Case{1, 10}, Case{2, 12}, Case{3, 12}, Case{10, 12}}) {
    SkillPtr skill = Create(Ids::kStrike, c.level);
    EXPECT_EQ(skill->m_Level, c.level);
    EXPECT_EQ(skill->m_ExtraLevels, 0);
    EXPECT_EQ(skill->m_Damage1, Decimal(c.damage)) << "level " << c.level;
  }
  EXPECT_THROW(Create(Ids::kStrike, 11), std::out_of_range);
}

TEST_F(SkillFactoryTest, ATierMasteryCountsEveryMeetingAcrossRuneAndLevels) {
  // The sharp rune meets sharpness once, level 2 once more: quality 2.
  EXPECT_EQ(Create(Ids::kStrike, 2, std::string(Ids::kSharpRune))->m_Damage1, Decimal(14));

  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  record.runes->push_back(MakeRune("rune_grow", {{Ids::kSharpness, 1, Decimal(100), true, false}}, true));
  Load(record);
  // A progressing rune at level 2 (initial level 1) is met twice, level 2
  // once more: quality 3.
  EXPECT_EQ(Create(Ids::kStrike, 2, std::string("rune_grow"))->m_Damage1, Decimal(16));
  // At level 0, below the initial level, the progressing rune adds nothing.
  EXPECT_EQ(Create(Ids::kStrike, 0, std::string("rune_grow"))->m_Damage1, Decimal(10));
}

TEST_F(SkillFactoryTest, RuneLevelBonusRoundsToEvenAndIsCappedAtTheMaximum) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  record.masteries->push_back(LevelMastery("mastery_plus2", {Decimal(2)}));
  record.masteries->push_back(LevelMastery("mastery_plus0", {Decimal(0)}));
  record.runes->push_back(MakeRune("rune_35", {{Ids::kAscension, 2, Decimal(100), false, false}}));
  record.runes->push_back(MakeRune("rune_plus2", {{"mastery_plus2", 1, Decimal(100), false, false}}));
  record.runes->push_back(MakeRune("rune_plus0", {{"mastery_plus0", 1, Decimal(100), false, false}}));
  Load(record);

  struct Case {
    const char* name;
    const char* rune;
    int32_t level;
    int32_t finalLevel;
    int32_t extraLevels;
  };
  const Case cases[] = {
      {"2.5 rounds to 2", Ids::kAscendRune, 3, 5, 2},
      {"3.5 rounds to 4", "rune_35", 3, 7, 4},
      {"9 + 2 is capped at 10", "rune_plus2", 9, 10, 1},
      {"12 with no bonus is capped at 10", "rune_plus0", 12, 10, -2},
  };
  for (const Case& c : cases) {
    SkillPtr skill = Create(Ids::kStrike, c.level, std::string(c.rune));
    EXPECT_EQ(skill->m_Level, c.finalLevel) << c.name;
    EXPECT_EQ(skill->m_ExtraLevels, c.extraLevels) << c.name;
    EXPECT_EQ(skill->m_RuneId, c.rune) << c.name;
  }
  // Levels from the rune unlock level masteries: level 1 + 2 reaches the
  // sharpness of level 2.
  EXPECT_EQ(Create(Ids::kStrike, 1, std::string(Ids::kAscendRune))->m_Damage1, Decimal(12));
}

TEST_F(SkillFactoryTest, AnUltimateRuneSkipsTheEntriesMarkedForIt) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  record.runes->push_back(MakeRune("rune_ultimate", {}, false, true));
  Mastery cast;
  cast.m_MasteryDefId = "mastery_cast";
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = SkillValueType::CAST;
  effect.m_QualityValues = {Decimal(1)};
  cast.m_MasteryEffects = {effect};
  record.masteries->push_back(cast);
  // Level 1 grants one cast turn, marked to be ignored for ultimates.
  (*record.skillsCreationData->at(0).m_LevelProgress)[0].m_MasteryProgressDataList->push_back(
      {"mastery_cast", 1, Decimal(100), false, true});
  Load(record);
  EXPECT_EQ(Create(Ids::kStrike, 1)->m_CastTurns, 1);
  EXPECT_EQ(Create(Ids::kStrike, 1, std::string("rune_ultimate"))->m_CastTurns, 0);
  EXPECT_EQ(Create(Ids::kStrike, 1, std::string(Ids::kSharpRune))->m_CastTurns, 1);
}

TEST_F(SkillFactoryTest, RuneEdgeCases) {
  // An empty rune id is no rune.
  SkillPtr empty = Create(Ids::kStrike, 2, std::string());
  EXPECT_EQ(empty->m_RuneId, "");
  EXPECT_EQ(empty->m_Damage1, Decimal(12));
  // Without level progress the rune is not even looked up.
  SkillPtr passive = Create(Ids::kThornAura, 3, std::string("rune_missing"));
  EXPECT_EQ(passive->m_RuneId, "rune_missing");
  EXPECT_EQ(passive->m_Level, 3);
  EXPECT_TRUE(passive->m_PassiveData.has_value());
  // With level progress an unknown rune fails.
  EXPECT_THROW(Create(Ids::kStrike, 2, std::string("rune_missing")), KeyNotFoundError);
}

TEST_F(SkillFactoryTest, AMissingMasteryOrQualityFailsTheCreation) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  (*record.skillsCreationData->at(1).m_LevelProgress)[0].m_MasteryProgressDataList->push_back(
      {"mastery_missing", 1, Decimal(100), false, false});
  record.runes->push_back(MakeRune("rune_q9", {{Ids::kAscension, 9, Decimal(100), false, false}}));
  Load(record);
  EXPECT_THROW(Create(Ids::kMend, 1), KeyNotFoundError);
  EXPECT_THROW(Create(Ids::kStrike, 1, std::string("rune_q9")), std::out_of_range);
}

TEST_F(SkillFactoryTest, MasteriesApplyTiersFirstThenTheRuneThenLevelsFromTheHighestDown) {
  // Retargetings do not commute: the one applied last decides the target.
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  record.masteries->push_back(RetargetMastery("retarget_random", TargetType::RANDOM_ENEMY));
  record.masteries->push_back(RetargetMastery("retarget_ally", TargetType::ALLY));
  record.masteries->push_back(RetargetMastery("retarget_self", TargetType::SELF));
  record.masteries->push_back(RetargetMastery("retarget_all", TargetType::ALL_ENEMIES));
  record.runes->push_back(MakeRune("rune_all", {{"retarget_all", 1, Decimal(100), false, false}}));
  SkillCreationData& strike = record.skillsCreationData->at(0);
  (*strike.m_LevelProgress)[0].m_MasteryProgressDataList->push_back({"retarget_random", 1, Decimal(100), true, false});
  (*strike.m_LevelProgress)[2].m_MasteryProgressDataList->push_back({"retarget_ally", 1, Decimal(100), false, false});
  (*strike.m_LevelProgress)[4].m_MasteryProgressDataList->push_back({"retarget_self", 1, Decimal(100), false, false});
  Load(record);

  struct Case {
    const char* name;
    int32_t level;
    std::optional<std::string> rune;
    TargetType target;
  };
  const Case cases[] = {
      {"no level mastery yet", 0, std::nullopt, TargetType::ENEMY},
      {"level 1's tier mastery alone", 1, std::nullopt, TargetType::RANDOM_ENEMY},
      // Met after level 3's fixed mastery, level 1's tier mastery is still
      // applied before it.
      {"tiers before fixed qualities", 3, std::nullopt, TargetType::ALLY},
      // Level 5's mastery is met before level 3's, so level 3's lands last.
      {"levels walk down from the highest", 5, std::nullopt, TargetType::ALLY},
      {"the rune alone", 0, std::string("rune_all"), TargetType::ALL_ENEMIES},
      // The rune's mastery is met before every level's.
      {"the rune comes before the levels", 3, std::string("rune_all"), TargetType::ALLY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Create(Ids::kStrike, c.level, c.rune)->m_TargetDamage1, c.target) << c.name;
  }
}

TEST_F(SkillFactoryTest, AFixedQualityMasteryMetTwiceAppliesTwice) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  Mastery cast;
  cast.m_MasteryDefId = "mastery_cast";
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = SkillValueType::CAST;
  effect.m_QualityValues = {Decimal(1), Decimal(10)};
  cast.m_MasteryEffects = {effect};
  record.masteries->push_back(cast);
  SkillCreationData& strike = record.skillsCreationData->at(0);
  (*strike.m_LevelProgress)[0].m_MasteryProgressDataList->push_back({"mastery_cast", 1, Decimal(100), false, false});
  (*strike.m_LevelProgress)[1].m_MasteryProgressDataList->push_back({"mastery_cast", 2, Decimal(100), false, false});
  Load(record);
  // Each meeting at its own quality: 1, then 1 + 10.
  EXPECT_EQ(Create(Ids::kStrike, 1)->m_CastTurns, 1);
  EXPECT_EQ(Create(Ids::kStrike, 2)->m_CastTurns, 11);
}

}  // namespace
}  // namespace Raid
