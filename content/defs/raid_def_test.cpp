// A raid's simulator configuration by mode: the plain modes, the raid's
// stages, modifiers, perks and progress chests, the endless tower, the
// modes without one and data that breaks its mode's rules.
#include "content/defs/raid_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/testing/catalogue_fixture.h"
#include "content/testing/link_recorder.h"
#include "engine/core/harness.h"

namespace {

using Raid::League;
using Raid::SimulationType;
using Ids = std::vector<std::string>;

// The reverse of the id extraction in the code under test: each id becomes a link that carries
// only that id, in the same order.
template <class T>
std::vector<DefLink<T>> Refs(const Ids& ids) {
  std::vector<DefLink<T>> refs;
  for (const std::string& id : ids) refs.emplace_back(id);
  return refs;
}

RaidDef::ModifierData Modifier(League league, const Ids& powers) {
  RaidDef::ModifierData modifier;
  modifier.m_League = league;
  modifier.m_Powers = Refs<PowerDef>(powers);
  return modifier;
}

// One entry per league on a side is what GetDataFaults asks for, so tests that are not about
// modifiers start from this list with empty powers.
std::vector<RaidDef::ModifierData> FourLeagues() {
  return {Modifier(League::BRONZE, {}), Modifier(League::SILVER, {}), Modifier(League::GOLD, {}),
          Modifier(League::QUILLMAR, {})};
}

// Starts each test from a RAID_PVE raid without faults, so a test changes only what it is about.
// GoogleTest builds a new fixture object per test, so no change carries over to the next.
class RaidDefTest : public ::testing::Test {
 protected:
  RaidDefTest() {
    raid.m_Id = "raid_0001";
    raid.m_Map = DefLink<MapDef>("map_0001");
    raid.m_MaxRounds = 25;
    raid.m_TypeOfRaid = SimulationType::RAID_PVE;
    raid.m_Stages = 2;
    // Two entries to match m_Stages of 2; one fewer would be a fault and leave the raid without a
    // configuration.
    raid.m_StageEnemyData = {{Refs<EnemyDef>({"enemy_0001", "enemy_0002"})}, {Refs<EnemyDef>({"enemy_0003"})}};
    raid.m_PlayerModifiers = FourLeagues();
    raid.m_EnemyModifiers = FourLeagues();
    raid.m_ShopPerks = Refs<PerkDef>({"perk_0001"});
    RaidChestsDef chest;
    chest.m_Level = 2;
    chest.m_MinDamage = 100;
    chest.m_MaxDamage = 199;
    chest.m_ChestDef = DefLink<ChestDef>("chest_0004");
    // The braces deduce a list holding one copy of the chest.
    raid.m_ProgressChests = std::vector{chest};
  }

  // Counts by the text both error lines of GetSimConfig begin with, so a mode without a
  // configuration and a list of faults are counted alike.
  std::size_t ConfigErrors() {
    return h.GetJournal().Count("game", "SimConfig couldn't be build correctly for raid: raid_0001");
  }

