// A variant's stats on top of its hero's, its names and its reward-track
// picture.
#include "content/defs/hero_variant_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/testing/hero_catalogue_fixture.h"
#include "core/text/text_table.h"
#include "engine/core/harness.h"

namespace {

// Loads variants from the test catalogue and keeps the heroes they are linked to, so a test can
// compare a variant with its parent through `heroes.back()`. Tests that need no parent call `Load`
// directly.
class HeroVariantDefTest : public content_testing::HeroCatalogueFixture {
 protected:
  // The variant with its parent hero linked.
  std::shared_ptr<const HeroVariantDef> Variant(const std::string& address, const std::string& heroAddress) {
    auto variant = Load<HeroVariantDef>(address);
    heroes.push_back(Load<HeroDef>(heroAddress));
    // The link is set here from the hero just pushed; names and stats that go through the parent
    // depend on it.
    if (variant != nullptr) variant->m_ParentHero.Resolve(heroes.back().get());
    return variant;
  }

  // Owns the linked parents until the test ends: a variant is given only a raw pointer, so a hero
  // has to outlive its use. Growth of the vector moves the shared pointers, not the heroes.
  std::vector<std::shared_ptr<const HeroDef>> heroes;
};

TEST_F(HeroVariantDefTest, EveryFieldIsReadFromItsEntry) {
  // No parent is linked here; the references are compared by their stored ids alone.
  const auto variant = Load<HeroVariantDef>("Ember Knight, Ashen");
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->m_ParentHero.m_Id, "hero_0001");
  EXPECT_EQ(variant->m_VisualEdition.m_Id, "edition_0002");
  EXPECT_TRUE(variant->m_DoNotShow);
  EXPECT_TRUE(variant->m_HasLootCriteria);
  EXPECT_EQ(variant->m_LootCriteria.m_ELONeeded, LootCriteriaData::EloThreshold::ELO_600);
  EXPECT_EQ(variant->m_LootCriteria.m_Season, 2);
  EXPECT_EQ(variant->m_Cosmetics.m_ImageRound, "round_ashen");
  EXPECT_EQ(variant->m_Ultimate.m_Id, "skill_0007");
  ASSERT_EQ(variant->m_StartingStatusEffects.size(), 1u);
  EXPECT_EQ(variant->m_StartingStatusEffects[0].m_Amount, 2.0f);
  ASSERT_EQ(variant->m_QuestPerks.size(), 1u);
  EXPECT_EQ(variant->m_QuestPerks[0].m_QuestDef.m_Id, "quest_0001");
  EXPECT_EQ(variant->m_Rarity, Raid::RarityType::RARE);
}

// The hero's steps and the variant's extra steps run out separately. The extra list holds 100 and
// 200 attack, so level 1 adds 100, while level 4 has added both for 300 and higher levels stay
// there. Health still grows from 515 at level 4 to 531 at level 5, and level 9 gives the same 531.
// Levels of 0 and below give the base 500.
TEST_F(HeroVariantDefTest, EachProgressionIsCappedByItsOwnLength) {
  const auto variant = Variant("Tall Warden, Stone", "Tall Warden");
  ASSERT_NE(variant, nullptr);
  const struct {
    int32_t level;
    int32_t health;
    int32_t attack;
  } cases[] = {{-3, 500, 0}, {0, 500, 0}, {1, 501, 100}, {4, 515, 300}, {5, 531, 300}, {9, 531, 300}};
  for (const auto& c : cases) {
    EXPECT_EQ(variant->GetStatsAtLevel(c.level), Raid::CharacterStats(c.health, c.attack, 0, 0, 0)) << c.level;
  }
  EXPECT_EQ(variant->GetProgressionStats(), heroes.back()->GetProgressionStats());
  EXPECT_EQ(variant->GetExtraProgressionStats(),
            (std::vector<Raid::CharacterStats>{{0, 100, 0, 0, 0}, {0, 200, 0, 0, 0}}));
}

TEST_F(HeroVariantDefTest, WithoutExtraStepsTheStatsAreTheHeros) {
  const auto variant = Variant("Ember Knight, Ashen", "Ember Knight");
  ASSERT_NE(variant, nullptr);
  EXPECT_TRUE(variant->GetExtraProgressionStats().empty());
  for (int32_t level = 0; level <= 4; ++level) {
    EXPECT_EQ(variant->GetStatsAtLevel(level), heroes.back()->GetStatsAtLevel(level)) << level;
  }
}

