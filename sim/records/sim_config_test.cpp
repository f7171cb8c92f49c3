/*
 * Checks the stage arithmetic and the kind predicates of SimConfig. Two helpers build a raid or an
 * endless config with only the data the stage methods read, and tables of cases then run through
 * those methods. The tables concentrate on edges: the starting stage, negative stages, floor sizes
 * of 0 and -1, and overlapping chest ranges.
 */
#include "sim/records/sim_config.h"

#include <gtest/gtest.h>

#include <limits>

namespace Raid {
namespace {

// Inside this namespace a plain Raid(...) finds this function before the enclosing namespace of
// the same name. The stages have no enemies, since only their number matters.
SimConfig Raid(int stages) {
  SimConfig::RaidPVEConfig raid;
  raid.m_Stages.resize(static_cast<std::size_t>(stages));
  return SimConfig(SimulationType::RAID_PVE, "raid_0001", 30, "map", raid);
}

SimConfig Endless(int32_t stagesPerFloor) {
  SimConfig::EndlessPVEConfig endless;
  endless.m_StagesPerFloor = stagesPerFloor;
  return SimConfig(SimulationType::ENDLESS_PVE, std::nullopt, 30, std::nullopt, endless);
}

TEST(SimConfigTest, IsLastStageOfRunByKind) {
  struct Case {
    SimConfig config;
    int32_t initial;
    int32_t stage;
    bool expected;
  };
  // Raid rows use blocks of six: stage 5 ends a run begun at 0 because 6 % 6 is 0, but not one
  // begun at 5, which lasts until 11. Endless rows do the same with floors of five.
  const Case cases[] = {
      {Raid(12), 0, 5, true},
      {Raid(12), 0, 4, false},
      {Raid(12), 5, 5, false},
      {Raid(12), 5, 11, true},
      {Raid(12), 0, -1, false},
      {SimConfig(SimulationType::PVP, {}, 0, {}), 3, 3, true},
      {SimConfig(SimulationType::PVP, {}, 0, {}), 3, 2, false},
      {SimConfig(SimulationType::TOURNAMENT, {}, 0, {}), 0, 0, true},
      {Endless(5), 0, 4, true},
      {Endless(5), 4, 4, false},
      {Endless(5), 0, 5, false},
      {Endless(5), 0, 9, true},
  };
  for (const Case& c : cases) {
    // The message carries the kind's number and both stages, to identify the failing row.
    EXPECT_EQ(c.config.IsLastStageOfRun(c.initial, c.stage), c.expected)
        << ToNumber(c.config.m_SimulationType) << " (" << c.initial << ", " << c.stage << ")";
  }
}

TEST(SimConfigTest, StageCount) {
  EXPECT_EQ(Endless(5).GetStageCount(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Raid(12).GetStageCount(), 12);
  EXPECT_EQ(SimConfig(SimulationType::PVP, {}, 0, {}).GetStageCount(), 1);
}

TEST(SimConfigTest, FloorsOfAnEndlessRun) {
  struct Case {
    int32_t perFloor;
    int32_t stage;
    int32_t floor;
    bool last;
  };
  // Stage -1 with floors of 5 truncates to floor 0, and counts as a last stage because -1 + 1 is
  // 0. In the final row the quotient 2147483648 does not fit an int32_t and wraps back to the
  // smallest int.
  const Case cases[] = {
      {5, 4, 0, true},
      {5, 9, 1, true},
      {5, 14, 2, true},
      {5, 10, 2, false},
      {5, -1, 0, true},
      {0, 4, 0, false},
      {0, -1, 0, false},
      {-1, 7, -7, true},
      {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), true},
  };
  for (const Case& c : cases) {
    const SimConfig config = Endless(c.perFloor);
    // Dereferencing needs no check, as Endless fills this block.
    EXPECT_EQ(config.m_EndlessPVEConfig->GetFloor(c.stage), c.floor) << c.perFloor << "/" << c.stage;
    EXPECT_EQ(config.m_EndlessPVEConfig->IsLastStageOfFloor(c.stage), c.last) << c.perFloor << "/" << c.stage;
  }
}

TEST(SimConfigTest, ProgressChestIsFirstWhoseInclusiveRangeHolds) {
  SimConfig::RaidPVEConfig raid;
  // No chest list has been set yet, so the lookup gives null.
  EXPECT_EQ(raid.GetProgressChestForDamage(10), nullptr);
  // The ranges overlap from 50 to 100, where chest_a wins by coming first.
  raid.m_ProgressChests = std::vector<RaidChest>{{1, 0, 100, "chest_a"}, {2, 50, 200, "chest_b"}};
  EXPECT_EQ(raid.GetProgressChestForDamage(75)->m_ChestId, "chest_a");
  EXPECT_EQ(raid.GetProgressChestForDamage(100)->m_ChestId, "chest_a");
  EXPECT_EQ(raid.GetProgressChestForDamage(200)->m_ChestId, "chest_b");
  // One past the last inclusive upper bound.
  EXPECT_EQ(raid.GetProgressChestForDamage(201), nullptr);
}

TEST(SimConfigTest, PredicatesGroupTheKinds) {
  const SimConfig tournament(SimulationType::TOURNAMENT, {}, 0, {});
  EXPECT_TRUE(tournament.IsOnlinePvP());
  EXPECT_TRUE(tournament.IsRemotePvP());
  EXPECT_TRUE(tournament.IsPvP());
  EXPECT_FALSE(SimConfig::IsPlainPvPType(SimulationType::TOURNAMENT));
  EXPECT_FALSE(tournament.m_RaidPVEConfig || tournament.m_EndlessPVEConfig);

  // A default config has the kind UNDEFINED, which belongs to no group.
  const SimConfig undefined;
  EXPECT_FALSE(undefined.IsPvE() || undefined.IsPvP() || undefined.IsOnlinePvP() || undefined.IsRemotePvP() ||
               undefined.IsAnyTraining() || SimConfig::IsPlainPvPType(SimulationType::UNDEFINED) ||
               SimConfig::IsRaidPvEOrTrainingType(SimulationType::UNDEFINED));

  // SANDBOX is the one PvP kind that is not online.
  const SimConfig sandbox(SimulationType::SANDBOX, {}, 0, {});
  EXPECT_TRUE(sandbox.IsPvP());
  EXPECT_FALSE(sandbox.IsOnlinePvP());
  EXPECT_TRUE(SimConfig(SimulationType::TRAINING_ARENA, {}, 0, {}).IsAnyTraining());
  EXPECT_FALSE(SimConfig(SimulationType::TRAINING_ARENA, {}, 0, {}).IsRemotePvP());
}

}  // namespace
}  // namespace Raid
