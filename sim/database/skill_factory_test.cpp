/*
 * Checks that CreateSkill turns a creation record into the expected skill: what is copied, how the
 * final level is worked out, which masteries apply and in what order, and what throws. Every test
 * starts with the fixture database loaded; a test that needs other runes, masteries or level
 * entries edits a fresh fixture record and loads that before it builds a skill. The Strike skill
 * carries most cases: its damage of 10 grows by 2 with each sharpness tier, so the damage tells
 * how often sharpness was met. The last two tests compare whole skills through one helper,
 * ExpectSameSkill.
 */
#include "sim/database/skill_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/records/asset_id.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

// Builds a mastery whose only effect raises the level. Element n - 1 of `values` is the bonus at
// quality n, so a list of one value is valid at quality 1 alone. Skill::ApplyMastery changes
// nothing for such an effect; the bonus shows only through the final level that the factory works
// out.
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

// The two flags default to a rune that neither progresses with the level nor counts as an
// ultimate, so a test names them only when it is about them.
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
  // Two equal entries, so qualities 1 and 2 both retarget the same way; AtQuality throws for a
  // quality past the list.
  effect.m_QualityRetargeting = {{target, SkillPhase::DAMAGE_1}, {target, SkillPhase::DAMAGE_1}};
  mastery.m_MasteryEffects.push_back(effect);
  return mastery;
}

// A creation record whose every field holds a value unlike its default and
// unlike the same field of the other block, so that a field the factory
// drops, or takes from its sibling, shows. No level progress: nothing but
// the copy touches the skill.
SkillCreationData EveryFieldSet() {
  SkillCreationData r;
  StatusEffectData status;
  status.m_Id = "status_every_field";
  StatusEffectData pooled1;
  pooled1.m_Id = "status_pool_1";
  StatusEffectData pooled2;
  pooled2.m_Id = "status_pool_2";
  SkillCondition condition;
  condition.m_ModifierCombatExtraValue = Decimal(91);
  PassiveData passive;
  passive.m_ValueChange = Decimal(92);

  r.m_Name = "every field";
  r.m_SkillDefId = "skill_every_field";
  r.m_HeroDefId = "hero_every_field";
  r.m_ManaCost = 1;
  r.m_UltimateCost = 2;
  // A filled slot followed by an empty one: the copy has to keep the empty slot, because masteries
  // address status effects by position.
  r.m_RaidStatusEffects = std::vector<std::optional<StatusEffectData>>{status, std::nullopt};
  r.m_StatChanges = std::vector<std::optional<SkillStatChanges>>{
      SkillStatChanges(CharacterStats(), Expiration::NEVER, TargetType::ALL, MultiplierType::GROWING, Decimal(93))};
  r.m_Melee = true;
  r.m_SkillCondition = condition;
  r.m_IsPrimary = true;
  r.m_IsUltimate = true;
  // Unlike the cast turns below on purpose: the skill's running cooldown starts from the cast
  // turns, and equal numbers would hide a mix-up.
  r.m_TotalCooldownTurns = 3;
  r.m_CastTurns = 4;
  r.m_UsesPerRaid = 5;
  r.m_Instant = true;
  r.m_IgnoreStats = true;
  r.m_LoseShieldAfterSkill = true;
  r.m_IsPassive = true;
  r.m_PassiveData = passive;

  r.m_HasShield = true;
  r.m_HasSecondShield = true;
  r.m_Shield1 = Decimal(11);
  r.m_Shield2 = Decimal(12);
  r.m_HitsAmountShield1 = 13;
  r.m_HitsAmountShield2 = 14;
  r.m_TargetShield1 = TargetType::SELF;
  r.m_TargetShield2 = TargetType::ALLY;
  r.m_MultiplierShield1 = MultiplierType::ATTACK;
  r.m_MultiplierShield2 = MultiplierType::SUPPORT;
  r.m_MultiplierValueShield1 = Decimal(15);
  r.m_MultiplierValueShield2 = Decimal(16);

  r.m_HasSpecial = true;
  r.m_HasSecondSpecial = true;
  r.m_SpecialResolveAfterExpirations = true;
  r.m_SpecialResolveAfterExpirations2 = true;
  r.m_SpecialEffect = SpecialEffectType::DISPEL;
  r.m_SpecialEffect2 = SpecialEffectType::DRAW;
  r.m_TargetSpecial = TargetType::ENEMY;
  r.m_TargetSpecial2 = TargetType::ALL_ENEMIES;
  r.m_PoolOfRandomStatus = {pooled1};
  // One entry more than the first pool, so that swapped pools differ in size as well as in
  // content.
  r.m_PoolOfRandomStatus2 = {pooled1, pooled2};
  r.m_NumberOfRandomStatusApplied = 21;
  r.m_NumberOfRandomStatusApplied2 = 22;
  // Halves are exact in binary floating point, so the test can compare these two with plain
  // equality.
  r.m_RandomStatusAmountMultiplier = 23.5F;
  r.m_RandomStatusAmountMultiplier2 = 24.5F;
  r.m_StatusEffectTypeSpecial = StatusEffectFilter::BUFF;
  r.m_StatusEffectTypeSpecial2 = StatusEffectFilter::DEBUFF;
  r.m_StatusEffectSpecial = StatusEffectType::STUN;
  r.m_StatusEffectSpecial2 = StatusEffectType::TAUNT;
  r.m_AmountSpecial = 25;
  r.m_AmountSpecial2 = 26;

  r.m_HasDamage = true;
  r.m_HasSecondDamage = true;
  r.m_Damage1 = Decimal(31);
  r.m_Damage2 = Decimal(32);
  r.m_HitsAmountDamage1 = 33;
  r.m_HitsAmountDamage2 = 34;
  r.m_TargetDamage1 = TargetType::RANDOM_ENEMY;
  r.m_TargetDamage2 = TargetType::ADJACENT_ENEMIES;
  r.m_MultiplierDamage1 = MultiplierType::CASTER_BUFFS;
  r.m_MultiplierDamage2 = MultiplierType::TARGET_BUFFS;
  r.m_MultiplierValueDamage1 = Decimal(35);
  r.m_MultiplierValueDamage2 = Decimal(36);

  r.m_HasHeal = true;
  r.m_HasSecondHeal = true;
  r.m_Heal1 = Decimal(41);
  r.m_Heal2 = Decimal(42);
  r.m_FullHeal1 = true;
  r.m_FullHeal2 = true;
  r.m_HitsAmountHeal1 = 43;
  r.m_HitsAmountHeal2 = 44;
  r.m_TargetHeal1 = TargetType::SELF_AND_ALLY;
  r.m_TargetHeal2 = TargetType::ALL_ALLIES;
  r.m_MultiplierHeal1 = MultiplierType::CASTER_DEBUFFS;
  r.m_MultiplierHeal2 = MultiplierType::TARGET_DEBUFFS;
  r.m_MultiplierValueHeal1 = Decimal(45);
  r.m_MultiplierValueHeal2 = Decimal(46);

  r.m_IsTrueDamage1 = true;
  r.m_IsTrueDamage2 = true;
  r.m_HasFocus = true;
  r.m_HasExecute = true;
  r.m_KeepRandomConsistent = true;
  r.m_IgnoresShield = true;
  r.m_AdditionalCritChance = 51;
  r.m_AdditionalCritDamage = 52;
  r.m_Rarity = RarityType::EPIC;
  r.m_Element = Element::WATER;
  // Without level progress the factory neither looks up the rune nor caps the level, so the copy
  // test can pass a rune id and level 6 without preparing anything for them.
  r.m_LevelProgress = std::nullopt;
  return r;
}

