// The treasure room's collection of owned chests over the sample content:
// the carousel's kinds and their league-and-division groups, in the order
// the room opens them; and the order in which a loot is revealed.
#include "menus/treasure/chest_collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "fight/testing/cards_fixture.h"
#include "menus/treasure/loot_order.h"
#include "menus/treasure/loot_to_player.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"

namespace menus {
namespace {

using Model::PlayerChest;
using Raid::Division;
using Raid::League;

constexpr const char* kA = "chest_0001";
constexpr const char* kB = "chest_0002";
constexpr const char* kC = "chest_0003";
constexpr const char* kTutorial = "chest_0040";

// Leaves m_UseELO at its default, so the given league and division are what the chest is grouped
// by. The ELO then serves as a mere tag, by which the tests below recognise a chest.
PlayerChest Chest(const std::string& id, League league = League::SILVER, Division division = Division::II,
                  int elo = 0) {
  PlayerChest chest;
  chest.m_ChestId = id;
  chest.m_League = league;
  chest.m_Division = division;
  chest.m_ELO = elo;
  return chest;
}

// The ELO decides the group here. BRONZE without a division is a filler that would show up in the
// categories if the chest's own league were read by mistake.
PlayerChest ByElo(const std::string& id, int elo) {
  PlayerChest chest = Chest(id, League::BRONZE, Division::NONE, elo);
  chest.m_UseELO = true;
  return chest;
}

class ChestCollectionTest : public fight_testing::CardsFixture {
 protected:
  // The player owns `chests` (index 0 first) and has completed the first
  // tutorial or not. Each chest's ELO gains its index's thousands, which
  // tells equal chests apart.
  ChestCollection Build(std::vector<PlayerChest> chests, bool tutorialDone = true) {
    Model::PlayerData& player = Player();
    // Both flags are replaced together on each call, so a case with the tutorial open is not
    // affected by an earlier case that had it done.
    player.m_AccountFlags =
        tutorialDone ? Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED) : 0;
    player.m_Chests = std::move(chests);
    // The tag is set before the collection is built because its categories hold PlayerChest
    // values. With an ELO of 0, the chest at index 2 ends at 2000; a chest made by ByElo also
    // changes its group this way.
    for (std::size_t i = 0; i < player.m_Chests.size(); ++i) player.m_Chests[i].m_ELO += static_cast<int>(i) * 1000;
    ChestCollection collection;
    collection.Build(player);
    return collection;
  }
  static std::vector<std::string> Kinds(const ChestCollection& collection) {
    std::vector<std::string> ids;
    for (const ChestInfo& kind : collection.m_ChestInfos) ids.push_back(kind.m_ChestDef->m_Id);
    return ids;
  }
};

// The walk meets C (3), A (2), B (1) and A (0). The last A joins the kind made at index 2, so the
// kinds read C, A, B and A holds its chests in the order 2, 0.
TEST_F(ChestCollectionTest, KindsStandInTheOrderTheWalkFromTheEndMeetsThem) {
  // A, B, A, C at indexes 0 to 3; the index is kept in the ELO's thousands.
  const ChestCollection collection = Build({Chest(kA), Chest(kB), Chest(kA), Chest(kC)});
  EXPECT_EQ(Kinds(collection), (std::vector<std::string>{kC, kA, kB}));
  // The sizes are asserted, not merely expected, since the lines after them index into the vectors
  // and would read past the end on a failure.
  ASSERT_EQ(collection.m_ChestInfos[1].m_EloCategories.size(), 1u);
  const std::vector<PlayerChest>& a = collection.m_ChestInfos[1].m_EloCategories[0].m_Chests;
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].m_ELO, 2000) << "index 2 first";
  EXPECT_EQ(a[1].m_ELO, 0);
  EXPECT_EQ(collection.GetAmountOfChests(), 4);
}

// With the tutorial done the walk meets A (4), C (3), B (2), the tutorial chest (1) and A (0). The
// tutorial kind moves to the front although it is met fourth, while the others keep the walk's
// order: A, C, B.
TEST_F(ChestCollectionTest, TutorialKindsComeFirstAndAloneBeforeTheTutorialIsDone) {
  struct Case {
    const char* name;
    bool tutorialDone;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"tutorial not done: only the tutorial chest", false, {kTutorial}},
      {"tutorial done: the tutorial kind still first", true, {kTutorial, kA, kC, kB}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChestCollection collection =
        Build({Chest(kA), Chest(kTutorial), Chest(kB), Chest(kC), Chest(kA)}, c.tutorialDone);
    EXPECT_EQ(Kinds(collection), c.kinds);
  }
}

