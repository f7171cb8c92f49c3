// A chest's loot summary by Elo bracket, its custom loot, its simulator
// filter, and its two pictures loaded and released together.
#include "content/defs/chest_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/testing/catalogue_fixture.h"
#include "engine/core/harness.h"

namespace {

using Group = Raid::Loot::LootGroup;
using Groups = std::vector<Group>;
using Raid::ItemType;
using Raid::RarityType;

// With the default drop of 0 the bracket yields no soft currency group, so Bracket(0) alone
// summarises to an empty list.
Raid::Chest::LootSlots Bracket(int32_t minElo, int32_t softDrop = 0) {
  Raid::Chest::LootSlots bracket;
  bracket.m_MinELO = minElo;
  bracket.m_SoftCurrencyDrop = softDrop;
  return bracket;
}

// The skill copy is stored first, yet the groups expected from this loot start with the soft
// currency, so comparing them also pins the order Loot::GetLootGroups returns.
Raid::Loot CustomLoot() {
  Raid::Loot loot;
  loot.m_LootItems = std::vector<Raid::LootItem>{{RarityType::EPIC, ItemType::SKILL_COPY, 2, "skill_0001"},
                                                 {RarityType::STARTER, ItemType::SOFT_CURRENCY, 7, std::nullopt}};
  return loot;
}

class ChestDefTest : public ::testing::Test {
 protected:
  // The id appears in the error lines that the rarity test looks up in the journal.
  ChestDefTest() { chest.m_Id = "chest_0002"; }