  engine::Harness h;
  RaidDef raid;
};

// The raid keeps its stages, modifiers, perks and chests here, which shows that the mode, not the
// data present, decides whether the raid part is built.
TEST_F(RaidDefTest, PlainModesCarryTheFourValuesOnly) {
  for (SimulationType mode :
       {SimulationType::PVP, SimulationType::SANDBOX, SimulationType::FRIENDLY_PVP, SimulationType::TRAINING_ARENA}) {
    raid.m_TypeOfRaid = mode;
    const auto config = raid.GetSimConfig();
    ASSERT_TRUE(config.has_value()) << Raid::ToNumber(mode);
    EXPECT_EQ(config->m_SimulationType, mode);
    EXPECT_EQ(config->m_RaidDefId, "raid_0001");
    EXPECT_EQ(config->m_MaxRounds, 25);
    EXPECT_EQ(config->m_MapId, "map_0001");
    EXPECT_FALSE(config->m_RaidPVEConfig.has_value());
    EXPECT_FALSE(config->m_EndlessPVEConfig.has_value());
  }
  // Checked after the loop, so it covers all four modes at once.
  EXPECT_EQ(ConfigErrors(), 0u);
}

TEST_F(RaidDefTest, ModesWithoutAConfigurationAreAbsentWithOneErrorLine) {
  for (SimulationType mode : {SimulationType::TOURNAMENT, SimulationType::UNDEFINED}) {
    raid.m_TypeOfRaid = mode;
    EXPECT_EQ(raid.GetSimConfig(), std::nullopt) << Raid::ToNumber(mode);
  }
  // One line for each of the two modes. The data itself has no faults, so the mode alone causes
  // them.
  EXPECT_EQ(ConfigErrors(), 2u);
}

// The fixture's raid goes through unchanged, which makes this the reference case for the RAID_PVE
// copy.
TEST_F(RaidDefTest, ARaidCarriesItsStagesModifiersPerksAndChests) {
  const auto config = raid.GetSimConfig();
  ASSERT_TRUE(config.has_value());
  ASSERT_TRUE(config->m_RaidPVEConfig.has_value());
  const Raid::SimConfig::RaidPVEConfig& pve = *config->m_RaidPVEConfig;
  ASSERT_EQ(pve.m_Stages.size(), 2u);
  EXPECT_EQ(pve.m_Stages[0].m_EnemyIds, (Ids{"enemy_0001", "enemy_0002"}));
  // The second stage has one enemy and the first has two, so a mix-up of the stages would show.
  EXPECT_EQ(pve.m_Stages[1].m_EnemyIds, (Ids{"enemy_0003"}));
  EXPECT_EQ(pve.m_ShopPerks, (Ids{"perk_0001"}));
  ASSERT_TRUE(pve.m_ProgressChests.has_value());
  ASSERT_EQ(pve.m_ProgressChests->size(), 1u);
  EXPECT_EQ(pve.m_ProgressChests->front(), (Raid::RaidChest{2, 100, 199, "chest_0004"}));
  // Damage of 150 lies within the chest's 100 to 199. Comparing addresses shows that the
  // configuration's own entry is returned, not a copy.
  EXPECT_EQ(pve.GetProgressChestForDamage(150), &pve.m_ProgressChests->front());
}

// The two cases reach the same empty list differently: TRAINING skips the chests that are listed,
// while the RAID_PVE raid has no list at all.
TEST_F(RaidDefTest, TrainingAndARaidWithoutChestsGetAnEmptyChestArray) {
  raid.m_TypeOfRaid = SimulationType::TRAINING;
  auto config = raid.GetSimConfig();
  ASSERT_TRUE(config && config->m_RaidPVEConfig && config->m_RaidPVEConfig->m_ProgressChests);
  EXPECT_TRUE(config->m_RaidPVEConfig->m_ProgressChests->empty()) << "TRAINING ignores the listed chests";
  EXPECT_EQ(config->m_RaidPVEConfig->m_Stages.size(), 2u);
  EXPECT_EQ(config->m_RaidPVEConfig->m_ShopPerks.size(), 1u);
  raid.m_TypeOfRaid = SimulationType::RAID_PVE;
  // Without the reset the fixture's chest would be copied again, now that the mode is RAID_PVE.
  raid.m_ProgressChests.reset();
  config = raid.GetSimConfig();
  ASSERT_TRUE(config && config->m_RaidPVEConfig && config->m_RaidPVEConfig->m_ProgressChests);
  EXPECT_TRUE(config->m_RaidPVEConfig->m_ProgressChests->empty());
}

// Calls the raid builder directly, so only the placing by league is tested and the mode and fault
// checks stay out of it.
TEST_F(RaidDefTest, ModifiersLandAtTheirLeaguesWhateverTheirOrder) {
  raid.m_PlayerModifiers = {Modifier(League::GOLD, {"power_gold"}), Modifier(League::BRONZE, {"power_bronze"}),
                            Modifier(League::QUILLMAR, {"power_quillmar"}),
                            Modifier(League::SILVER, {"power_silver", "power_silver_2"})};
  // Four entries but only three leagues: SILVER appears twice and QUILLMAR not at all. That covers
  // the overwritten slot and the untouched one in a single list.
  raid.m_EnemyModifiers = {Modifier(League::SILVER, {"first"}), Modifier(League::SILVER, {"second"}),
                           Modifier(League::GOLD, {}), Modifier(League::BRONZE, {})};
  const Raid::SimConfig::RaidPVEConfig pve = raid.GetRaidPVEConfig();
  ASSERT_EQ(pve.m_PlayerModifiers.size(), 4u);
  EXPECT_EQ(pve.m_PlayerModifiers[2].m_Powers, (Ids{"power_gold"}));
  EXPECT_EQ(pve.m_PlayerModifiers[0].m_Powers, (Ids{"power_bronze"}));
  EXPECT_EQ(pve.m_PlayerModifiers[3].m_Powers, (Ids{"power_quillmar"}));
  EXPECT_EQ(pve.m_PlayerModifiers[1].m_Powers, (Ids{"power_silver", "power_silver_2"}));
  // The slot's own league must agree with its index, which shows that the league is copied along
  // with the powers.
  for (std::size_t league = 0; league < 4; ++league) {
    EXPECT_EQ(Raid::ToNumber(pve.m_PlayerModifiers[league].m_League), static_cast<int32_t>(league));
  }
  ASSERT_EQ(pve.m_EnemyModifiers.size(), 4u);
  EXPECT_EQ(pve.m_EnemyModifiers[1].m_Powers, (Ids{"second"})) << "the later entry of a league wins";
  EXPECT_EQ(pve.m_EnemyModifiers[3], Raid::SimConfig::RaidPVEConfig::ModifierData{}) << "no entry: empty";
}

// The entry replaced is the SILVER one, so the list still has four entries and passes the count
// check. The configuration is built, but slot 1 is never filled and keeps its default.
TEST_F(RaidDefTest, AModifierOfNoLeagueIsSkippedWithOneErrorLine) {
  (*raid.m_PlayerModifiers)[1] = Modifier(static_cast<League>(7), {"power_lost"});
  const auto config = raid.GetSimConfig();
  ASSERT_TRUE(config && config->m_RaidPVEConfig);
  EXPECT_EQ(config->m_RaidPVEConfig->m_PlayerModifiers[1], Raid::SimConfig::RaidPVEConfig::ModifierData{});
  EXPECT_EQ(h.GetJournal().Count("game", "Raid raid_0001 has m_PlayerModifiers[1] of league 7, outside 0 to 3"), 1u);
}

// Zero stages is accepted, unlike a negative count, and needs no stage data.
TEST_F(RaidDefTest, NoStagesGiveAnEmptyStageArray) {
  raid.m_Stages = 0;
  raid.m_StageEnemyData.clear();
  const auto config = raid.GetSimConfig();
  ASSERT_TRUE(config && config->m_RaidPVEConfig);
  EXPECT_TRUE(config->m_RaidPVEConfig->m_Stages.empty());
}

TEST_F(RaidDefTest, TheEndlessTowerGrowsByAtLeastOne) {
  raid.m_TypeOfRaid = SimulationType::ENDLESS_PVE;
  RaidDef::EndlessPVEStage stage;
  stage.m_MinimumFloor = 2;
  stage.m_Enemies = Refs<EnemyDef>({"enemy_0005"});
  // The list takes a copy, so the same variable can be refilled for the boss pool below without
  // changing this entry.
  raid.m_EndlessPVEConfig.m_PossibleStages = std::vector{stage};
  stage.m_MinimumFloor = 1;
  stage.m_Enemies = Refs<EnemyDef>({"enemy_boss", "enemy_0006"});
  raid.m_EndlessPVEConfig.m_PossibleBosses = std::vector{stage};
  raid.m_EndlessPVEConfig.m_StagesPerFloor = 3;
  // One multiplier below the bound and one above: 0.5 is raised to 1.0 and 1.25 passes through.
  // Both results are exact in binary, so they can be compared with plain equality.
  raid.m_EndlessPVEConfig.m_EnemiesStatsMultiplierPerFloor = 0.5f;
  raid.m_EndlessPVEConfig.m_BossStatsMultiplierPerFloor = 1.25f;
  raid.m_EndlessPVEConfig.m_RewardPerFloor = Refs<ChestDef>({"chest_0001", "chest_0002"});
  const auto config = raid.GetSimConfig();
  ASSERT_TRUE(config && config->m_EndlessPVEConfig);
  EXPECT_FALSE(config->m_RaidPVEConfig.has_value());
  const Raid::SimConfig::EndlessPVEConfig& endless = *config->m_EndlessPVEConfig;
  EXPECT_EQ(endless.m_StagesPerFloor, 3);
  ASSERT_EQ(endless.m_PossibleStages.size(), 1u);
  EXPECT_EQ(endless.m_PossibleStages[0].m_MinimumFloor, 2);
  EXPECT_EQ(endless.m_PossibleStages[0].m_EnemyIds, (Ids{"enemy_0005"}));
  ASSERT_EQ(endless.m_PossibleBossStages.size(), 1u);
  EXPECT_EQ(endless.m_PossibleBossStages[0].m_EnemyIds, (Ids{"enemy_boss", "enemy_0006"}));
  EXPECT_EQ(endless.m_EnemiesStatsMultiplier, 1.0f);
  EXPECT_EQ(endless.m_BossStatsMultiplier, 1.25f);
  EXPECT_EQ(endless.m_RewardChestIds, (Ids{"chest_0001", "chest_0002"}));
  // GetEndlessPVEConfig does not set the seed, so it still has its initial value.
  EXPECT_EQ(endless.m_Seed, 0);
}

// Each case breaks one rule only, and the test expects exactly one fault text, so a rule that
// reported a second fault would fail here too.
TEST_F(RaidDefTest, DataThatBreaksItsModesRulesGivesNoConfiguration) {
  const struct {
    const char* what;
    void (*breakIt)(RaidDef&);
    const char* fault;
  } cases[] = {
      {"no map", [](RaidDef& r) { r.m_Map = {}; }, "m_Map is not set"},
      {"negative stages", [](RaidDef& r) { r.m_Stages = -1; }, "m_Stages is -1, below 0"},
      {"short stage data", [](RaidDef& r) { r.m_Stages = 3; }, "m_StageEnemyData has 2 entries for 3 stages"},
      {"three player modifiers", [](RaidDef& r) { r.m_PlayerModifiers->pop_back(); },
       "m_PlayerModifiers has 3 entries, one per league (4) needed"},
      {"no enemy modifiers", [](RaidDef& r) { r.m_EnemyModifiers.reset(); },
       "m_EnemyModifiers has 0 entries, one per league (4) needed"},
      {"no shop perks", [](RaidDef& r) { r.m_ShopPerks.reset(); }, "m_ShopPerks is missing"},
      {"endless without pools",
       [](RaidDef& r) {
         // The pool of stages and the rewards are present but empty, which is accepted. Only the
         // boss pool remains absent, and so it is the single fault.
         r.m_TypeOfRaid = SimulationType::ENDLESS_PVE;
         r.m_EndlessPVEConfig.m_PossibleStages = std::vector<RaidDef::EndlessPVEStage>{};
         r.m_EndlessPVEConfig.m_RewardPerFloor = std::vector<DefLink<ChestDef>>{};
       },
       "m_EndlessPVEConfig.m_PossibleBosses is missing"},
  };
  EXPECT_TRUE(raid.GetDataFaults().empty());
  for (const auto& c : cases) {
    // A new copy for each case keeps one case's damage out of the next.
    RaidDef broken = raid;
    c.breakIt(broken);
    EXPECT_EQ(broken.GetDataFaults(), Ids{c.fault}) << c.what;
    EXPECT_EQ(broken.GetSimConfig(), std::nullopt) << c.what;
  }
  // The closing bracket right after the fault shows that it was the only one in the line.
  EXPECT_EQ(
      h.GetJournal().Count("game", "SimConfig couldn't be build correctly for raid: raid_0001 (m_Map is not set)"), 1u);
  // GetDataFaults logs nothing, so the seven lines come from the seven GetSimConfig calls.
  EXPECT_EQ(ConfigErrors(), std::size(cases));
  // Only now is the shared raid itself changed, since the cases above copy it. The missing perks
  // would be a fault for RAID_PVE.
  raid.m_TypeOfRaid = SimulationType::PVP;
  raid.m_ShopPerks.reset();
  EXPECT_TRUE(raid.GetDataFaults().empty()) << "a plain mode needs only its map";
}

TEST_F(RaidDefTest, ADialogueIsLookedForUntilTheEntriesPassTheStage) {
  // The stages run 1, 3, 2, deliberately out of order. A search for stage 2 meets stage 3 first
  // and gives up, although a match follows.
  raid.m_DialogueConfig = {{1, 2, "dialogue_a"}, {3, 0, "dialogue_b"}, {2, 0, "dialogue_late"}};
  EXPECT_EQ(raid.FindDialogue(2, 0), nullptr) << "the walk stops at stage 3 before the late entry";
  ASSERT_NE(raid.FindDialogue(1, 2), nullptr);
  EXPECT_EQ(raid.FindDialogue(1, 2)->m_DialogueData, "dialogue_a");
  ASSERT_NE(raid.FindDialogue(3, 0), nullptr);
  EXPECT_EQ(raid.FindDialogue(3, 0)->m_DialogueData, "dialogue_b");
  // Stage 1 has an entry, but for turn 2; a matching stage alone is not enough.
  EXPECT_EQ(raid.FindDialogue(1, 0), nullptr);
}

class RaidReadingTest : public content_testing::CatalogueFixture {
 protected:
  RaidReadingTest() : CatalogueFixture("skills") {}
};

TEST_F(RaidReadingTest, IsReadWithItsReferencesAsIds) {
  // Both loads are requested before the single step, and their results are looked at only after
  // it.
  auto good = assets.Load<RaidDef>("Ember Tower");
  auto bad = assets.Load<RaidDef>("Bad Raid");
  h.Step();
  const auto raid = good.Shared();
  ASSERT_NE(raid, nullptr) << good.Error();
  EXPECT_TRUE(raid->m_ServerReady);
  EXPECT_EQ(raid->m_Map.m_Id, "map_0002");
  ASSERT_EQ(raid->m_BubbleTextsConfig.size(), 1u);
  EXPECT_EQ(raid->m_BubbleTextsConfig[0].m_CharacterPosition, 2);
  EXPECT_EQ(raid->m_BubbleTextsConfig[0].m_Text, "RAID/TID_HELLO");
  const auto config = raid->GetSimConfig();
  ASSERT_TRUE(config && config->m_RaidPVEConfig);
  // Index 1 is the league SILVER. The same two powers are linked below under m_PlayerModifiers[3],
  // their place in the list, so the two indexes differ on purpose.
  EXPECT_EQ(config->m_RaidPVEConfig->m_PlayerModifiers[1].m_Powers, (Ids{"power_0002", "power_0004"}));
  EXPECT_EQ(config->m_RaidPVEConfig->m_ProgressChests->front().m_ChestId, "chest_0001");
  content_testing::LinkRecorder links;
  LinkFields(links, *raid);
  // The order is that of the calls in LinkFields. A list of links gives one line per link under
  // the same name, and an entry without links gives none.
  EXPECT_EQ(links.named,
            (Ids{"m_Map=map_0002", "m_StageEnemyData[0].m_Enemies=enemy_0001",
                 "m_StageEnemyData[0].m_Enemies=enemy_0002", "m_StageEnemyData[1].m_Enemies=enemy_0003",
                 "m_PlayerModifiers[0].m_Powers=power_0003", "m_PlayerModifiers[1].m_Powers=power_0001",
                 "m_PlayerModifiers[3].m_Powers=power_0002", "m_PlayerModifiers[3].m_Powers=power_0004",
                 "m_ShopPerks=perk_0001", "m_ShopPerks=perk_0002", "m_ProgressChests[0].m_ChestDef=chest_0001"}));
  EXPECT_TRUE(bad.Failed());
  // The message carries the whole path down to the failing element, through both lists.
  EXPECT_EQ(h.GetJournal().Count("assets", "member m_EndlessPVEConfig.m_PossibleStages[0].m_Enemies[0]"), 1u);
}

}  // namespace
