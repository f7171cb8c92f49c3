/*
 * Runs the raid shop against a small fixture database: how the pool is built and sorted, how perks
 * are drawn into the shop, and how purchases are checked. A test first fills the fixture's perk
 * records and match settings, then calls Start() to get a simulator, and finally reads the results
 * from its return values or from the board. Changes to the board itself, such as an ally's perks
 * or an old shop, come after Start().
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/recording_random.h"
#include "sim/testing/simulator_fixture.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

Perk ItemPerk(const std::string& id, RarityType rarity) {
  Perk perk;
  perk.m_Id = id;
  perk.m_Rarity = rarity;
  perk.m_Type = PerkType::ITEM;
  perk.m_PowerDefId = Ids::kAmulet;
  return perk;
}

// The skill decides whether the pool accepts the rune and which other runes it blocks in a draw;
// showInRaids set to false keeps it out of the pool.
Perk RunePerk(const std::string& id, RarityType rarity, const char* skillId, bool showInRaids = true) {
  Perk perk;
  perk.m_Id = id;
  perk.m_Rarity = rarity;
  perk.m_Type = PerkType::RUNE;
  perk.m_SkillDefId = skillId;
  perk.m_RuneDefId = Ids::kSharpRune;
  perk.m_ShowInRaids = showInRaids;
  return perk;
}

class RaidShopTest : public ::testing::Test {
 protected:
  // Clearing the fixture's own perks means that only those a test adds can turn up in the pool, so
  // exact counts can be expected.
  RaidShopTest() {
    fixture_.match.m_Type = SimulationType::RAID_PVE;
    fixture_.record.perks->clear();
  }

  // `count` ITEM perks of a rarity that the raid's shop lists.
  void AddShopItems(RarityType rarity, int count) {
    // The ids count from 0 within a rarity, so a second call for the same rarity would repeat
    // them.
    for (int i = 0; i < count; ++i) {
      const std::string id = "perk_" + std::to_string(static_cast<int>(rarity)) + "_" + std::to_string(i);
      fixture_.record.perks->push_back(ItemPerk(id, rarity));
      fixture_.match.m_ShopPerks.push_back(id);
    }
  }

  // Needs a filled shop, as the optional is read unchecked. A rarity that is not offered gets no
  // key at all, so expected maps must leave it out instead of listing it with 0.
  std::map<RarityType, int> ShopCounts() {
    std::map<RarityType, int> counts;
    for (const Perk& perk : *fixture_.board().m_RandomPerkShop) ++counts[perk.m_Rarity];
    return counts;
  }

  Testing::SimulatorFixture fixture_;
};

TEST_F(RaidShopTest, TheShopIsFilledByTheAreaOfTheStage) {
  struct Case {
    int32_t stage;
    std::map<RarityType, int> expected;
  };
  // One stage for each of four areas, and every row adds up to 6 perks. COMMON perks are listed in
  // the shop too, yet appear in no expected map.
  const Case cases[] = {
      {0, {{RarityType::UNCOMMON, 2}, {RarityType::RARE, 2}, {RarityType::EPIC, 2}}},
      {12, {{RarityType::UNCOMMON, 1}, {RarityType::RARE, 2}, {RarityType::EPIC, 2}, {RarityType::LEGENDARY, 1}}},
      {23, {{RarityType::RARE, 3}, {RarityType::EPIC, 2}, {RarityType::LEGENDARY, 1}}},
      {41, {{RarityType::EPIC, 4}, {RarityType::LEGENDARY, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Each case builds its own fixture, so neither the stage nor the perks of one case carry over
    // to the next.
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = SimulationType::RAID_PVE;
    fixture.match.m_InitialStage = c.stage;
    fixture.record.perks->clear();
    for (RarityType rarity :
         {RarityType::COMMON, RarityType::UNCOMMON, RarityType::RARE, RarityType::EPIC, RarityType::LEGENDARY}) {
      // Five perks per rarity are more than the largest count asked for, 4 EPIC, so no list runs
      // dry and the counts show the table alone.
      for (int i = 0; i < 5; ++i) {
        const std::string id = "perk_" + std::to_string(static_cast<int>(rarity)) + "_" + std::to_string(i);
        fixture.record.perks->push_back(ItemPerk(id, rarity));
        fixture.match.m_ShopPerks.push_back(id);
      }
    }
    fixture.Start().FillRaidPerkShop();
    std::map<RarityType, int> counts;
    std::vector<std::string> ids;
    for (const Perk& perk : *fixture.board().m_RandomPerkShop) {
      ++counts[perk.m_Rarity];
      ids.push_back(*perk.m_Id);
    }
    EXPECT_EQ(counts, c.expected);
    // Sorting puts equal ids side by side, which is what adjacent_find needs to detect a repeat.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a perk is offered twice";
  }
}

TEST_F(RaidShopTest, APoolThatRunsDryShortensTheShop) {
  // Stage 12 asks for 1 UNCOMMON, 2 RARE, 2 EPIC and 1 LEGENDARY. With one RARE and no LEGENDARY
  // perk the shop ends with 4 perks, and the missing ones are not made up from another rarity.
  fixture_.match.m_InitialStage = 12;
  AddShopItems(RarityType::UNCOMMON, 3);
  AddShopItems(RarityType::RARE, 1);
  AddShopItems(RarityType::EPIC, 3);
  fixture_.Start().FillRaidPerkShop();
  EXPECT_EQ(ShopCounts(),
            (std::map<RarityType, int>{{RarityType::UNCOMMON, 1}, {RarityType::RARE, 1}, {RarityType::EPIC, 2}}));
}

// Whichever Strike rune comes out first blocks the other. The blocked one takes no slot, so the
// Mend rune gets in whatever the order of the draws.
TEST_F(RaidShopTest, AShopNeverOffersTwoRunesForOneSkill) {
  fixture_.record.perks->push_back(RunePerk("perk_rune_1", RarityType::UNCOMMON, Ids::kStrike));
  fixture_.record.perks->push_back(RunePerk("perk_rune_2", RarityType::UNCOMMON, Ids::kStrike));
  fixture_.record.perks->push_back(RunePerk("perk_rune_3", RarityType::UNCOMMON, Ids::kMend));
  fixture_.Start().FillRaidPerkShop();
  int strikeRunes = 0;
  int mendRunes = 0;
  for (const Perk& perk : *fixture_.board().m_RandomPerkShop) {
    strikeRunes += perk.m_SkillDefId == Ids::kStrike ? 1 : 0;
    mendRunes += perk.m_SkillDefId == Ids::kMend ? 1 : 0;
  }
  EXPECT_EQ(strikeRunes, 1);
  EXPECT_EQ(mendRunes, 1);
}

TEST_F(RaidShopTest, ADiscardedRuneIsNotDrawnAgain) {
  Simulator& simulator = fixture_.Start();
  // Installed after Start(), so the recorded draws are those of the DrawShopPerk call below.
  auto& random = fixture_.UseRandom(std::make_unique<Testing::RecordingRandom>(7));
  std::vector<Perk> pool = {RunePerk("perk_rune_1", RarityType::RARE, Ids::kStrike),
                            RunePerk("perk_rune_2", RarityType::RARE, Ids::kStrike)};
  // Strike is marked as used beforehand, so both runes are discarded. The upper bounds 2 and then
  // 1 show that a discarded rune leaves the list before the next draw.
  std::vector<std::optional<std::string>> used = {std::string(Ids::kStrike)};
  EXPECT_FALSE(simulator.DrawShopPerk(pool, used).has_value());
  EXPECT_TRUE(pool.empty());
  ASSERT_EQ(random.m_Draws.size(), 2u);
  EXPECT_EQ(random.m_Draws[0].m_Max, 2);
  EXPECT_EQ(random.m_Draws[1].m_Max, 1);
}

TEST_F(RaidShopTest, ThePoolLeavesOutWhatIsOwnedAndIsSortedByRarityKindAndCulture) {
  auto& perks = *fixture_.record.perks;
  perks.push_back(ItemPerk("perk_B", RarityType::UNCOMMON));
  perks.push_back(ItemPerk("perk_a", RarityType::UNCOMMON));
  perks.push_back(ItemPerk("perk_not_listed", RarityType::RARE));
  perks.push_back(RunePerk("perk_mend", RarityType::UNCOMMON, Ids::kMend));
  // This rune is kept out by its raid flag alone; no other rune in the test is for Guard.
  perks.push_back(RunePerk("perk_guard_hidden", RarityType::UNCOMMON, Ids::kGuard, false));
  perks.push_back(RunePerk("perk_finale", RarityType::COMMON, Ids::kFinale));
  perks.push_back(ItemPerk("perk_held", RarityType::UNCOMMON));
  perks.push_back(RunePerk("perk_strike_held", RarityType::UNCOMMON, Ids::kStrike));
  // Not owned itself, but the inventory already holds a rune for Strike, which closes that skill
  // to every other rune.
  perks.push_back(RunePerk("perk_strike_other", RarityType::LEGENDARY, Ids::kStrike));
  perks.push_back(ItemPerk("perk_equipped", RarityType::EPIC));
  fixture_.match.m_ShopPerks = {"perk_B", "perk_a", "perk_held", "perk_equipped"};
  fixture_.match.m_RaidPerks = std::vector<std::string>{"perk_held", "perk_strike_held"};
  Simulator& simulator = fixture_.Start();
  // The empty first slot checks that the search for owned perks passes over it and still finds the
  // equipped one behind it.
  fixture_.board().m_AllyCharacters[1]->m_Perks = {std::nullopt, ItemPerk("perk_equipped", RarityType::EPIC)};

  const Simulator::RaidPerkPools pools = simulator.BuildRaidPerkPool();
  std::vector<std::string> pool;
  for (const Perk& perk : *fixture_.board().m_RaidPerksPool) pool.push_back(*perk.m_Id);
  // The COMMON rune leads by rarity; among the UNCOMMON perks items come before the rune, and
  // "perk_a" before "perk_B" by culture order.
  EXPECT_EQ(pool, (std::vector<std::string>{"perk_finale", "perk_a", "perk_B", "perk_mend"}));
  // The map has just the four shop rarities: "perk_finale" is COMMON and so is missing from it,
  // while LEGENDARY is present with an empty list.
  ASSERT_EQ(pools.size(), 4u);
  EXPECT_EQ(pools.at(RarityType::UNCOMMON).size(), 3u);
  EXPECT_TRUE(pools.at(RarityType::LEGENDARY).empty());
}

TEST_F(RaidShopTest, PerksCompareByRarityThenKindThenId) {
  struct Case {
    Perk a;
    Perk b;
    int sign;
  };
  // In the first two cases the ids point the other way from the expected sign, so they pass only
  // if rarity and then kind are decided before the id.
  const Case cases[] = {
      {ItemPerk("perk_z", RarityType::COMMON), RunePerk("perk_a", RarityType::RARE, Ids::kStrike), -1},
      {RunePerk("perk_a", RarityType::RARE, Ids::kStrike), ItemPerk("perk_z", RarityType::RARE), 1},
      {ItemPerk("perk_0002", RarityType::RARE), ItemPerk("perk_0010", RarityType::RARE), -1},
      {ItemPerk("perk_a", RarityType::RARE), ItemPerk("perk_B", RarityType::RARE), -1},
      {ItemPerk("perk_a", RarityType::RARE), ItemPerk("perk_a", RarityType::RARE), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.a.m_Id + " / " + *c.b.m_Id);
    const int result = Simulator::ComparePerks(c.a, c.b);
    // Reduces the result to -1, 0 or 1, so a comparison may return any magnitude: -5 gives 0 - 1 =
    // -1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

TEST_F(RaidShopTest, OnlyRaidsHaveAShopAndOnlyThroughTheTableStages) {
  fixture_.match.m_Type = SimulationType::TRAINING;
  Simulator& training = fixture_.Start();
  // An existing shop, even an empty one, is put in place so that the check proves it was removed
  // and not merely never created.
  fixture_.board().m_RandomPerkShop = std::vector<Perk>();
  training.FillRaidPerkShop();
  EXPECT_FALSE(fixture_.board().m_RandomPerkShop.has_value());

  Testing::SimulatorFixture beyond;
  beyond.match.m_Type = SimulationType::RAID_PVE;
  // Stage 41 still gets a shop in the table test above, so 42 is the first stage past the last
  // row.
  beyond.match.m_InitialStage = 42;
  EXPECT_THROW(beyond.Start().FillRaidPerkShop(), std::out_of_range);
}

TEST_F(RaidShopTest, PurchasesAreCheckedAgainstShopInventoryAndGold) {
  // Raid prices of the fixture: UNCOMMON 30, RARE 40; a perk sold back
  // gives half.
  auto& perks = *fixture_.record.perks;
  perks.push_back(ItemPerk("perk_shop_item", RarityType::UNCOMMON));
  perks.push_back(RunePerk("perk_shop_rune", RarityType::RARE, Ids::kStrike));
  perks.push_back(ItemPerk("perk_held_1", RarityType::UNCOMMON));
  perks.push_back(ItemPerk("perk_held_2", RarityType::UNCOMMON));
  perks.push_back(ItemPerk("perk_elsewhere", RarityType::UNCOMMON));
  const Simulator& simulator = fixture_.Start();
  // Relies on the order of the records above: the first two are the shop's item and rune.
  // "perk_elsewhere" is in the database but in neither list.
  const std::vector<Perk> shop = {perks[0], perks[1]};
  const std::vector<std::string> inventory = {"perk_held_1", "perk_held_2"};

  using Purchases = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    Purchases purchases;
    int32_t gold;
    ActionResult expected;
  };
  // The rune costs 40 and selling both held perks brings 15 + 15 = 30, so 10 gold is just enough
  // and 9 is not. If "perk_held_1" is assigned, it is free but no longer sold: the item costs 30
  // against a sale of 15, so 15 gold passes and 14 fails.
  const Case cases[] = {
      {"nothing bought", {}, 0, ActionResult::SUCCESS},
      {"empty perk id", {{"", "hero_0001"}}, 100, ActionResult::UNKNOWN_ERROR},
      {"empty hero", {{"perk_shop_item", ""}}, 100, ActionResult::INVALID_PERK_TARGET},
      {"neither shop nor inventory", {{"perk_elsewhere", "hero_0001"}}, 100, ActionResult::PERK_NOT_IN_SHOP},
      {"rune for another hero's skill", {{"perk_shop_rune", "hero_0002"}}, 100, ActionResult::INVALID_PERK_TARGET},
      {"both held perks sold pay 30", {{"perk_shop_rune", "hero_0001"}}, 10, ActionResult::SUCCESS},
      {"one gold short", {{"perk_shop_rune", "hero_0001"}}, 9, ActionResult::NOT_ENOUGH_GOLD},
      {"one held perk kept",
       {{"perk_held_1", "hero_0002"}, {"perk_shop_item", "hero_0002"}},
       15,
       ActionResult::SUCCESS},
      {"one held perk kept, short",
       {{"perk_held_1", "hero_0002"}, {"perk_shop_item", "hero_0002"}},
       14,
       ActionResult::NOT_ENOUGH_GOLD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaidPerkAssignment purchases;
    for (const auto& [perk, hero] : c.purchases) purchases.Add(perk, hero);
    EXPECT_EQ(simulator.ValidateRaidShopPurchases(&purchases, c.gold, inventory, &shop), c.expected);
  }
  // A missing purchase list counts as buying nothing and succeeds even with no gold.
  EXPECT_EQ(simulator.ValidateRaidShopPurchases(nullptr, 0, inventory, &shop), ActionResult::SUCCESS);
}

}  // namespace
}  // namespace Raid
