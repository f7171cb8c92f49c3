// An owned skill card: a new card's level, its ids, copies sharing their
// collectible, and whether the player can upgrade it.
#include "content/defs/skill_instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/defs/hero_test_rarities.h"
#include "content/defs/skill_def.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "sim/values/ordered_dictionary.h"

namespace {

CostPerLevel Copies(int32_t copies) {
  CostPerLevel step;
  step.m_AmountCopies = copies;
  return step;
}

// Gives each test an epic rarity running from level 2 to 5 with one step per level between: 3
// copies to leave level 2, 6 to leave level 3 and 9 to leave level 4. The skill is epic too, so it
// resolves to this rarity.
class SkillInstanceTest : public ::testing::Test {
 protected:
  SkillInstanceTest() {
    RarityDef& epic = rarities.Add(Raid::RarityType::EPIC);
    epic.m_InitialLevel = 2;
    epic.m_MaxLevel = 5;
    epic.m_LevelProgression = {Copies(3), Copies(6), Copies(9)};
    skill.Name = "Frost Nova";
    skill.m_Id = "skill_0005";
    skill.m_Rarity = Raid::RarityType::EPIC;
    slots.FillAll(h.GetEngine());
  }

  std::size_t Errors(const std::string& text) { return h.GetJournal().Count("game", text); }

  // The harness must stay declared before the rarities, because members are initialised in
  // declaration order and the rarities take its engine.
  engine::Harness h;
  TestRarities rarities{h.GetEngine()};
  core_testing::RecordingSlots slots;
  SkillDef skill;
};

TEST_F(SkillInstanceTest, ANewCardStartsAtItsRaritysInitialLevelAsAPlainCard) {
  const SkillInstance card(skill);
  EXPECT_EQ(card.m_SkillDef, &skill);
  EXPECT_EQ(card.m_Level, 2);
  EXPECT_EQ(card.m_CosmeticLevel, 0);
  EXPECT_EQ(card.m_RuneId, std::nullopt);
  EXPECT_FALSE(card.m_IsCollectible());
  EXPECT_EQ(card.GetId(), "skill_0005");
  EXPECT_EQ(card.m_AssetId(), Raid::AssetId("skill_0005", std::nullopt));
}

// The copy is made after the collectible and rune are set, and the pointer comparison shows that
// it holds the same collectible object and not an equal one.
TEST_F(SkillInstanceTest, ACollectibleIsKnownByItsOwnIdAndCopiesShareIt) {
  SkillInstance card(skill);
  auto collectible = std::make_shared<Raid::CollectibleData>();
  collectible->m_Id = "nft_77";
  card.m_CollectibleData = collectible;
  card.m_RuneId = "rune_0002";
  const SkillInstance copy = card;
  EXPECT_TRUE(copy.m_IsCollectible());
  EXPECT_EQ(copy.GetId(), "nft_77");
  EXPECT_EQ(copy.m_AssetId(), Raid::AssetId("skill_0005", "nft_77"));
  EXPECT_EQ(copy.m_CollectibleData, collectible) << "the same object";
  EXPECT_EQ(copy.m_RuneId, "rune_0002");
}

TEST_F(SkillInstanceTest, ARecordOfAnUnknownSkillCannotBecomeACard) {
  const Raid::SkillInstanceData data(3, 1, "skill_9999");
  EXPECT_THROW(SkillInstance(data, std::nullopt), Raid::KeyNotFoundError);
}

// The rows sit on both sides of the copies test: level 3 asks for 6, so 5 fails and 6 passes,
// while level 2 asks for 3, so 4 passes. At level 5 even 100 copies don't help, because the
// maximum is tested first.
TEST_F(SkillInstanceTest, UpgradingNeedsTheStepsCopiesBelowTheMaximumLevel) {
  const struct {
    const char* what;
    int32_t level;
    int copies;
    bool canLevelUp;
  } cases[] = {
      {"at the rarity's maximum", 5, 100, false},
      {"one copy short", 3, 5, false},
      {"exactly the step's copies", 3, 6, true},
      {"more than enough", 2, 4, true},
  };
  for (const auto& c : cases) {
    SkillInstance card(skill);
    card.m_Level = c.level;
    slots.player.skillCopies["skill_0005"] = c.copies;
    EXPECT_EQ(card.CanLevelUp(), c.canLevelUp) << c.what;
  }
  // Being at the maximum or short of copies is an ordinary refusal, so neither may leave an error
  // line.
  EXPECT_EQ(h.GetJournal().Count("game", "Skill"), 0u);
}

// With 100 copies owned, a refusal can only come from the level. Level 1 is stopped by the
// initial-level test; level 6 is neither equal to 5 nor below 2, so it reaches the step lookup,
// which finds no step and logs the line.
TEST_F(SkillInstanceTest, LevelsOutsideTheTableAreRefusedWithOneErrorLineEach) {
  slots.player.skillCopies["skill_0005"] = 100;
  SkillInstance card(skill);
  card.m_Level = 1;
  EXPECT_FALSE(card.CanLevelUp());
  EXPECT_EQ(Errors("Skill Frost Nova / skill_0005 has less level than the initial level of the rarity."), 1u);
  card.m_Level = 6;
  EXPECT_FALSE(card.CanLevelUp()) << "above the maximum the equality test lets it through to the table";
  EXPECT_EQ(Errors("Skill Frost Nova / skill_0005 has no level step from level 6"), 1u);
}

TEST_F(SkillInstanceTest, WithoutAPlayerOrARarityNothingCanLevelUp) {
  SkillInstance card(skill);
  SlotsOf(h.GetEngine()).player.Clear();
  EXPECT_FALSE(card.CanLevelUp());
  EXPECT_EQ(Errors("no signed-in player"), 1u);
  slots.FillAll(h.GetEngine());
  SkillDef unknown = skill;
  // No mythic rarity was added to the fixture, so the constructor leaves the level at 0 and the
  // upgrade check stops at the missing rarity, before it compares levels.
  unknown.m_Rarity = Raid::RarityType::MYTHIC;
  EXPECT_FALSE(SkillInstance(unknown).CanLevelUp());
  EXPECT_EQ(Errors("Skill Frost Nova / skill_0005 has no rarity definition"), 1u);
  const SkillUpgrade none;
  EXPECT_EQ(none.m_Mastery, nullptr);
  EXPECT_EQ(none.m_Quality, 0);
}

}  // namespace
