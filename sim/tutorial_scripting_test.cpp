/*
 * Checks how the simulator changes a match for training and tutorial play: who starts dead or
 * loses crit chance, how a scripted entry overwrites a character, and which dead heroes are
 * revived. The tests fill the fixture's match, call Start, then call the rule under test directly
 * and check what it changed or returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/character.h"
#include "sim/sim_board.h"
#include "sim/simulator.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/simulator_fixture.h"
#include "sim/tutorial_config.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

TEST(TrainingSetUpTest, TheTrainingRaidsStartWithHeroesDead) {
  struct Case {
    SimulationType type;
    const char* raid;
    std::vector<bool> alive;
    bool critRemoved;
  };
  const Case cases[] = {
      {SimulationType::TRAINING, "raid_0008", {false, true, false, true}, true},
      {SimulationType::TRAINING, "raid_0013", {false, true, true, true}, true},
      {SimulationType::TRAINING, "raid_0001", {true, true, true, true}, true},
      {SimulationType::RAID_PVE, "raid_0008", {true, true, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raid);
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = c.type;
    fixture.match.m_RaidDefId = c.raid;
    // Slots 0 and 2 hold the same hero, so the raid_0013 row, with slot 0 dead and slot 2 alive,
    // shows that the hero id alone does not pick who starts dead.
    fixture.match.m_Heroes = {Ids::kKnight, Ids::kSage, Ids::kKnight};
    fixture.match.m_Stages = {{Ids::kBoss}};
    Simulator& simulator = fixture.Start();
    simulator.ApplyTrainingStartChanges();
    std::vector<bool> alive;
    for (const CharacterPtr& character : simulator.m_StageCharacters) alive.push_back(character->m_IsAlive);
    EXPECT_EQ(alive, c.alive);
    // The first three characters lose their crit chance; the boss keeps its 10.
    for (std::size_t i = 0; i < 3; ++i) {
      // Compares in both directions: the RAID_PVE row fails if a hero's crit chance is zero there,
      // so the fixture heroes must have some to lose.
      EXPECT_EQ(simulator.m_StageCharacters[i]->m_BaseStats.m_CritChance == 0, c.critRemoved) << i;
    }
    EXPECT_EQ(simulator.m_StageCharacters[3]->m_BaseStats.m_CritChance, 10);
  }
}

// Tests fill tutorial_ before Start, which registers a copy of it; a later change to tutorial_
// would not reach the simulator.
class TutorialCharacterTest : public ::testing::Test {
 protected:
  Simulator& Start(SimulationType type) {
    fixture_.match.m_Type = type;
    fixture_.match.m_RaidDefId = "raid_0100";
    fixture_.record.m_TutorialConfigs->Add("raid_0100", std::make_shared<TutorialConfig>(tutorial_));
    return fixture_.Start();
  }

  static TutorialHeroConfig Entry(const char* heroDefId, bool isPlayer, int32_t health, int32_t startingCards) {
    TutorialHeroConfig entry;
    entry.m_HeroDefId = heroDefId;
    entry.m_IsPlayer = isPlayer;
    entry.m_Stats = CharacterStats(health, 1, 2, 3, 4);
    entry.m_Element = Element::NORMAL;
    entry.m_SkillsOrder = {Ids::kGuard, Ids::kStrike};
    entry.m_StartingCards = startingCards;
    return entry;
  }

  TutorialConfig tutorial_;
  Testing::SimulatorFixture fixture_;
};

TEST_F(TutorialCharacterTest, AnEntryIsMatchedByHeroAndSide) {
  // Both entries name one hero, the enemy's first: a forward lookup by hero alone would stop there
  // and give the player's Sage 222 health instead of 111.
  tutorial_.m_HeroesConfig = {Entry("hero_0002", false, 222, 3), Entry("hero_0002", true, 111, 2)};
  tutorial_.m_DisableUltimates = true;
  // Player 1: Knight, Sage; the other side: Sage, Knight.
  Simulator& simulator = Start(SimulationType::TRAINING_ARENA);
  ASSERT_EQ(simulator.FindTrainingTutorialConfig(), simulator.FindTutorialConfig());
  const TutorialConfig& script = *simulator.FindTrainingTutorialConfig();
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  const CharacterPtr sage = simulator.m_StageCharacters[1];
  const CharacterPtr enemySage = simulator.m_StageCharacters[2];
  const CharacterStats knightStats = knight->m_BaseStats;
  // Without an ultimate to begin with, the null check after the set-up would prove nothing.
  ASSERT_NE(knight->m_Ultimate, nullptr);

  // The card count is passed in and replaced, not added to: it stays 1 for the Knight, who has no
  // entry, then Sage's entry makes it 2 (a sum would be 3) and the enemy's makes it 3.
  int32_t cards = 1;
  simulator.SetUpTutorialCharacter(*knight, script, cards);
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(knight->m_BaseStats, knightStats);
  // m_DisableUltimates belongs to the whole script, so it reaches a character without an entry
  // too.
  EXPECT_EQ(knight->m_Ultimate, nullptr);
  EXPECT_TRUE(knight->m_ForcedDraws.empty());

  simulator.SetUpTutorialCharacter(*sage, script, cards);
  EXPECT_EQ(cards, 2);
  EXPECT_EQ(sage->m_BaseStats, CharacterStats(111, 1, 2, 3, 4));
  EXPECT_EQ(sage->m_Health, 111);
  EXPECT_EQ(sage->m_CurHP, 111);
  EXPECT_EQ(sage->m_Element, Element::NORMAL);
  EXPECT_EQ(std::vector<std::string>(sage->m_ForcedDraws.begin(), sage->m_ForcedDraws.end()),
            (std::vector<std::string>{Ids::kGuard, Ids::kStrike}));

  simulator.SetUpTutorialCharacter(*enemySage, script, cards);
  EXPECT_EQ(cards, 3);
  EXPECT_EQ(enemySage->m_Health, 222);
}

TEST_F(TutorialCharacterTest, OnlyTheTrainingKindsFollowTheScript) {
  tutorial_.m_SkipMulligan = true;
  Simulator& simulator = Start(SimulationType::PVP);
  // The config is registered under this match's raid id, so null here comes from the match type.
  EXPECT_EQ(simulator.FindTrainingTutorialConfig(), nullptr);
  // The mulligan rule reads the script in any kind.
  ASSERT_NE(simulator.FindTutorialConfig(), nullptr);
  EXPECT_TRUE(simulator.FindTutorialConfig()->m_SkipMulligan);
}

TEST(TrainingReviveTest, SomeHeroesOfTheFirstTrainingRaidStayDead) {
  struct Case {
    const char* raid;
    const char* hero;
    int32_t stage;
    bool comesBack;
  };
  // hero_0004 stays dead at stage 0 yet returns at stage 1, while hero_0001 is still dead at stage
  // 1 and returns only under the other raid id.
  const Case cases[] = {
      {"raid_0008", "hero_0001", 1, false}, {"raid_0008", "hero_0004", 0, false},
      {"raid_0008", "hero_0004", 1, true},  {"raid_0008", "hero_0005", 0, true},
      {"raid_0013", "hero_0001", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.raid) + " " + c.hero + " stage " + std::to_string(c.stage));
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = SimulationType::TRAINING;
    fixture.match.m_RaidDefId = c.raid;
    Simulator& simulator = fixture.Start();
    fixture.board().m_CurrentStage = c.stage;
    Character hero;
    hero.m_DefId = c.hero;
    hero.m_IsHero = true;
    hero.m_Health = 90;
    hero.m_CurHP = 0;
    simulator.ReviveTrainingHero(hero);
    EXPECT_EQ(hero.m_IsAlive, c.comesBack);
    EXPECT_EQ(hero.m_CurHP, c.comesBack ? 90 : 0);
    // Coming back this way leaves the resurrection flag unset.
    EXPECT_FALSE(hero.m_HasResurrected);
  }
}

}  // namespace
}  // namespace Raid