  engine::Harness h;
  ChestDef chest;
};

TEST_F(ChestDefTest, AnEloFallsInTheLastBracketWhoseMinimumItReaches) {
  // Each bracket drops its index plus one, so the amount in the single resulting group tells which
  // bracket was chosen.
  chest.m_LootSlots = std::vector{Bracket(0, 1), Bracket(100, 2), Bracket(200, 3)};
  const struct {
    int32_t elo;
    // Elo 150 passes the minimum 100 but not 200, so bracket 1 answers with amount 2. The pairs 99
    // and 100 show that a minimum belongs to its own bracket, and -10 that the first bracket takes
    // what lies below it.
    int32_t bracket;
  } cases[] = {{150, 1}, {5000, 2}, {-10, 0}, {100, 1}, {99, 0}, {200, 2}};
  for (const auto& c : cases) {
    const auto groups = chest.GetLootGroups(c.elo);
    ASSERT_TRUE(groups.has_value()) << c.elo;
    ASSERT_EQ(groups->size(), 1u) << c.elo;
    EXPECT_EQ(groups->front().m_Amount, c.bracket + 1) << "Elo " << c.elo;
  }
  // The search starts at the second bracket, so with one bracket its minimum of 300 is never
  // compared with the Elo of 0.
  chest.m_LootSlots = std::vector{Bracket(300, 4)};
  EXPECT_EQ(chest.GetLootGroups(0), (Groups{{ItemType::SOFT_CURRENCY, RarityType::STARTER, 4}}))
      << "a single bracket takes every Elo";
}

TEST_F(ChestDefTest, SkillSlotsReplaceAndAspectSlotsCountByRarity) {
  Raid::Chest::LootSlots bracket = Bracket(0, 1);
  // Two RARE slots give 4 and then 2: the summary keeps 2, not the sum 6, and the slot counts 9
  // and 1 leave it unchanged. COMMON comes last here but first in the result, because the tally is
  // walked in rarity order.
  bracket.m_SkillSlots = {{4, 9, RarityType::RARE}, {2, 1, RarityType::RARE}, {5, 1, RarityType::COMMON}};
  // The three aspect slots count as 3 although their amounts are 40, 1 and 0; the soft currency
  // slot among them is passed over and adds nothing to the bracket's own drop.
  bracket.m_Slots = {{ItemType::ASPECT, RarityType::LEGENDARY, 40},
                     {ItemType::ASPECT, RarityType::LEGENDARY, 1},
                     {ItemType::SOFT_CURRENCY, RarityType::LEGENDARY, 6},
                     {ItemType::ASPECT, RarityType::LEGENDARY, 0}};
  chest.m_LootSlots = std::vector{bracket};
  EXPECT_EQ(chest.GetLootGroups(0), (Groups{{ItemType::SOFT_CURRENCY, RarityType::STARTER, 1},
                                            {ItemType::SKILL_COPY, RarityType::COMMON, 5},
                                            {ItemType::SKILL_COPY, RarityType::RARE, 2},
                                            {ItemType::ASPECT, RarityType::LEGENDARY, 3}}));
  (*chest.m_LootSlots)[0].m_SoftCurrencyDrop = 0;
  EXPECT_EQ(chest.GetLootGroups(0)->front(), (Group{ItemType::SKILL_COPY, RarityType::COMMON, 5}))
      << "no soft currency group for a drop of 0";
}

TEST_F(ChestDefTest, MissingLootIsAbsentNotEmpty) {
  EXPECT_EQ(chest.GetLootGroups(0), std::nullopt) << "STANDARD without brackets";
  chest.m_LootSlots = std::vector<Raid::Chest::LootSlots>{};
  EXPECT_EQ(chest.GetLootGroups(0), std::nullopt) << "STANDARD with an empty bracket list";
  // A bracket exists from here on, so the two absent results below can come from the missing
  // custom loot alone.
  chest.m_LootSlots = std::vector{Bracket(0)};
  EXPECT_EQ(chest.GetLootGroups(0), Groups{}) << "a bracket with nothing in it is an empty summary";
  chest.m_Type = Raid::ChestType::CUSTOM;
  EXPECT_EQ(chest.GetLootGroups(0), std::nullopt) << "CUSTOM without custom loot";
  // The bracket part could be summarised, but a mixed chest without its custom half reports
  // nothing rather than a partial list.
  chest.m_Type = Raid::ChestType::MIXED_STANDARD_CUSTOM;
  EXPECT_EQ(chest.GetLootGroups(0), std::nullopt) << "MIXED without custom loot";
}

TEST_F(ChestDefTest, CustomLootStandsAloneOrFollowsTheBracket) {
  chest.m_CustomLoot = CustomLoot();
  chest.m_LootSlots = std::vector{Bracket(0, 3)};
  chest.m_Type = Raid::ChestType::CUSTOM;
  const Groups custom{{ItemType::SOFT_CURRENCY, RarityType::STARTER, 7}, {ItemType::SKILL_COPY, RarityType::EPIC, 2}};
  EXPECT_EQ(chest.GetLootGroups(0), custom) << "the brackets are ignored";
  chest.m_LootSlots.reset();
  EXPECT_EQ(chest.GetLootGroups(0), custom);
  chest.m_LootSlots = std::vector{Bracket(0, 3)};
  chest.m_Type = Raid::ChestType::MIXED_STANDARD_CUSTOM;
  // The custom groups are appended, not merged: soft currency appears twice, as 3 from the bracket
  // and 7 from the custom loot.
  Groups mixed{{ItemType::SOFT_CURRENCY, RarityType::STARTER, 3}};
  mixed.insert(mixed.end(), custom.begin(), custom.end());
  EXPECT_EQ(chest.GetLootGroups(0), mixed);
}

TEST_F(ChestDefTest, ASlotOfNoRarityIsSkippedWithOneErrorLine) {
  Raid::Chest::LootSlots bracket = Bracket(0);
  // 9 is the first number past the last rarity and the -1 below is just under the first, so both
  // ends of the range check are hit. The valid slot after each one must still be counted.
  bracket.m_SkillSlots = {{4, 1, static_cast<RarityType>(9)}, {2, 1, RarityType::MYTHIC}};
  bracket.m_Slots = {{ItemType::ASPECT, static_cast<RarityType>(-1), 1}, {ItemType::ASPECT, RarityType::STARTER, 1}};
  chest.m_LootSlots = std::vector{bracket};
  EXPECT_EQ(chest.GetLootGroups(0),
            (Groups{{ItemType::SKILL_COPY, RarityType::MYTHIC, 2}, {ItemType::ASPECT, RarityType::STARTER, 1}}));
  // The line is written on every summary that meets the bad slot, so the count of one holds
  // because GetLootGroups ran once.
  EXPECT_EQ(h.GetJournal().Count("game", "Chest chest_0002 has a skill slot of rarity 9, outside 0 to 8"), 1u);
  EXPECT_EQ(h.GetJournal().Count("game", "Chest chest_0002 has a slot of rarity -1, outside 0 to 8"), 1u);
}

TEST_F(ChestDefTest, TheSimulatorFilterHasTheEditionsOnly) {
  // With a season set and no editions the filter must still come out empty of editions; the season
  // has no counterpart in it.
  chest.m_LootCriteriaFilter.m_Season = 4;
  EXPECT_TRUE(chest.m_LootCriteriaFilter.ToSimFilter().m_Editions.empty());
  chest.m_LootCriteriaFilter.m_Editions = {Raid::Edition::FIRE};
  EXPECT_EQ(chest.m_LootCriteriaFilter.ToSimFilter().m_Editions, chest.m_LootCriteriaFilter.m_Editions);
}

class ChestAssetsTest : public content_testing::CatalogueFixture {
 protected:
  ChestAssetsTest() : CatalogueFixture("skills") {}