class SkillFactoryTest : public ::testing::Test {
 protected:
  // Runs before every test on a new fixture object, so what one test loads never reaches another.
  void SetUp() override { Load(Testing::MakeFixtureDatabaseRecord()); }
  // Takes the record by value: a test that passes its local record hands over a copy, and changes
  // made to the local one afterwards do not reach the database. Edits therefore come before the
  // call.
  void Load(StructGameDatabase record) { database_.Load(std::move(record)); }

  // Builds from the record that the database itself holds, with no collectible, the owner "owner"
  // and cosmetic level 0. The tests that care about those arguments, or about a record from
  // outside the database, call CreateSkill directly.
  SkillPtr Create(const char* skillId, int32_t level, std::optional<std::string> rune = std::nullopt) {
    return CreateSkill(database_.Skills().At(skillId), database_, nullptr, std::string("owner"), level, 0, rune);
  }

  GameDatabase database_;
};

TEST_F(SkillFactoryTest, TheRecordIsCopiedWithAFreshCooldown) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  // The position in the list has to be that of the record which Ids::kGuard names, since the skill
  // is fetched by id further down.
  SkillCreationData& guard = record.skillsCreationData->at(2);
  guard.m_TotalCooldownTurns = 3;
  guard.m_CastTurns = 2;
  // The empty slot comes first, so a copy that dropped it would move the second status to the
  // front and fail the checks on both size and position.
  guard.m_RaidStatusEffects = std::vector<std::optional<StatusEffectData>>{std::nullopt, StatusEffectData()};
  Load(record);

  const auto collectible = std::make_shared<const CollectibleData>();
  SkillPtr skill =
      CreateSkill(database_.Skills().At(Ids::kGuard), database_, collectible, std::string("owner"), 1, 4, std::nullopt);
  // The record's total of 3 does not come across: the skill starts with a total of 0, and its
  // running cooldown is the 2 cast turns.
  EXPECT_EQ(skill->m_TotalCooldownTurns, 0);
  EXPECT_EQ(skill->m_CooldownTurns, 2);
  EXPECT_EQ(skill->m_CastTurns, 2);
  EXPECT_EQ(skill->m_CosmeticLevel, 4);
  EXPECT_EQ(skill->m_OwnerId, "owner");
  // Compares pointers: the skill shares the very collectible it was given instead of holding a
  // copy.
  EXPECT_EQ(skill->m_CollectibleData, collectible);
  // An assertion and not an expectation, because the next two lines index into the list.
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
  // Level 0 and level 1 stay at the base 10, level 2 adds one sharpness tier for 12, and the
  // cooldown cut of level 3 leaves the damage alone. Level 10 is the last one that the progress
  // holds.
  for (const Case& c : {Case{0, 10}, Case{1, 10}, Case{2, 12}, Case{3, 12}, Case{10, 12}}) {
    SkillPtr skill = Create(Ids::kStrike, c.level);
    EXPECT_EQ(skill->m_Level, c.level);
    // Without a rune no levels are added, so the final level is the one asked for.
    EXPECT_EQ(skill->m_ExtraLevels, 0);
    EXPECT_EQ(skill->m_Damage1, Decimal(c.damage)) << "level " << c.level;
  }
  // With no rune the level is not brought down to the maximum, so 11 runs past the level progress
  // and throws. Compare level 12 with "rune_plus0" below, which ends at 10.
  EXPECT_THROW(Create(Ids::kStrike, 11), std::out_of_range);
}

