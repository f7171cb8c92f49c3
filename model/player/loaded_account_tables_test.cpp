// The account's view of the loaded experience table and arena road.
#include "model/player/loaded_account_tables.h"

#include <gtest/gtest.h>

#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"

namespace {

// Three rows give three thresholds and a highest level of 4, which both the source and the
// converted table must report.
TEST(LoadedAccountTablesTest, LevelRowsBecomeThresholdsInOrder) {
  ExpData experience;
  for (const int32_t threshold : {100, 250, 500}) {
    ExpInfoByLevel row;
    row.m_Experience = threshold;
    experience.m_AccountLevelExpTable.push_back(row);
  }
  const Model::AccountLevelTable table = Model::ToAccountLevelTable(experience);
  EXPECT_EQ(table.m_Thresholds, (std::vector<int32_t>{100, 250, 500}));
  EXPECT_EQ(table.GetMaxAccountLevel(), experience.GetMaxAccountLevel());
  // Level 3 reads index 2, the last threshold; one level higher would be clamped to the same 500.
  EXPECT_EQ(table.GetAccountLevelExperience(3), 500);

  // Without rows the highest level is still 1, the level that needs no threshold to reach.
  const Model::AccountLevelTable empty = Model::ToAccountLevelTable(ExpData{});
  EXPECT_TRUE(empty.m_Thresholds.empty());
  EXPECT_EQ(empty.GetMaxAccountLevel(), 1);
}

// The two arenas cover both id cases: the currency reward has no id and must come out absent, the
// aspect reward must keep its text. Different starts and ELOs would show arenas or rewards that
// were swapped.
TEST(LoadedAccountTablesTest, ArenasKeepTheirStartAndRewardsAndAnEmptyIdIsNone) {
  ProgressionRewardsDataSDef road;
  Arena& first = road.m_Arenas.emplace_back();
  first.m_StartingELO = 0;
  ProgressionReward gold;
  gold.m_ELO = 50;
  gold.m_ItemType = Raid::ItemType::SOFT_CURRENCY;
  gold.m_Amount = 200;
  first.m_Rewards.push_back(gold);
  Arena& second = road.m_Arenas.emplace_back();
  second.m_StartingELO = 300;
  ProgressionReward aspect;
  aspect.m_ELO = 320;
  aspect.m_ItemType = Raid::ItemType::ASPECT;
  aspect.m_Id = "hero_0003_variant_01";
  aspect.m_Amount = 1;
  second.m_Rewards.push_back(aspect);

  const std::vector<Model::ProgressionRoadArena> arenas = Model::ToRoadArenas(road);
  // Asserts rather than expects, so that a wrong size ends the test before the indexing below
  // reads outside the vector.
  ASSERT_EQ(arenas.size(), 2u);
  EXPECT_EQ(arenas[0].m_StartingELO, 0);
  ASSERT_EQ(arenas[0].m_Rewards.size(), 1u);
  EXPECT_EQ(arenas[0].m_Rewards[0].m_ELO, 50);
  EXPECT_EQ(arenas[0].m_Rewards[0].m_ItemType, Raid::ItemType::SOFT_CURRENCY);
  EXPECT_FALSE(arenas[0].m_Rewards[0].m_Id.has_value());
  EXPECT_EQ(arenas[0].m_Rewards[0].m_Amount, 200);
  EXPECT_EQ(arenas[1].m_StartingELO, 300);
  ASSERT_EQ(arenas[1].m_Rewards.size(), 1u);
  EXPECT_EQ(arenas[1].m_Rewards[0].m_Id, std::optional<std::string>("hero_0003_variant_01"));
}

// Relies on no definitions being loaded in the test program; each getter then gives its own sign
// of absence: no value, an empty list or -1.
TEST(LoadedAccountTablesTest, NothingLoadedGivesNoTables) {
  const Model::LoadedAccountTables tables;
  EXPECT_FALSE(tables.GetAccountLevels().has_value());
  EXPECT_TRUE(tables.GetArenas().empty());
  EXPECT_EQ(tables.GetQuillmarLeagueElo(), -1);
}

}  // namespace