  std::shared_ptr<const ChestDef> Read(const std::string& address) { return Load<ChestDef>(address); }

  int callbacks = 0;
  // Captures the fixture, so the count is shared by all copies of the callback handed to
  // LoadAssets.
  std::function<void()> callback = [this] { ++callbacks; };
};

TEST_F(ChestAssetsTest, IsReadWithTheSimulatorsLootRecords) {
  const auto chest = Read("Mixed Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->m_Type, Raid::ChestType::MIXED_STANDARD_CUSTOM);
  EXPECT_TRUE(chest->m_IsTutorialChest);
  EXPECT_EQ(chest->m_CostExtraChest, 25);
  EXPECT_EQ(chest->m_LootCriteriaFilter.m_Season, 2);
  EXPECT_EQ(chest->m_LootCriteriaFilter.m_Editions.size(), 2u);
  // The skill copies follow the aspect, against the usual bracket order, because they belong to
  // the custom loot added at the end.
  EXPECT_EQ(chest->GetLootGroups(600), (Groups{{ItemType::SOFT_CURRENCY, RarityType::STARTER, 20},
                                               {ItemType::ASPECT, RarityType::UNCOMMON, 1},
                                               {ItemType::SKILL_COPY, RarityType::EPIC, 2}}));
  const auto plain = Read("Plain Chest");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->m_CustomLoot, std::nullopt);
  EXPECT_EQ(plain->m_LootSlots, std::nullopt);
  // Loaded directly instead of through Read, since the test needs the handle itself to see that
  // the load failed.
  auto broken = assets.Load<ChestDef>("Broken Chest");
  h.Step();
  EXPECT_TRUE(broken.Failed());
  EXPECT_EQ(h.GetJournal().Count("assets", "chests.json entry 4 (Broken Chest), member m_LootSlots[0].m_MinELO"), 1u);
}

TEST_F(ChestAssetsTest, BothPicturesLoadTogetherAndTheCallbackWaitsForTheSmallOne) {
  const auto chest = Read("Mixed Chest");
  chest->LoadAssets(callback);
  // One count is for the small picture and one for the main picture; both loads are still pending
  // until the harness steps.
  EXPECT_EQ(Counter(), 2);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(callbacks, 1);
  ASSERT_NE(chest->m_SmallImage.Get(), nullptr);
  EXPECT_EQ(chest->m_SmallImage->name, "chest_small_icon");
  EXPECT_NE(chest->m_Image, nullptr);
  // Both pictures are set, so neither load starts and this callback is dropped; that is why the
  // count is still 1 at the end.
  chest->LoadAssets(callback);
  EXPECT_EQ(Counter(), 0) << "both loaded: nothing to do";
  chest->UnloadAssets();
  EXPECT_EQ(chest->m_SmallImage.Get(), nullptr);
  EXPECT_EQ(chest->m_Image, nullptr);
  // Releasing must also give the asset handles back, not just clear the pointers, so both counts
  // have to return to zero.
  EXPECT_EQ(assets.Count("chest_small_icon"), 0);
  EXPECT_EQ(assets.Count("chest_icon"), 0);
  h.Step();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ChestAssetsTest, WithoutASmallPictureOnlyTheMainOneLoadsAndNoCallbackRuns) {
  ChestDef chest;
  chest.m_Id = "chest_0005";
  chest.m_ImageRef = "chest_icon";
  chest.UnloadAssets();  // never loaded: nothing happens
  chest.LoadAssets(callback);
  // m_SmallImageRef was left unset, so the main picture alone is counted. The callback belongs to
  // the small load and is not passed on to Def::LoadAssets, hence zero calls below.
  EXPECT_EQ(Counter(), 1);
  h.Step();
  EXPECT_NE(chest.m_Image, nullptr);
  EXPECT_EQ(callbacks, 0);
  chest.UnloadAssets();
  EXPECT_EQ(assets.Count("chest_icon"), 0);
}

TEST_F(ChestAssetsTest, AFailedSmallPictureLogsCountsDownAndStillCallsBack) {
  // The failure has to be scripted before LoadAssets starts the load.
  assets.Script("chest_small_icon", {.frames = 1, .fail = true});
  const auto chest = Read("Mixed Chest");
  chest->LoadAssets(callback);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  // The callback signals that the small load ended, not that it succeeded, so callers must check
  // the picture itself.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(chest->m_SmallImage.Get(), nullptr);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable small image of chest_0003"), 1u);
  // Unloading after a failure must leave no count on the small picture, even though none was ever
  // set.
  chest->UnloadAssets();
  EXPECT_EQ(assets.Count("chest_small_icon"), 0);
}

}  // namespace