// Meetings are counted by mastery id over the rune and the levels together, and the mastery is
// then applied once at the quality equal to the count: 10 + 2 for one meeting, 10 + 4 for two, 10
// + 6 for three.
TEST_F(SkillFactoryTest, ATierMasteryCountsEveryMeetingAcrossRuneAndLevels) {
  // The sharp rune meets sharpness once, level 2 once more: quality 2.
  EXPECT_EQ(Create(Ids::kStrike, 2, std::string(Ids::kSharpRune))->m_Damage1, Decimal(14));

  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  // The first true in the entry makes it a tier mastery, so its meetings are counted; the last
  // argument makes the rune itself progress with the level.
  record.runes->push_back(MakeRune("rune_grow", {{Ids::kSharpness, 1, Decimal(100), true, false}}, true));
  Load(record);
  // A progressing rune at level 2 (initial level 1) is met twice, level 2
  // once more: quality 3.
  EXPECT_EQ(Create(Ids::kStrike, 2, std::string("rune_grow"))->m_Damage1, Decimal(16));
  // At level 0, below the initial level, the progressing rune adds nothing.
  EXPECT_EQ(Create(Ids::kStrike, 0, std::string("rune_grow"))->m_Damage1, Decimal(10));
}

// The final level is the level asked for plus the rounded bonus, cut to the rarity's maximum,
// which is 10 for Strike. Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4;
// rounding halves up would give 3 for the first.
TEST_F(SkillFactoryTest, RuneLevelBonusRoundsToEvenAndIsCappedAtTheMaximum) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  record.masteries->push_back(LevelMastery("mastery_plus2", {Decimal(2)}));
  record.masteries->push_back(LevelMastery("mastery_plus0", {Decimal(0)}));
  // The same mastery as in the fixture's ascend rune, but at quality 2, where its value is 3.5
  // instead of 2.5.
  record.runes->push_back(MakeRune("rune_35", {{Ids::kAscension, 2, Decimal(100), false, false}}));
  record.runes->push_back(MakeRune("rune_plus2", {{"mastery_plus2", 1, Decimal(100), false, false}}));
  // A bonus of 0 isolates the cap: whatever happens to the level comes from the maximum and not
  // from the rune.
  record.runes->push_back(MakeRune("rune_plus0", {{"mastery_plus0", 1, Decimal(100), false, false}}));
  Load(record);

  struct Case {
    const char* name;
    const char* rune;
    int32_t level;
    int32_t finalLevel;
    // The final level minus the level asked for, taken after the cap. From 9 a bonus of 2 counts
    // only as 1, and from 12 the result is negative: 10 - 12 = -2.
    int32_t extraLevels;
  };
  const Case cases[] = {
      {"2.5 rounds to 2", Ids::kAscendRune, 3, 5, 2},
      {"3.5 rounds to 4", "rune_35", 3, 7, 4},
      {"9 + 2 is capped at 10", "rune_plus2", 9, 10, 1},
      {"12 with no bonus is capped at 10", "rune_plus0", 12, 10, -2},
  };
  // The rune id is checked in each case too, since the skill keeps it next to the levels it gave.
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
  // The rune has no masteries of its own, so its ultimate flag is the only thing that can change
  // the result.
  record.runes->push_back(MakeRune("rune_ultimate", {}, false, true));
  Mastery cast;
  cast.m_MasteryDefId = "mastery_cast";
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = SkillValueType::CAST;
  // One value is enough, as the mastery is met once, at quality 1.
  effect.m_QualityValues = {Decimal(1)};
  cast.m_MasteryEffects = {effect};
  record.masteries->push_back(cast);
  // Level 1 grants one cast turn, marked to be ignored for ultimates.
  (*record.skillsCreationData->at(0).m_LevelProgress)[0].m_MasteryProgressDataList->push_back(
      {"mastery_cast", 1, Decimal(100), false, true});
  Load(record);
  // With no rune the marked entry counts like any other. The sharp rune two lines down is the
  // control: a rune that is not an ultimate skips nothing either.
  EXPECT_EQ(Create(Ids::kStrike, 1)->m_CastTurns, 1);
  EXPECT_EQ(Create(Ids::kStrike, 1, std::string("rune_ultimate"))->m_CastTurns, 0);
  EXPECT_EQ(Create(Ids::kStrike, 1, std::string(Ids::kSharpRune))->m_CastTurns, 1);
}