TEST_F(ChestCollectionTest, ChestsOfOneKindGroupByTheirLeagueAndDivision) {
  // The two ELO chests land in different divisions of the ranking table
  // (the index adds 0 and 1000 to their ELO).
  const ChestCollection collection = Build({ByElo(kA, 50), Chest(kA, League::BRONZE, Division::NONE), ByElo(kA, 50),
                                            Chest(kA, League::BRONZE, Division::NONE)});
  // One kind is expected although its chests fall into three groups: the league and division split
  // the categories inside a kind, not the kinds themselves.
  ASSERT_EQ(collection.m_ChestInfos.size(), 1u);
  const std::vector<EloCategory>& categories = collection.m_ChestInfos[0].m_EloCategories;
  ASSERT_EQ(categories.size(), 3u);
  // Walk order: index 3 (its own league without a division, which the
  // ranking table never gives), index 2 (ELO 2050), index 0 (ELO 50).
  EXPECT_EQ(categories[0].m_League, League::BRONZE);
  EXPECT_EQ(categories[0].m_Division, Division::NONE);
  // These are indexes 3 and 1. Their ELOs of 3000 and 1000 differ, but they don't use them, so
  // both stay in one category.
  EXPECT_EQ(categories[0].m_Chests.size(), 2u);
  Raid::League league = League::BRONZE;
  Raid::Division division = Division::NONE;
  // The expected group comes from the same function rather than from fixed values, so a change of
  // the ranking table in the sample content doesn't break this part.
  GetChestLeagueAndDivision(ByElo(kA, 2050), league, division);
  EXPECT_EQ(categories[1].m_League, league);
  EXPECT_EQ(categories[1].m_Division, division);
  GetChestLeagueAndDivision(ByElo(kA, 50), league, division);
  EXPECT_EQ(categories[2].m_League, league);
  EXPECT_EQ(categories[2].m_Division, division);
  // Guards the sample itself: the test needs two ELOs that the ranking table keeps apart, or the
  // categories above would not show a split by ELO.
  EXPECT_FALSE(categories[1].m_League == categories[2].m_League && categories[1].m_Division == categories[2].m_Division)
      << "ELO 50 and 2050 share a division";
}

TEST_F(ChestCollectionTest, TakingTheLastChestOfACategoryOrOfAKindRemovesIt) {
  // The walk meets A (3) and A (2) in silver II, B (1), then A (0) in gold I. So kind 0 is A with
  // the categories silver II and gold I, and kind 1 is B.
  ChestCollection collection = Build({Chest(kA, League::GOLD, Division::I), Chest(kB), Chest(kA), Chest(kA)});
  ASSERT_EQ(Kinds(collection), (std::vector<std::string>{kA, kB}));
  ASSERT_EQ(collection.m_ChestInfos[0].m_EloCategories.size(), 2u);
  // The silver II category holds indexes 3 and 2.
  EXPECT_EQ(collection.Dequeue(0, 0)->m_ELO, 3000);
  // One silver chest is left, so the category stays and the next call with the same indexes takes
  // index 2 from it.
  EXPECT_EQ(collection.m_ChestInfos[0].m_EloCategories.size(), 2u);
  EXPECT_EQ(collection.Dequeue(0, 0)->m_ELO, 2000);
  ASSERT_EQ(collection.m_ChestInfos[0].m_EloCategories.size(), 1u) << "the empty category goes";
  // The gold category has moved up to position 0 after the silver one went. Indexes held by a
  // caller are therefore stale after a Dequeue that empties a category or a kind.
  EXPECT_EQ(collection.Peek(0, 0)->m_League, League::GOLD);
  EXPECT_EQ(collection.Dequeue(0, 0)->m_ELO, 0);
  EXPECT_EQ(Kinds(collection), std::vector<std::string>{kB}) << "the empty kind goes";
  // Outside the collection nothing is taken.
  EXPECT_FALSE(collection.Dequeue(1, 0).has_value());
  // Kind 0 is now B with a single category, so this checks the category's bound, while the line
  // before checks the kind's.
  EXPECT_FALSE(collection.Dequeue(0, 1).has_value());
  EXPECT_EQ(collection.Peek(-1, 0), nullptr);
  // B's chest is still there: the refused calls changed nothing.
  EXPECT_EQ(collection.GetAmountOfChests(), 1);
}

