// The card path: owned cards and previews at a level with their rune and
// level masteries, and the same owned cards built by the simulator's own
// factory, where the two agree and where they differ by design.
#include <optional>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/mastery_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/testing/converted_catalogue_fixture.h"
#include "sim/combat/skill.h"
#include "sim/database/skill_factory.h"
#include "sim/records/asset_id.h"

namespace {

using Raid::Decimal;

class SkillUpgradesTest : public content_testing::ConvertedCatalogueFixture {
 protected:
  // GetSkillById throws for an unknown skill, while the rune id is stored unchecked, which lets a
  // test hand in a rune that does not exist.
  SkillInstance Card(const std::string& skill, int32_t level, std::optional<std::string> rune) {
    SkillInstance card(manager.GetSkillById(skill));
    card.m_Level = level;
    card.m_RuneId = std::move(rune);
    return card;
  }
};

TEST_F(SkillUpgradesTest, RunesRaiseTheLevelUpToTheRaritysMaximum) {
  struct Case {
    const char* what;
    const char* skill;
    int32_t level;
    std::optional<std::string> rune;
    // The level after the rune's bonus and the clamp. extraLevels is this minus the card's own
    // level, so a clamped bonus counts only in part: 4 + 3 = 7 is held at 5 and leaves 1 extra
    // level.
    int32_t finalLevel;
    int32_t extraLevels;
  };
  // skill_0014 is EPIC: levels 1 to 5.
  const std::vector<Case> cases = {
      {"three levels one below the maximum", "skill_0014", 4, "rune_0001", 5, 1},
      {"three levels from the initial level", "skill_0014", 1, "rune_0001", 4, 3},
      {"a bonus of 0.5 rounds to 0", "skill_0014", 1, "rune_0002", 1, 0},
      {"a bonus of 1.5 rounds to 2", "skill_0014", 1, "rune_0003", 3, 2},
      {"an unknown rune is no rune", "skill_0014", 2, "rune_9999", 2, 0},
      {"no rune", "skill_0014", 3, std::nullopt, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Raid::SkillPtr skill = SimDataConverter::CreateSkillFromInstance(Card(c.skill, c.level, c.rune));
    EXPECT_EQ(skill->m_Level, c.finalLevel);
    EXPECT_EQ(skill->m_ExtraLevels, c.extraLevels);
    // The skill keeps the card's rune id even when no definition answers to it, as with rune_9999.
    EXPECT_EQ(skill->m_RuneId, c.rune);
  }
}

TEST_F(SkillUpgradesTest, AnOwnedCardAtItsInitialLevelWithoutRuneIsThePlainSkill) {
  // At level 1 AddLevelUpgrades would start at step 0, below the initial level of 1, so no mastery
  // is gathered.
  SkillInstance card = Card("skill_0001", 1, std::nullopt);
  card.m_CosmeticLevel = 2;
  Raid::CollectibleData collectible;
  collectible.m_Id = "collectible_0001";
  card.m_CollectibleData = std::make_shared<const Raid::CollectibleData>(collectible);
  const Raid::SkillPtr owned = card.ToSimSkill();
  const Raid::SkillPtr plain = SimDataConverter::CreateSkill(*card.m_SkillDef);
  // Only the effect-block base is compared, because the card gives its skill a cosmetic level and
  // a collectible of its own.
  EXPECT_EQ(static_cast<const Raid::SkillEffectBlocks&>(*owned), static_cast<const Raid::SkillEffectBlocks&>(*plain));
  EXPECT_EQ(owned->m_Level, 1);
  EXPECT_EQ(owned->m_CosmeticLevel, 2);
  EXPECT_FALSE(owned->m_RuneId);
  // Shared pointers compare by address, so this asks for the very same collectible object and not
  // an equal copy.
  EXPECT_EQ(owned->m_CollectibleData, card.m_CollectibleData);
  EXPECT_EQ(owned->m_TotalCooldownTurns, plain->m_TotalCooldownTurns);
}

TEST_F(SkillUpgradesTest, LevelsBringTheMasteriesOfTheLevelsBelow) {
  // skill_0001 gains Sharpen (+1 damage) at each level from 2.
  const Raid::SkillPtr atFour = SimDataConverter::CreateSkillAtLevel(manager.GetSkillById("skill_0001"), 4);
  EXPECT_EQ(atFour->m_Level, 4);
  EXPECT_EQ(atFour->m_ExtraLevels, 0);
  EXPECT_FALSE(atFour->m_RuneId);
  // Steps 3, 2 and 1 each add 1 to the base of 10.5. At level 1 no step runs and the base stays.
  EXPECT_EQ(atFour->m_Damage1, Decimal::Parse("13.5"));
  const Raid::SkillPtr atOne = SimDataConverter::CreateSkillAtLevel(manager.GetSkillById("skill_0001"), 1);
  EXPECT_EQ(atOne->m_Damage1, Decimal::Parse("10.5"));
}

TEST_F(SkillUpgradesTest, AGrowingMasteryMetThreeTimesIsOneUpgradeOfQualityThreeAtTheFront) {
  const SkillDef& def = manager.GetSkillById("skill_0014");
  Raid::SkillPtr skill = SimDataConverter::CreateSkill(def);
  // AddRuneUpgrades counts its rounds from the skill's level, so the level is set first: levels 3,
  // 2 and 1 offer the growing mastery three times.
  skill->m_Level = 3;
  // The list starts with another mastery so that the move to the front can be seen. The first
  // meeting appends quality 1 and rotates it before mastery_0001; the next two only raise the
  // quality.
  std::vector<SkillUpgrade> upgrades = {SkillUpgrade(&manager.GetMasteryById("mastery_0001"), 1)};
  SimDataConverter::AddRuneUpgrades(*skill, def, std::string("rune_0004"), upgrades);
  ASSERT_EQ(upgrades.size(), 2u);
  EXPECT_EQ(upgrades[0].m_Mastery->m_Id, "mastery_0002");
  EXPECT_EQ(upgrades[0].m_Quality, 3) << "the data's quality 7 is not used";
  EXPECT_EQ(upgrades[1].m_Mastery->m_Id, "mastery_0001");
}

TEST_F(SkillUpgradesTest, AnUltimateRuneSkipsItsMasteriesInTheRuneAndTheLevels) {
  // skill_0015 (damage 1) gains "not for ultimates" (+10) and Sharpen (+1)
  // at level 2; the ultimate rune brings the same two.
  const Raid::SkillPtr withRune = SimDataConverter::CreateSkillFromInstance(Card("skill_0015", 3, "rune_0005"));
  // Base 1, plus 1 from the rune's Sharpen, plus 1 from level 2's. Both +10 offers are skipped,
  // because the ultimate flag is passed to AddLevelUpgrades as well.
  EXPECT_EQ(withRune->m_Damage1, Decimal(3));
  const Raid::SkillPtr withoutRune = SimDataConverter::CreateSkillFromInstance(Card("skill_0015", 3, std::nullopt));
  // Without the rune, level 2 brings both masteries: 1 + 10 + 1.
  EXPECT_EQ(withoutRune->m_Damage1, Decimal(12));
}

// The same owned card built by the card path and by the simulator's
// factory: a change to either path shows here.
TEST_F(SkillUpgradesTest, BothPathsAgreeOnLevelsAndDifferOnCooldownAndDrawing) {
  struct Case {
    const char* skill;
    int32_t level;
    std::optional<std::string> rune;
  };
  const std::vector<Case> cases = {{"skill_0001", 2, "rune_0001"},
                                   {"skill_0001", 1, std::nullopt},
                                   {"skill_0014", 4, "rune_0001"},
                                   {"skill_0018", 3, std::nullopt}};
  const Raid::GameDatabase& database = CurrentGameDatabase();
  ASSERT_TRUE(database.IsLoaded());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " at " + std::to_string(c.level) + " with " + c.rune.value_or("no rune"));
    SkillInstance card = Card(c.skill, c.level, c.rune);
    card.m_CosmeticLevel = 1;
    const Raid::SkillPtr viaCard = SimDataConverter::CreateSkillFromInstance(card);
    const SkillDef& def = *card.m_SkillDef;
    // The owner id comes from the card's skill, and the 1 after the level is the cosmetic level
    // set on the card above, so both paths start from the same input.
    const Raid::SkillPtr viaSim = Raid::CreateSkill(database.Skills().At(c.skill), database, card.m_CollectibleData,
                                                    viaCard->m_OwnerId, c.level, 1, c.rune);
    EXPECT_EQ(viaCard->m_Level, viaSim->m_Level);
    EXPECT_EQ(viaCard->m_ExtraLevels, viaSim->m_ExtraLevels);
    EXPECT_EQ(viaCard->m_Damage1, viaSim->m_Damage1);
    EXPECT_EQ(viaCard->m_CosmeticLevel, viaSim->m_CosmeticLevel);
    // From here on the two paths are expected to differ.
    EXPECT_EQ(viaCard->m_TotalCooldownTurns, def.m_CooldownTurns);
    EXPECT_EQ(viaSim->m_TotalCooldownTurns, 0);
    EXPECT_TRUE(viaCard->m_Drawable);
    EXPECT_FALSE(viaSim->m_Drawable);
  }
}

}  // namespace
