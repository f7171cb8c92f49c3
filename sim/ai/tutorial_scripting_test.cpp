/*
 * Checks the tutorial scripting on small fixture matches, mostly by calling one Simulator step
 * directly and reading the characters, queued actions or draw events it leaves behind. The fixture
 * classes share one pattern: the match and its records are filled in first, Start builds the
 * simulator from them, and the round, stage or hands are then set by hand. The last test instead
 * runs a whole match through three rounds, to show that the start changes and the revival also
 * happen in the normal flow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/skill_factory.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/tutorial_config.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/simulator_fixture.h"
#include "sim/values/deterministic_random.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

// Three heroes take positions 0 to 2 and the boss position 3. The cases separate the two
// conditions: TRAINING alone removes the crit chance, even in raid_0001 where nobody starts dead,
// while raid_0008 outside TRAINING changes nothing.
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
    fixture.match.m_Heroes = {Ids::kKnight, Ids::kSage, Ids::kKnight};
    fixture.match.m_Stages = {{Ids::kBoss}};
    Simulator& simulator = fixture.Start();
    simulator.ApplyTrainingStartChanges();
    std::vector<bool> alive;
    for (const CharacterPtr& character : simulator.m_StageCharacters) alive.push_back(character->m_IsAlive);
    EXPECT_EQ(alive, c.alive);
    // The first three characters lose their crit chance; the boss keeps its 10.
    for (std::size_t i = 0; i < 3; ++i) {
      // Compares two truth values, so the RAID_PVE case also demands a nonzero crit chance. The
      // fixture heroes must therefore have one to lose.
      EXPECT_EQ(simulator.m_StageCharacters[i]->m_BaseStats.m_CritChance == 0, c.critRemoved) << i;
    }
    EXPECT_EQ(simulator.m_StageCharacters[3]->m_BaseStats.m_CritChance, 10);
  }
}

// A test fills tutorial_ before it calls Start, because Start puts a copy into the record; a later
// change to tutorial_ would not reach the simulator.
class TutorialCharacterTest : public ::testing::Test {
 protected:
  Simulator& Start(SimulationType type) {
    fixture_.match.m_Type = type;
    fixture_.match.m_RaidDefId = "raid_0100";
    fixture_.record.m_TutorialConfigs->Add("raid_0100", std::make_shared<TutorialConfig>(tutorial_));
    return fixture_.Start();
  }

  // Health and starting cards are parameters so that two entries for the same hero can be told
  // apart by their results; the other stats are fixed at 1, 2, 3 and 4.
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
  // The enemy entry comes first on purpose of the check: a search by id alone would give the
  // player's Sage 222 health and 3 cards instead of 111 and 2.
  tutorial_.m_HeroesConfig = {Entry("hero_0002", false, 222, 3), Entry("hero_0002", true, 111, 2)};
  tutorial_.m_DisableUltimates = true;
  // Player 1: Knight, Sage; the other side: Sage, Knight.
  Simulator& simulator = Start(SimulationType::TRAINING_ARENA);
  // TRAINING_ARENA counts as a training kind, so both lookups must return the very same config
  // object.
  ASSERT_EQ(simulator.FindTrainingTutorialConfig(), simulator.FindTutorialConfig());
  const TutorialConfig& script = *simulator.FindTrainingTutorialConfig();
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  const CharacterPtr sage = simulator.m_StageCharacters[1];
  const CharacterPtr enemySage = simulator.m_StageCharacters[2];
  // Copied before the set-up, so that the later comparison is with the untouched values.
  const CharacterStats knightStats = knight->m_BaseStats;
  // Without an ultimate at the start, the null check after the set-up would prove nothing.
  ASSERT_NE(knight->m_Ultimate, nullptr);

  // Neither entry uses 1, so the count shows which entry was applied: it stays 1 for the Knight,
  // who has none, then becomes 2 for the player's Sage and 3 for the enemy's.
  int32_t cards = 1;
  simulator.SetUpTutorialCharacter(*knight, script, cards);
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(knight->m_BaseStats, knightStats);
  // The Knight has no entry, yet loses its ultimate, since that switch applies to whichever
  // character is set up.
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

// The same config is reachable one way and hidden the other: in PVP the training lookup gives null
// although the raid has a script.
TEST_F(TutorialCharacterTest, OnlyTheTrainingKindsFollowTheScript) {
  tutorial_.m_SkipMulligan = true;
  Simulator& simulator = Start(SimulationType::PVP);
  EXPECT_EQ(simulator.FindTrainingTutorialConfig(), nullptr);
  // The mulligan rule reads the script in any kind.
  ASSERT_NE(simulator.FindTutorialConfig(), nullptr);
  EXPECT_TRUE(simulator.FindTutorialConfig()->m_SkipMulligan);
}

// The cases vary one thing at a time: hero_0004 at stage 0 and at stage 1, and hero_0001 in both
// raids, which shows that the exemption belongs to raid_0008 and not to the hero.
TEST(TrainingReviveTest, SomeHeroesOfTheFirstTrainingRaidStayDead) {
  struct Case {
    const char* raid;
    const char* hero;
    int32_t stage;
    bool comesBack;
  };
  const Case cases[] = {
      {"raid_0008", "hero_0001", 1, false}, {"raid_0008", "hero_0004", 0, false}, {"raid_0008", "hero_0004", 1, true},
      {"raid_0008", "hero_0005", 0, true},  {"raid_0013", "hero_0001", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.raid) + " " + c.hero + " stage " + std::to_string(c.stage));
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = SimulationType::TRAINING;
    fixture.match.m_RaidDefId = c.raid;
    Simulator& simulator = fixture.Start();
    fixture.board().m_CurrentStage = c.stage;
    // This hero is not on the board. That is enough, because the revival reads the raid and the
    // current stage from the simulator and the rest from the character passed in. It starts dead
    // by the default of m_IsAlive.
    Character hero;
    hero.m_DefId = c.hero;
    hero.m_IsHero = true;
    hero.m_Health = 90;
    hero.m_CurHP = 0;
    simulator.ReviveTrainingHero(hero);
    EXPECT_EQ(hero.m_IsAlive, c.comesBack);
    // A revived hero returns with its full 90 health; one that stays dead must keep its 0, so a
    // partial revival would fail here.
    EXPECT_EQ(hero.m_CurHP, c.comesBack ? 90 : 0);
    EXPECT_FALSE(hero.m_HasResurrected);
  }
}

class ScriptedRoundTest : public ::testing::Test {
 protected:
  // A TRAINING match of raid "raid_0100" against two wolves holding Bite.
  Simulator& Start(TutorialConfig tutorial) {
    fixture_.match.m_Type = SimulationType::TRAINING;
    fixture_.match.m_RaidDefId = "raid_0100";
    fixture_.match.m_Stages = {{Ids::kWolf, Ids::kWolf}};
    fixture_.record.m_TutorialConfigs->Add("raid_0100", std::make_shared<TutorialConfig>(std::move(tutorial)));
    Simulator& simulator = fixture_.Start();
    for (const CharacterPtr& wolf : fixture_.board().m_EnemyCharacters) {
      // The scripted choice looks for cards in hands, so Bite has to be drawn before the test
      // begins. Both wolves hold it, which lets the tests see which of them is picked.
      wolf->SetUpDeck(3);
      wolf->DrawSkillById(Ids::kBite);
    }
    return simulator;
  }

  Testing::SimulatorFixture fixture_;
};

// Of three scripted actions the middle one names a card that nobody holds. Two remain, in script
// order, with the orders 1 and 3.
TEST_F(ScriptedRoundTest, TheRoundsScriptedActionsAreTakenInOrder) {
  TutorialConfig tutorial;
  TutorialConfig::EnemyActions round1;
  round1.m_Round = 1;
  round1.m_Actions = {{std::string(Ids::kBite), std::string("hero_0002")},
                      {std::string("skill_0099"), std::string("hero_0001")},
                      {std::string(Ids::kBite), std::string("hero_0001")}};
  tutorial.m_EnemyActions = {round1};
  Simulator& simulator = Start(tutorial);
  const CharacterPtr firstWolf = fixture_.board().m_EnemyCharacters[0];
  fixture_.board().m_CurrentRound = 1;
  ASSERT_TRUE(simulator.ChooseScriptedEnemyActions(tutorial));
  // The card nobody holds is left out; the others keep their places.
  ASSERT_EQ(simulator.m_AllActions.size(), 2u);
  const CharacterAction& first = simulator.m_AllActions[0];
  // Both wolves could cast Bite; the first in stage order is expected.
  EXPECT_EQ(first.m_Caster, firstWolf);
  EXPECT_EQ(first.m_Skill, firstWolf->GetSkill(Ids::kBite));
  // The script names hero_0002, who is the second ally, so the target is found by id and not by
  // its place in the script.
  EXPECT_EQ(first.m_Target, fixture_.board().m_AllyCharacters[1]);
  EXPECT_EQ(first.m_Order, 1);
  EXPECT_FALSE(first.m_Player1);
  EXPECT_EQ(simulator.m_AllActions[1].m_Target, fixture_.board().m_AllyCharacters[0]);
  EXPECT_EQ(simulator.m_AllActions[1].m_Order, 3);

  // Without an entry for the round the normal choice runs.
  simulator.m_AllActions.clear();
  // The script has an entry for round 1 alone. The list was emptied first because the choice only
  // appends to it, and leftovers would hide whether round 2 added something.
  fixture_.board().m_CurrentRound = 2;
  EXPECT_FALSE(simulator.ChooseScriptedEnemyActions(tutorial));
  EXPECT_TRUE(simulator.m_AllActions.empty());
}

// One target is on the board but dead, the other is not there at all. Both actions are still
// queued, with a null target.
TEST_F(ScriptedRoundTest, ADeadOrMissingTargetLeavesTheActionWithoutOne) {
  TutorialConfig tutorial;
  TutorialConfig::EnemyActions round1;
  round1.m_Round = 1;
  round1.m_Actions = {{std::string(Ids::kBite), std::string("hero_0002")},
                      {std::string(Ids::kBite), std::string("hero_0009")}};
  tutorial.m_EnemyActions = {round1};
  Simulator& simulator = Start(tutorial);
  fixture_.board().m_CurrentRound = 1;
  fixture_.board().m_AllyCharacters[1]->m_IsAlive = false;
  // The first wolf is dead: the second one casts.
  fixture_.board().m_EnemyCharacters[0]->m_IsAlive = false;
  ASSERT_TRUE(simulator.ChooseScriptedEnemyActions(tutorial));
  ASSERT_EQ(simulator.m_AllActions.size(), 2u);
  for (const CharacterAction& action : simulator.m_AllActions) {
    // The surviving wolf casts both actions, although Start drew Bite for it once: choosing an
    // action does not use up the card.
    EXPECT_EQ(action.m_Caster, fixture_.board().m_EnemyCharacters[1]);
    EXPECT_EQ(action.m_Target, nullptr);
  }
}

class TrainingDrawTest : public ::testing::Test {
 protected:
  // A fresh match each time.
  Simulator& Start(const char* raid, int32_t round) {
    // One test calls Start in a loop. The new fixture drops the old match with its recorded
    // events, so a Simulator reference from an earlier call must not be used afterwards.
    fixture_ = std::make_unique<Testing::SimulatorFixture>();
    fixture_->match.m_Type = SimulationType::TRAINING;
    fixture_->match.m_RaidDefId = raid;
    fixture_->match.m_Stages = {{Ids::kWolf}};
    StatusEffectRecord blessed;
    blessed.m_Id = "status_effect_0050";
    blessed.m_Effect = StatusEffectType::BLESSED;
    blessed.m_IsBuff = true;
    // Added before Start, so that the blessed test can look the effect up in the database by its
    // id.
    fixture_->record.statusEffects->push_back(blessed);
    Simulator& simulator = fixture_->Start();
    simulator.m_VisualizationRequestCallback = [](const SimulatorStateSnapshot&) {};
    fixture_->board().m_CurrentRound = round;
    for (const CharacterPtr& character : simulator.m_StageCharacters) character->SetUpDeck(3);
    return simulator;
  }

  // "<character> <card>" for each DRAW event.
  std::vector<std::string> DrawEvents() {
    std::vector<std::string> events;
    for (const CombatStateSnapshot& event : fixture_->simulator().m_CombatStateSnapshots) {
      if (event.m_EffectType == CombatEffectType::DRAW) {
        // A missing id shows up as a question mark and fails the comparison, instead of being read
        // from an empty optional.
        events.push_back(event.m_TargetId.value_or("?") + " " + event.m_CardId.value_or("?"));
        EXPECT_FALSE(event.m_DontShowFloatingText);
      }
    }
    return events;
  }

  // Builds a bare card with just an id and the drawable flag, for decks whose content a test must
  // know exactly.
  static SkillPtr Card(const char* id) {
    auto card = std::make_shared<Skill>();
    card->m_SkillDefId = id;
    card->m_Drawable = true;
    return card;
  }

  std::unique_ptr<Testing::SimulatorFixture> fixture_;
};

TEST_F(TrainingDrawTest, TheFirstTrainingRaidHandsOutItsScriptedCards) {
  struct Case {
    int32_t round;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {1, {"Sage_HERO_01 skill_0097", "Sage_HERO_01 skill_0008"}},
      {2, {"Sage_HERO_01 skill_0086"}},
      {3, {"Sage_HERO_01 skill_0097"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    Simulator& simulator = Start("raid_0008", c.round);
    // The Knight plays hero_0001, who draws nothing; the Sage plays hero_0005.
    const CharacterPtr sage = fixture_->board().m_AllyCharacters[1];
    // The script goes by definition id, so the Sage is renamed after Start. Its m_Id stays the
    // same, which is why the events still say Sage_HERO_01.
    sage->m_DefId = "hero_0005";
    // Replaces the deck made in Start with the three cards the script names for rounds 1 and 2.
    sage->m_Deck = {Card("skill_0097"), Card("skill_0008"), Card("skill_0086")};
    const CharacterPtr wolf = fixture_->board().m_EnemyCharacters[0];
    simulator.DrawTrainingRoundCards();
    if (c.round == 3) {
      // From round 3 on a random card; the event names the one drawn.
      ASSERT_EQ(DrawEvents().size(), 1u);
      // Cuts the character name and the space off the event, leaving the card id. The card drawn
      // is not fixed, so the test asks whether that same card reached the hand.
      EXPECT_TRUE(sage->HandContains(DrawEvents()[0].substr(std::string("Sage_HERO_01 ").size())));
    } else {
      EXPECT_EQ(DrawEvents(), c.events);
    }
    EXPECT_EQ(fixture_->board().m_AllyCharacters[0]->CountHandSkills(false), 0);
    // The wolf draws three cards without events; its deck holds one Bite.
    EXPECT_TRUE(wolf->HandContains(Ids::kBite));
  }
}

TEST_F(TrainingDrawTest, OtherTrainingRaidsDrawOneCardAndOneMoreWhenBlessed) {
  Simulator& simulator = Start("raid_0100", 1);
  const CharacterPtr knight = fixture_->board().m_AllyCharacters[0];
  const CharacterPtr sage = fixture_->board().m_AllyCharacters[1];
  StatusEffectData blessing;
  blessing.m_Id = "status_effect_0050";
  blessing.m_StatusEffect = fixture_->database.StatusEffects().At("status_effect_0050");
  // HasStatusEffect searches this list, so the blessing must be attached before the round's cards
  // are drawn.
  sage->m_AttachedStatusEffects.push_back(blessing);
  simulator.DrawTrainingRoundCards();
  EXPECT_EQ(knight->CountHandSkills(false), 1);
  EXPECT_EQ(sage->CountHandSkills(false), 2);
  const std::vector<std::string> events = DrawEvents();
  // One event for the Knight and two for the Sage, in stage order. The wolf's three draws add
  // none.
  ASSERT_EQ(events.size(), 3u);
  // rfind from position 0 returns 0 exactly when the text starts with that name; the card id after
  // it is left open.
  EXPECT_EQ(events[0].rfind("Knight_HERO_00 ", 0), 0u);
  EXPECT_EQ(events[1].rfind("Sage_HERO_01 ", 0), 0u);
  EXPECT_EQ(events[2].rfind("Sage_HERO_01 ", 0), 0u);
}

TEST(TrainingMatchTest, TheFirstTrainingRaidKeepsItsFirstHeroDeadAndRevivesTheOthers) {
  // Player 1: Knight (hero_0001), Sage, Knight against one wolf.
  Testing::SimulatorFixture fixture;
  fixture.match.m_Type = SimulationType::TRAINING;
  fixture.match.m_RaidDefId = "raid_0008";
  fixture.match.m_Heroes = {Ids::kKnight, Ids::kSage, Ids::kKnight};
  fixture.match.m_Stages = {{Ids::kWolf}};
  fixture.database.Load(fixture.record);
  // Built by hand instead of through Start, so the database has to be loaded from the record
  // first. The start changes are not called here: the dead heroes below come from the run itself.
  Simulator simulator(fixture.database, fixture.match.Build(), true, true);
  simulator.SetSeedsAndRun({1, 2, 3}, true);
  // A copy of the list, so the same four characters are watched through the three rounds.
  const CharacterList stage = simulator.m_StageCharacters;
  ASSERT_EQ(stage.size(), 4u);
  EXPECT_FALSE(stage[0]->m_IsAlive);
  EXPECT_TRUE(stage[1]->m_IsAlive);
  EXPECT_FALSE(stage[2]->m_IsAlive);
  EXPECT_TRUE(stage[3]->m_IsAlive);

  DeterministicRandom seeds(4);
  for (int32_t round = 1; round <= 3; ++round) {
    // Completion also ends the loop, so a match that finishes early fails the assertion below
    // instead of looping on.
    while (simulator.m_State != SimulatorState::WAITING_FOR_ENEMY_INPUTS &&
           simulator.m_State != SimulatorState::SIMULATION_COMPLETE) {
      simulator.Run();
    }
    ASSERT_EQ(simulator.m_State, SimulatorState::WAITING_FOR_ENEMY_INPUTS);
    // The Sage falls; the next round brings it back, never the Knights.
    stage[1]->m_IsAlive = false;
    stage[1]->m_CurHP = 0;
    // The round is played with empty server actions and three new seeds. By the time the call
    // returns the next round must have begun, since the checks below expect the revival to be
    // done.
    simulator.ApplyServerRoundActions(std::make_shared<const ServerRoundActions>(ServerActions(), std::nullopt),
                                      {seeds.Next(), seeds.Next(), seeds.Next()});
    ASSERT_NE(simulator.m_SimResult.m_EndState, EndState::ERROR);
    EXPECT_TRUE(stage[1]->m_IsAlive) << "round " << round;
    EXPECT_EQ(stage[1]->m_CurHP, stage[1]->m_Health);
    EXPECT_FALSE(stage[0]->m_IsAlive);
    // Both Knights are hero_0001, so the exemption by id keeps this one down as well.
    EXPECT_FALSE(stage[2]->m_IsAlive);
  }
}

}  // namespace
}  // namespace Raid