TEST_F(SkillFactoryTest, RuneEdgeCases) {
  // An empty rune id is no rune.
  SkillPtr empty = Create(Ids::kStrike, 2, std::string());
  // The id is kept on the skill as it was given and not turned into an absent one.
  EXPECT_EQ(empty->m_RuneId, "");
  // The base 10 plus the one sharpness tier of level 2: nothing came from a rune.
  EXPECT_EQ(empty->m_Damage1, Decimal(12));
  // Without level progress the rune is not even looked up.
  SkillPtr passive = Create(Ids::kThornAura, 3, std::string("rune_missing"));
  EXPECT_EQ(passive->m_RuneId, "rune_missing");
  // The level is taken as given, because without level progress there is nothing to cap or to
  // collect.
  EXPECT_EQ(passive->m_Level, 3);
  EXPECT_TRUE(passive->m_PassiveData.has_value());
  // With level progress an unknown rune fails.
  EXPECT_THROW(Create(Ids::kStrike, 2, std::string("rune_missing")), KeyNotFoundError);
}

// A wrong id or quality in the data stops the creation with an exception; it is not skipped. The
// two exception types tell a missing mastery from a quality that the mastery has no value for.
TEST_F(SkillFactoryTest, AMissingMasteryOrQualityFailsTheCreation) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  (*record.skillsCreationData->at(1).m_LevelProgress)[0].m_MasteryProgressDataList->push_back(
      {"mastery_missing", 1, Decimal(100), false, false});
  // The mastery exists, but its list of values is shorter than 9 entries.
  record.runes->push_back(MakeRune("rune_q9", {{Ids::kAscension, 9, Decimal(100), false, false}}));
  Load(record);
  // The bad entry sits on the first level of the second skill record, the one that Ids::kMend
  // names, so level 1 is enough to meet it.
  EXPECT_THROW(Create(Ids::kMend, 1), KeyNotFoundError);
  EXPECT_THROW(Create(Ids::kStrike, 1, std::string("rune_q9")), std::out_of_range);
}

TEST_F(SkillFactoryTest, MasteriesApplyTiersFirstThenTheRuneThenLevelsFromTheHighestDown) {
  // Retargetings do not commute: the one applied last decides the target.
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  // Each retargeting sets a different target, so the target left at the end names the mastery that
  // was applied last.
  record.masteries->push_back(RetargetMastery("retarget_random", TargetType::RANDOM_ENEMY));
  record.masteries->push_back(RetargetMastery("retarget_ally", TargetType::ALLY));
  record.masteries->push_back(RetargetMastery("retarget_self", TargetType::SELF));
  record.masteries->push_back(RetargetMastery("retarget_all", TargetType::ALL_ENEMIES));
  record.runes->push_back(MakeRune("rune_all", {{"retarget_all", 1, Decimal(100), false, false}}));
  // Element n of the level progress belongs to level n + 1, so the entries go to levels 1, 3 and
  // 5. The one on level 1 is a tier mastery, the other two have fixed qualities.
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
  // At level 5 the order is random (tier), self (level 5), ally (level 3), which leaves ALLY. With
  // the rune at level 3 it is random (tier), all enemies (rune), ally (level 3), again ALLY.
  // Walking the levels upwards would give SELF in the first of these.
  for (const Case& c : cases) {
    EXPECT_EQ(Create(Ids::kStrike, c.level, c.rune)->m_TargetDamage1, c.target) << c.name;
  }
}

