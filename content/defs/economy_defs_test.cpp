// Rarity, element, cost and the other small definitions: their defaults,
// what they compute, and that their catalogue records read back whole.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/defs/cost_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/edition_def.h"
#include "content/defs/element_def.h"
#include "content/defs/level_progress_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/testing/catalogue_fixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EconomyDefsTest : public content_testing::CatalogueFixture {};

TEST_F(EconomyDefsTest, ANewRarityHasTenLevelsOfZeroedStepsAndWhiteColours) {
  const RarityDef rarity;
  EXPECT_EQ(rarity.m_MaxLevel, 10);
  // The lists are compared with ten default-made steps, so this checks the values of each step as
  // well as the length.
  EXPECT_EQ(rarity.m_LevelProgression, std::vector<CostPerLevel>(10));
  EXPECT_EQ(rarity.m_HeroLevelProgression, std::vector<CostPerLevel>(10));
  EXPECT_EQ(rarity.m_UICosmeticsData.m_TextsColor, engine::Color::White());
  EXPECT_EQ(rarity.m_UICosmeticsData.m_BannerRarityColor, engine::Color::White());
  EXPECT_EQ(rarity.m_SpellMarkerColor, engine::Color::Clear());
  // Not set by RarityDef for itself in this test: it is the same default that a plain Def starts
  // with.
  EXPECT_EQ(rarity.m_Rarity, Raid::RarityType::UNCOMMON);
}

TEST_F(EconomyDefsTest, ARarityReadsItsStepsPricesAndColourCode) {
  const auto rarity = Load<RarityDef>("Common");
  ASSERT_NE(rarity, nullptr);
  EXPECT_EQ(rarity->m_Rarity, Raid::RarityType::COMMON);
  // The top level and the number of steps are separate values: this record has 12 levels but lists
  // one step.
  EXPECT_EQ(rarity->m_MaxLevel, 12);
  ASSERT_EQ(rarity->m_LevelProgression.size(), 1u) << "the asset's list replaces the ten defaults";
  EXPECT_EQ(rarity->m_LevelProgression[0].m_SoftCost, 50);
  EXPECT_EQ(rarity->m_SkillCostDef, "cost_0001");
  EXPECT_EQ(rarity->GetTextColorCode(), "FF0000") << "pure red";
  // The code carries no "#" of its own, so whoever builds a rich text tag has to add it.
  EXPECT_EQ("<size=75%><color=#" + rarity->GetTextColorCode() + ">", "<size=75%><color=#FF0000>");
  EXPECT_EQ(rarity->GetRarityNameTID(), "SKILLS/TID_TEXT_RARITY_COMMON");
  EXPECT_EQ(rarity->GetEmotePrice(Raid::CurrencyType::SOFT), 300);
  EXPECT_EQ(rarity->GetEmotePrice(Raid::CurrencyType::HARD), 20);
  // A currency that has no emote price gives -1, not 0, which would read as free.
  EXPECT_EQ(rarity->GetEmotePrice(Raid::CurrencyType::UNDEFINED), -1);
}

TEST_F(EconomyDefsTest, TheColourCodeRoundsEachChannelToEightBits) {
  RarityDef rarity;
  // Red is 0.5 * 255 = 127.5, which rounds up to 128, or 80 in hex. Green is exactly 1, written 01
  // with its leading zero. Blue is 254.745, which rounds to 255, or FF. The alpha of 0.2 does not
  // appear in the code.
  rarity.m_UICosmeticsData.m_TextsColor = {0.5f, 1.0f / 255.0f, 0.999f, 0.2f};
  EXPECT_EQ(rarity.GetTextColorCode(), "8001FF");
}

TEST_F(EconomyDefsTest, AnElementReadsItsTableAndVisuals) {
  const auto element = Load<ElementDef>("Fire");
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->m_ExtraDamage.Nature(), 150);
  EXPECT_EQ(element->m_ExtraDamage.Water(), 50);
  EXPECT_EQ(element->m_ExtraDamage.Fire(), 100);
  // The tag is built from the keyword, here "fire", with "[" before it and "K]" after it.
  EXPECT_EQ(element->GetKeywordTag(), "[fireK]");
  ASSERT_EQ(element->m_VisualProgression.size(), 1u);
  EXPECT_EQ(element->m_VisualProgression[0].m_Frame, "frame_fire_0");
  EXPECT_EQ(element->m_VisualProgression[0].m_NameMaxSize, 14);
}

TEST_F(EconomyDefsTest, ACostBecomesASimulatorPriceWithExactlyItsValues) {
  const auto cost = Load<CostDef>("Skill Price");
  ASSERT_NE(cost, nullptr);
  const Raid::Cost sim = cost->ToSimCost();
  EXPECT_EQ(sim.m_Id, std::optional<std::string>("cost_0001"));
  EXPECT_EQ(sim.m_SoftCurrency, 10.0f);
  EXPECT_EQ(sim.m_HardCurrency, 0.0f);
  // Compared without a tolerance: 1.99 has no exact binary form, so this holds only when the price
  // carries the very same 32-bit float as the literal.
  EXPECT_EQ(sim.m_Money, 1.99f);
  EXPECT_EQ(sim.m_UsdTolk, 0.5f);
}

TEST_F(EconomyDefsTest, EditionsRunesAndCustomImagesReadTheirReferences) {
  const auto edition = Load<EditionDef>("Founders");
  const auto rune = Load<RuneDef>("Ember Rune");
  const auto custom = Load<CustomImageDef>("Spring Sale");
  // All three are checked before the first is used, because a refused record comes back as null.
  ASSERT_NE(edition, nullptr);
  ASSERT_NE(rune, nullptr);
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(edition->m_ImageHandler.m_AssetRef, "icon_ember");
  EXPECT_EQ(edition->m_TextColor, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(rune->m_Color, TolkColorId::RED);
  EXPECT_TRUE(rune->m_HasProgression);
  // Compares the whole list at once, so an extra mastery or a single differing member fails here.
  EXPECT_EQ(rune->m_Masteries, (std::vector<MasteryData>{{"mastery_0004", 2, "+2", 25.5f}}));
  EXPECT_EQ(custom->m_Primary.m_AssetRef, "icon_ember");
  EXPECT_EQ(custom->m_Secondary.m_AssetRef, "icon_frost");
  EXPECT_TRUE(custom->m_Secondary.IsReferenceValid());
}

TEST_F(EconomyDefsTest, ALevelStepKeepsItsLevelAndTokenCost) {
  // The level comes first and the token cost second; both are plain numbers, so swapping them
  // would still compile.
  const LevelProgressDef step(3, 40);
  EXPECT_EQ(step.m_Level, 3);
  EXPECT_EQ(step.m_TolkCost, 40);
  EXPECT_FALSE(step.m_IsNFTProgress);
  EXPECT_TRUE(step.m_MasteryData.empty());
}

}  // namespace