// The unknown chest stands last and is met first, so the test also shows that the walk goes on
// after it.
TEST_F(ChestCollectionTest, AChestOfAnUnknownKindIsLeftOut) {
  const ChestCollection collection = Build({Chest(kA), Chest("chest_9999")});
  EXPECT_EQ(Kinds(collection), std::vector<std::string>{kA});
}

TEST_F(ChestCollectionTest, TheLootGoesToThePlayerAndListsEachSkillNewToHimOnce) {
  Model::PlayerData& player = Player();
  player.m_MaxELO = 640;
  // The fixture's player must lack the skill, or the list of new skills would stay empty for the
  // wrong reason.
  ASSERT_FALSE(player.HasSkill("skill_0005"));
  const int soft = player.m_SoftCurrency;
  const std::size_t chests = player.m_Chests.size();
  const std::vector<Raid::LootItem> loot = {
      {Raid::RarityType::COMMON, Raid::ItemType::SKILL_COPY, 2, "skill_0005"},
      {Raid::RarityType::COMMON, Raid::ItemType::SKILL_COPY, 1, "skill_0005"},
      {Raid::RarityType::COMMON, Raid::ItemType::SOFT_CURRENCY, 75, std::nullopt},
      {Raid::RarityType::COMMON, Raid::ItemType::CHEST, 1, "chest_0002"},
  };
  std::vector<std::string> newSkills;
  // The same list is passed for each item. The first item gives him the skill, so the second copy
  // finds it owned and adds no second entry.
  for (const Raid::LootItem& item : loot) AddLootItemToPlayer(item, player, newSkills);
  EXPECT_EQ(newSkills, std::vector<std::string>{"skill_0005"});
  EXPECT_TRUE(player.HasSkill("skill_0005"));
  EXPECT_EQ(player.m_SoftCurrency, soft + 75);
  ASSERT_EQ(player.m_Chests.size(), chests + 1);
  // A chest in the loot comes at the player's best ELO.
  const auto won = std::find_if(player.m_Chests.begin(), player.m_Chests.end(),
                                [](const PlayerChest& chest) { return chest.m_ChestId == "chest_0002"; });
  ASSERT_NE(won, player.m_Chests.end());
  EXPECT_EQ(won->m_ELO, 640);
  // A skill he owns by then is not new.
  AddLootItemToPlayer({Raid::RarityType::COMMON, Raid::ItemType::SKILL_COPY, 1, "skill_0005"}, player, newSkills);
  EXPECT_EQ(newSkills.size(), 1u);
}

// Type goes before rarity: in the first case the STARTER skin still comes after the RARE skill
// copy. Among the skins rarity counts again, so "skin 1" (STARTER) precedes "skin 2" (EPIC). The
// three COMMON items stay b, a, c, which a sort by id would not give.
TEST(LootOrder, AscendingRarityWithSkinsLastAndEqualRanksInLootOrder) {
  using Raid::ItemType;
  using Raid::RarityType;
  struct Case {
    const char* name;
    std::vector<Raid::LootItem> loot;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a rare skill copy, a common soft currency and a skin",
       {{RarityType::RARE, ItemType::SKILL_COPY, 1, "skill"},
        {RarityType::COMMON, ItemType::SOFT_CURRENCY, 50, "soft"},
        {RarityType::STARTER, ItemType::ASPECT, 1, "skin"}},
       {"soft", "skill", "skin"}},
      {"equal ranks keep their order",
       {{RarityType::COMMON, ItemType::SKILL_COPY, 1, "b"},
        {RarityType::COMMON, ItemType::SOFT_CURRENCY, 5, "a"},
        {RarityType::EPIC, ItemType::ASPECT, 1, "skin 2"},
        {RarityType::COMMON, ItemType::HARD_CURRENCY, 5, "c"},
        {RarityType::STARTER, ItemType::ASPECT, 1, "skin 1"}},
       {"b", "a", "c", "skin 1", "skin 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sort works in place and the cases are const, so it gets a copy.
    std::vector<Raid::LootItem> loot = c.loot;
    SortLootItems(loot);
    std::vector<std::string> ids;
    for (const Raid::LootItem& item : loot) ids.push_back(item.m_RewardDefId.value_or(""));
    EXPECT_EQ(ids, c.expected);
  }
}

}  // namespace
}  // namespace menus