TEST_F(HeroVariantDefTest, NamesAreTranslatedAndColouredByTheRarity) {
  ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
      R"({"languages": [{"name": "English", "code": "en"}],
          "terms": {"HERO/TID_EMBER_KNIGHT": {"en": "Ember Knight"}, "HERO/TID_ASHEN": {"en": "Ashen"}}})",
      "test table"));
  TestRarities rarities(h.GetEngine());
  RarityDef& rare = rarities.Add(Raid::RarityType::RARE);
  const auto variant = Variant("Ember Knight, Ashen", "Ember Knight");
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->GetHeroName(), "Ember Knight");
  EXPECT_EQ(variant->GetFullName(), "Ember Knight, Ashen");
  // Changing the definition after the variant is loaded shows that the colour is looked up when
  // the name is asked for, not stored with the variant.
  rare.m_UICosmeticsData.m_TextsColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  EXPECT_EQ(variant->GetColoredName(), "<size=75%><color=#FF0000>Ashen</size></color>");
  // Alpha 0 still gives FFFFFF: only the three colour channels reach the tag.
  rare.m_UICosmeticsData.m_TextsColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  EXPECT_EQ(variant->GetFullColoredName(), "Ember Knight, <size=75%><color=#FFFFFF>Ashen</size></color>");
}

TEST_F(HeroVariantDefTest, AnUntranslatedNameLeavesItsPartEmpty) {
  TestRarities rarities(h.GetEngine());
  rarities.Add(Raid::RarityType::UNCOMMON);
  const auto variant = Variant("Tall Warden, Stone", "Tall Warden");
  ASSERT_NE(variant, nullptr);
  // This test adds no terms, so the hero's and the variant's names are both empty and only the
  // separator remains.
  EXPECT_EQ(variant->GetFullName(), ", ");
  EXPECT_EQ(variant->GetColoredName(), "<size=75%><color=#FFFFFF></size></color>");
}

TEST_F(HeroVariantDefTest, TheRewardTrackPictureCountsEveryLoad) {
  const auto variant = Load<HeroVariantDef>("Ember Knight, Ashen");
  ASSERT_NE(variant, nullptr);
  variant->UnloadRewardTrackSprite();  // not loaded: nothing
  variant->LoadRewardTrackSprite();
  // The second load starts while the first is under way and is counted too, so the counter reads 2
  // until one step completes both.
  variant->LoadRewardTrackSprite();
  EXPECT_EQ(Counter(), 2) << "no test for a load under way";
  h.Step();
  EXPECT_EQ(Counter(), 0);
  ASSERT_NE(variant->m_RewardTrackSprite, nullptr);
  EXPECT_EQ(variant->m_RewardTrackSprite->name, "track_ashen");
  // One unload gives back both loads: the asset count drops to 0, not 1.
  variant->UnloadRewardTrackSprite();
  EXPECT_EQ(variant->m_RewardTrackSprite, nullptr);
  EXPECT_EQ(assets.Count("track_ashen"), 0);
}

TEST_F(HeroVariantDefTest, AFailedOrMissingRewardTrackPicture) {
  const auto variant = Load<HeroVariantDef>("Ember Knight, Ashen");
  ASSERT_NE(variant, nullptr);
  // The single step below is enough for this one-frame failure to arrive. The counter must return
  // to 0 even so, and one error line is logged.
  assets.Script("track_ashen", {.frames = 1, .fail = true});
  variant->LoadRewardTrackSprite();
  h.Step();
  EXPECT_EQ(variant->m_RewardTrackSprite, nullptr);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable reward track sprite"), 1u);

  const auto stone = Load<HeroVariantDef>("Tall Warden, Stone");
  ASSERT_NE(stone, nullptr);
  stone->LoadRewardTrackSprite();
  EXPECT_EQ(Counter(), 0);
  h.Step();
  // Still 1, the line from the Ember Knight variant: a variant without a picture starts no load
  // and logs nothing.
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable reward track sprite"), 1u);
}

}  // namespace