// The counterpart of the tier test: meetings of a fixed-quality mastery are not merged into one
// count, so the same id may be applied several times in one creation.
TEST_F(SkillFactoryTest, AFixedQualityMasteryMetTwiceAppliesTwice) {
  StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
  Mastery cast;
  cast.m_MasteryDefId = "mastery_cast";
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = SkillValueType::CAST;
  // The values tell the possible outcomes apart: both meetings at their own quality give 11, a
  // single use at quality 2 gives 10, and two uses at quality 1 give 2.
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

TEST_F(SkillFactoryTest, EveryFieldOfTheRecordReachesTheSkill) {
  // This record is never loaded into the database, so the skill comes from the record passed in
  // and not from a base that the database prepared.
  const SkillCreationData r = EveryFieldSet();
  const auto collectible = std::make_shared<const CollectibleData>();
  // The level, cosmetic level, owner, rune and collectible are arguments and not record fields;
  // their values are checked among the copied fields below.
  const SkillPtr skill = CreateSkill(r, database_, collectible, std::string("owner"), 6, 7, std::string("rune_x"));
  const Skill& s = *skill;

  EXPECT_EQ(s.m_Name, r.m_Name);
  EXPECT_EQ(s.m_SkillDefId, r.m_SkillDefId);
  EXPECT_EQ(s.m_ManaCost, r.m_ManaCost);
  EXPECT_EQ(s.m_UltimateCost, r.m_UltimateCost);
  EXPECT_EQ(s.m_RaidStatusEffects, r.m_RaidStatusEffects);
  EXPECT_EQ(s.m_StatChanges, r.m_StatChanges);
  EXPECT_TRUE(s.m_Melee);
  // Presence is asserted first, since reading an empty optional on the next line would be
  // undefined behaviour.
  ASSERT_TRUE(s.m_SkillCondition.has_value());
  EXPECT_EQ(*s.m_SkillCondition, *r.m_SkillCondition);
  EXPECT_TRUE(s.m_IsPrimary);
  EXPECT_TRUE(s.m_IsUltimate);
  EXPECT_EQ(s.m_TotalCooldownTurns, 0) << "the designed total cooldown is not carried over";
  // 4, the cast turns, and not the record's total cooldown of 3.
  EXPECT_EQ(s.m_CooldownTurns, r.m_CastTurns);
  EXPECT_EQ(s.m_CastTurns, r.m_CastTurns);
  EXPECT_EQ(s.m_UsesPerRaid, r.m_UsesPerRaid);
  EXPECT_TRUE(s.m_Instant);
  EXPECT_TRUE(s.m_IgnoreStats);
  EXPECT_TRUE(s.m_LoseShieldAfterSkill);
  EXPECT_TRUE(s.m_IsPassive);
  ASSERT_TRUE(s.m_PassiveData.has_value());
  EXPECT_EQ(*s.m_PassiveData, *r.m_PassiveData);
  EXPECT_EQ(s.m_OwnerId, "owner");
  EXPECT_EQ(s.m_RuneId, "rune_x");
  // Level 6 stands unchanged although the record's rarity is set, as there is no level progress.
  EXPECT_EQ(s.m_Level, 6);
  EXPECT_EQ(s.m_CosmeticLevel, 7);
  EXPECT_EQ(s.m_CollectibleData, collectible);

  EXPECT_TRUE(s.m_HasShield);
  EXPECT_TRUE(s.m_HasSecondShield);
  EXPECT_EQ(s.m_Shield1, r.m_Shield1);
  EXPECT_EQ(s.m_Shield2, r.m_Shield2);
  EXPECT_EQ(s.m_HitsAmountShield1, r.m_HitsAmountShield1);
  EXPECT_EQ(s.m_HitsAmountShield2, r.m_HitsAmountShield2);
  EXPECT_EQ(s.m_TargetShield1, r.m_TargetShield1);
  EXPECT_EQ(s.m_TargetShield2, r.m_TargetShield2);
  EXPECT_EQ(s.m_MultiplierShield1, r.m_MultiplierShield1);
  EXPECT_EQ(s.m_MultiplierShield2, r.m_MultiplierShield2);
  EXPECT_EQ(s.m_MultiplierValueShield1, r.m_MultiplierValueShield1);
  EXPECT_EQ(s.m_MultiplierValueShield2, r.m_MultiplierValueShield2);

  EXPECT_TRUE(s.m_HasSpecial);
  EXPECT_TRUE(s.m_HasSecondSpecial);
  EXPECT_TRUE(s.m_SpecialResolveAfterExpirations);
  EXPECT_TRUE(s.m_SpecialResolveAfterExpirations2);
  EXPECT_EQ(s.m_SpecialEffect, r.m_SpecialEffect);
  EXPECT_EQ(s.m_SpecialEffect2, r.m_SpecialEffect2);
  EXPECT_EQ(s.m_TargetSpecial, r.m_TargetSpecial);
  EXPECT_EQ(s.m_TargetSpecial2, r.m_TargetSpecial2);
  EXPECT_EQ(s.m_PoolOfRandomStatus, r.m_PoolOfRandomStatus);
  EXPECT_EQ(s.m_PoolOfRandomStatus2, r.m_PoolOfRandomStatus2);
  EXPECT_EQ(s.m_NumberOfRandomStatusApplied, r.m_NumberOfRandomStatusApplied);
  EXPECT_EQ(s.m_NumberOfRandomStatusApplied2, r.m_NumberOfRandomStatusApplied2);
  EXPECT_EQ(s.m_RandomStatusAmountMultiplier, r.m_RandomStatusAmountMultiplier);
  EXPECT_EQ(s.m_RandomStatusAmountMultiplier2, r.m_RandomStatusAmountMultiplier2);
  EXPECT_EQ(s.m_StatusEffectTypeSpecial, r.m_StatusEffectTypeSpecial);
  EXPECT_EQ(s.m_StatusEffectTypeSpecial2, r.m_StatusEffectTypeSpecial2);
  EXPECT_EQ(s.m_StatusEffectSpecial, r.m_StatusEffectSpecial);
  EXPECT_EQ(s.m_StatusEffectSpecial2, r.m_StatusEffectSpecial2);
  EXPECT_EQ(s.m_AmountSpecial, r.m_AmountSpecial);
  EXPECT_EQ(s.m_AmountSpecial2, r.m_AmountSpecial2);

  EXPECT_TRUE(s.m_HasDamage);
  EXPECT_TRUE(s.m_HasSecondDamage);
  EXPECT_EQ(s.m_Damage1, r.m_Damage1);
  EXPECT_EQ(s.m_Damage2, r.m_Damage2);
  EXPECT_EQ(s.m_HitsAmountDamage1, r.m_HitsAmountDamage1);
  EXPECT_EQ(s.m_HitsAmountDamage2, r.m_HitsAmountDamage2);
  EXPECT_EQ(s.m_TargetDamage1, r.m_TargetDamage1);
  EXPECT_EQ(s.m_TargetDamage2, r.m_TargetDamage2);
  EXPECT_EQ(s.m_MultiplierDamage1, r.m_MultiplierDamage1);
  EXPECT_EQ(s.m_MultiplierDamage2, r.m_MultiplierDamage2);
  EXPECT_EQ(s.m_MultiplierValueDamage1, r.m_MultiplierValueDamage1);
  EXPECT_EQ(s.m_MultiplierValueDamage2, r.m_MultiplierValueDamage2);
  EXPECT_TRUE(s.m_IsTrueDamage1);
  EXPECT_TRUE(s.m_IsTrueDamage2);

  EXPECT_TRUE(s.m_HasHeal);
  EXPECT_TRUE(s.m_HasSecondHeal);
  EXPECT_EQ(s.m_Heal1, r.m_Heal1);
  EXPECT_EQ(s.m_Heal2, r.m_Heal2);
  EXPECT_TRUE(s.m_FullHeal1);
  EXPECT_TRUE(s.m_FullHeal2);
  EXPECT_EQ(s.m_HitsAmountHeal1, r.m_HitsAmountHeal1);
  EXPECT_EQ(s.m_HitsAmountHeal2, r.m_HitsAmountHeal2);
  EXPECT_EQ(s.m_TargetHeal1, r.m_TargetHeal1);
  EXPECT_EQ(s.m_TargetHeal2, r.m_TargetHeal2);
  EXPECT_EQ(s.m_MultiplierHeal1, r.m_MultiplierHeal1);
  EXPECT_EQ(s.m_MultiplierHeal2, r.m_MultiplierHeal2);
  EXPECT_EQ(s.m_MultiplierValueHeal1, r.m_MultiplierValueHeal1);
  EXPECT_EQ(s.m_MultiplierValueHeal2, r.m_MultiplierValueHeal2);

  EXPECT_TRUE(s.m_HasFocus);
  EXPECT_TRUE(s.m_HasExecute);
  EXPECT_TRUE(s.m_KeepRandomConsistent);
  EXPECT_TRUE(s.m_IgnoresShield);
  EXPECT_EQ(s.m_AdditionalCritChance, r.m_AdditionalCritChance);
  EXPECT_EQ(s.m_AdditionalCritDamage, r.m_AdditionalCritDamage);
}

// Every field of two skills, the record's and the match's alike.
void ExpectSameSkill(const Skill& a, const Skill& b) {
  // The cast to a reference picks the comparison of the base class without copying anything. A
  // difference in this part shows only as false, without naming the field.
  EXPECT_TRUE(static_cast<const SkillEffectBlocks&>(a) == static_cast<const SkillEffectBlocks&>(b));
  // Ties compare a group of fields at once without copying them. A field added to Skill itself has
  // to be added to one of the ties, or the tests that use this helper will not notice when it
  // differs.
  EXPECT_EQ(std::tie(a.m_Name, a.m_OwnerId, a.m_RuneId, a.m_SkillDefId, a.m_RaidStatusEffects, a.m_StatChanges,
                     a.m_MasteryPassiveStatChanges),
            std::tie(b.m_Name, b.m_OwnerId, b.m_RuneId, b.m_SkillDefId, b.m_RaidStatusEffects, b.m_StatChanges,
                     b.m_MasteryPassiveStatChanges));
  // Presence is compared on its own because the block below runs only when both sides have a
  // value; a condition on one side alone would otherwise pass unseen.
  EXPECT_EQ(a.m_SkillCondition.has_value(), b.m_SkillCondition.has_value());
  if (a.m_SkillCondition && b.m_SkillCondition) {
    EXPECT_EQ(*a.m_SkillCondition, *b.m_SkillCondition);
  }
  EXPECT_EQ(a.m_PassiveData.has_value(), b.m_PassiveData.has_value());
  if (a.m_PassiveData && b.m_PassiveData) {
    EXPECT_EQ(*a.m_PassiveData, *b.m_PassiveData);
  }
  EXPECT_EQ(std::tie(a.m_ManaCost, a.m_UltimateCost, a.m_Melee, a.m_IsPrimary, a.m_IsUltimate, a.m_TotalCooldownTurns,
                     a.m_CooldownTurns, a.m_CastTurns, a.m_UsesPerRaid, a.m_Instant, a.m_IgnoreStats,
                     a.m_LoseShieldAfterSkill, a.m_IsPassive),
            std::tie(b.m_ManaCost, b.m_UltimateCost, b.m_Melee, b.m_IsPrimary, b.m_IsUltimate, b.m_TotalCooldownTurns,
                     b.m_CooldownTurns, b.m_CastTurns, b.m_UsesPerRaid, b.m_Instant, b.m_IgnoreStats,
                     b.m_LoseShieldAfterSkill, b.m_IsPassive));
  // These include the counters and flags that a match changes, which is what shows a spare that
  // was not fully reset.
  EXPECT_EQ(std::tie(a.m_CollectibleData, a.m_Level, a.m_ExtraLevels, a.m_CosmeticLevel, a.m_HasDoneDamage,
                     a.m_HasDoneHealing, a.m_HasDoneShield, a.m_CriticalHits, a.m_Kills, a.m_TurnsUnplayed,
                     a.m_Drawable, a.m_HasCastedStatusAmount),
            std::tie(b.m_CollectibleData, b.m_Level, b.m_ExtraLevels, b.m_CosmeticLevel, b.m_HasDoneDamage,
                     b.m_HasDoneHealing, b.m_HasDoneShield, b.m_CriticalHits, b.m_Kills, b.m_TurnsUnplayed,
                     b.m_Drawable, b.m_HasCastedStatusAmount));
}

TEST_F(SkillFactoryTest, TheUnlevelledSkillIsTheOneBuiltAtLevelZero) {
  StructGameDatabase withRecords = Testing::MakeFixtureDatabaseRecord();
  // Adds a record that sets far more than its id, so that the comparison covers optional parts,
  // second blocks and pools as well.
  withRecords.skillsCreationData->push_back(EveryFieldSet());
  Load(withRecords);
  // Walks every skill of the database, so a skill added to the fixture is covered without a change
  // here.
  for (const auto& [id, record] : database_.Skills()) {
    SCOPED_TRACE(id);
    const Skill* unlevelled = UnlevelledSkill(record, database_);
    ASSERT_NE(unlevelled, nullptr);
    // Level 0 grants no level mastery, and neither owner, collectible nor rune is given, so the
    // created skill has to equal the base in every compared field.
    ExpectSameSkill(*unlevelled, *CreateSkill(record, database_, nullptr, std::nullopt, 0, 0, std::nullopt));
  }
  // The copy has the same id and contents as the stored record and still gives null: the database
  // knows its records by object, not by id or value. A caller has to pass the reference that it
  // got from the database.
  EXPECT_EQ(UnlevelledSkill(SkillCreationData(database_.Skills().At(Ids::kStrike)), database_), nullptr);
}

TEST_F(SkillFactoryTest, ASkillBuiltIntoASpareIsAsANewOne) {
  // Records of other kinds each way round: a passive with every field set,
  // a plain card with level masteries, and the record with nothing set.
  // Each is built from the database's own record (which starts from the
  // base the database made at load) and from a copy of it that the
  // database does not hold, into a new skill and into a spare.
  SkillCreationData plain;
  plain.m_SkillDefId = "skill_plain";
  StructGameDatabase withRecords = Testing::MakeFixtureDatabaseRecord();
  withRecords.skillsCreationData->push_back(EveryFieldSet());
  withRecords.skillsCreationData->push_back(plain);
  Load(withRecords);
  // The ids are used both to look up the record to build and to choose what the spare was before.
  const std::string ids[] = {EveryFieldSet().m_SkillDefId.value_or(""), Ids::kStrike, "skill_plain"};
  for (const std::string& id : ids) {
    const SkillCreationData& record = database_.Skills().At(id);
    const SkillCreationData copy = record;
    // These two assertions make sure that both ways of building are really exercised: the stored
    // record has a prepared base, the copy has none.
    ASSERT_NE(database_.SkillBase(record), nullptr);
    ASSERT_EQ(database_.SkillBase(copy), nullptr);
    // The yardstick for this id: built from the copy and without a spare, so neither the prepared
    // base nor a reused object has a part in it.
    const SkillPtr expected = CreateSkill(copy, database_, nullptr, std::string("owner_a"), 2, 1, std::nullopt);
    ExpectSameSkill(*CreateSkill(record, database_, nullptr, std::string("owner_a"), 2, 1, std::nullopt), *expected);
    // Each id is also built into a spare of its own kind, which gives 3 x 3 x 2 = 18 builds over
    // the whole test.
    for (const std::string& before : ids) {
      for (const bool fromDatabase : {true, false}) {
        SCOPED_TRACE(id + " into " + before + (fromDatabase ? " from the database's record" : " from a copy"));
        // A spare played on in a match.
        SkillPtr spare =
            CreateSkill(database_.Skills().At(before), database_, std::make_shared<const CollectibleData>(),
                        std::string("a much longer owner id of another match"), 1, 3, std::nullopt);
        // From here on the fields get values that a new skill does not have, so that anything left
        // over from the earlier match shows in the comparison.
        spare->m_RuneId = "rune_of_another_match";
        spare->m_HasDoneDamage = true;
        spare->m_CriticalHits = 4;
        spare->m_TurnsUnplayed = 2;
        spare->m_Drawable = true;
        spare->m_MasteryPassiveStatChanges = CharacterStats(1, 1, 1, 0, 0);
        spare->m_CooldownTurns = 9;
        // Taken before the call, because the spare is moved from there and can no longer tell
        // which object it held.
        const Skill* const spareObject = spare.get();
        // Moving the pointer leaves the factory as the only holder, which is the condition for
        // building into the object. Passing a copy while `spare` still held it would give a new
        // skill.
        const SkillPtr built = CreateSkill(fromDatabase ? record : copy, database_, nullptr, std::string("owner_a"), 2,
                                           1, std::nullopt, std::move(spare));
        // Shows that the object was really reused; without this the comparison below would also
        // pass for a new skill.
        EXPECT_EQ(built.get(), spareObject);
        ExpectSameSkill(*built, *expected);
      }
    }
  }

  // A spare that something else holds is left as it was.
  const SkillPtr held = CreateSkill(plain, database_, nullptr, std::string("owner_b"), 1, 0, std::nullopt);
  // `held` is passed as a copy, so the skill has two holders during the call and the factory must
  // build a new one. Reusing it would change a skill that its other holder still reads.
  const SkillPtr built =
      CreateSkill(EveryFieldSet(), database_, nullptr, std::string("owner_a"), 1, 0, std::nullopt, held);
  EXPECT_NE(built, held);
  EXPECT_EQ(held->m_OwnerId, "owner_b");
  EXPECT_EQ(held->m_SkillDefId, "skill_plain");
}

}  // namespace
}  // namespace Raid
