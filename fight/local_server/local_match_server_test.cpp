/*
 * Checks the local match server's tutorial line-ups, match data and round answers, then autoplay,
 * the tutorial order and two refusals of the match manager. Most tests walk a table of cases. The
 * fixture builds match data from one shared team, and the round tests hand it to a simulator that
 * is run until it waits for input. Autoplay must choose its actions on that simulator before the
 * round answer or the spent mana is looked at. Fixed seeds keep the runs repeatable.
 */
#include "fight/local_server/local_match_server.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine_random.h"
#include "fight/controller/autoplay_choice.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/testing/sample_content.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"
#include "sim/values/deterministic_random.h"

namespace fight {

namespace {

using Raid::SimulationType;
using HeroConfigs = LocalMatchServer::HeroConfigs;

// Reduces a line-up to its ids so that a failed comparison prints them. A hero without an id
// becomes an empty string and keeps its place, so it shows up as a mismatch.
std::vector<std::string> HeroIds(const HeroConfigs& heroes) {
  std::vector<std::string> ids;
  for (const auto& hero : heroes) ids.push_back(hero.m_HeroId.value_or(""));
  return ids;
}

// The tests share one team and one random source per test. Draws made by an earlier case therefore
// move the source on for the later cases of the same test.
class LocalMatchServerTest : public fight_testing::SampleContent {
 protected:
  // This method has the same name as the namespace. `Raid::MatchData` still resolves inside the
  // class because lookup of a name before `::` ignores functions.
  const RaidDef& Raid(const std::string& id) { return GameUtils::GameData().GetRaidById(id); }

  // Only the raid, the league and the line-up vary between calls. The second player's info is
  // default-constructed, so nothing in the results comes from an opponent set up here.
  Raid::MatchData Match(const std::string& raidId, Raid::League league = Raid::League::BRONZE,
                        const LocalMatchServer::PlayerLineUp& lineUp = nullptr) {
    Raid::PlayerInfo player;
    player.m_League = league;
    return LocalMatchServer::CreateMatchData(team_, Raid(raidId), player, Raid::PlayerInfo(), false, random_, lineUp);
  }

  // A started simulator of the match, waiting for the round's input.
  std::unique_ptr<Raid::Simulator> Started(Raid::MatchData match) {
    // The match is moved into a shared const object, so any change to it, such as another
    // simulation type, has to be made before this call.
    auto simulator = std::make_unique<Raid::Simulator>(
        GameDatabaseOf(h.GetEngine()), std::make_shared<const Raid::MatchData>(std::move(match)), true, true);
    // The same three seeds start every simulator, which leaves differences between cases to the
    // match data and the autoplay seed.
    simulator->SetSeedsAndRun({1, 2, 3}, true);
    // Bounded to ten further runs: a simulator that never reaches the waiting state makes the
    // caller's state assertion fail instead of hanging the test.
    for (int i = 0; i < 10 && simulator->m_State != Raid::SimulatorState::WAITING_FOR_ENEMY_INPUTS; ++i) {
      simulator->Run();
    }
    return simulator;
  }

  engine::EngineRandom random_{7};
  // Initialised after the base class is constructed but before SetUp runs, so whatever the line-up
  // looks up has to be available by then.
  HeroConfigs team_ = LocalMatchServer::TutorialLineUp("raid_0001", true);
};

// The two raids give the same three heroes in different orders and with different skill counts:
// four each for raid_0008, six each for raid_0001. The opposing side of raid_0008 is empty, so
// there the loop over heroes runs zero times and only the id comparison counts.
TEST_F(LocalMatchServerTest, TheTutorialLineUpComesFromTheScriptOrTheDefaultHeroes) {
  const struct {
    const char* raid;
    bool playerSide;
    std::vector<std::string> heroes;
    std::size_t skills;
  } cases[] = {
      {"raid_0008", true, {"hero_0005", "hero_0001", "hero_0004"}, 4},
      {"raid_0008", false, {}, 0},
      {"raid_0001", true, {"hero_0001", "hero_0005", "hero_0004"}, 6},
      {"raid_0001", false, {"hero_0002", "hero_0003", "hero_0006"}, 6},
  };
  for (const auto& c : cases) {
    const HeroConfigs heroes = LocalMatchServer::TutorialLineUp(c.raid, c.playerSide);
    EXPECT_EQ(HeroIds(heroes), c.heroes) << c.raid << " " << c.playerSide;
    for (const auto& hero : heroes) {
      // ASSERT rather than EXPECT, because the next line dereferences the optional and must not
      // run when it is empty.
      ASSERT_TRUE(hero.m_Skills.has_value());
      EXPECT_EQ(hero.m_Skills->size(), c.skills) << c.raid;
      ASSERT_TRUE(hero.m_Skin.has_value());
      EXPECT_EQ(hero.m_Skin->m_Level, 1);
      for (const auto& skill : *hero.m_Skills) {
        ASSERT_TRUE(skill.has_value());
        EXPECT_EQ(skill->m_CosmeticLevel, 0);
      }
    }
  }
}

// Each raid stands for one simulation type. Only the PVP raid brings opposing heroes, and only
// raid_0001 brings gold.
TEST_F(LocalMatchServerTest, TheMatchDataFollowsTheRaidsMode) {
  const struct {
    const char* raid;
    SimulationType type;
    bool opponentHeroes;
    int gold;
  } cases[] = {
      {"raid_0001", SimulationType::RAID_PVE, false, 100},
      {"raid_0008", SimulationType::TRAINING, false, 0},
      {"raid_0002", SimulationType::ENDLESS_PVE, false, 0},
      {"raid_0004", SimulationType::PVP, true, 0},
  };
  for (const auto& c : cases) {
    const Raid::MatchData match = Match(c.raid);
    ASSERT_TRUE(match.m_SimConfig.has_value()) << c.raid;
    EXPECT_EQ(match.m_SimConfig->m_SimulationType, c.type) << c.raid;
    ASSERT_TRUE(match.m_HeroLineUp.has_value());
    // The team is wrapped in an optional so that an absent line-up compares as unequal instead of
    // being dereferenced.
    EXPECT_EQ(match.m_HeroLineUp->m_HeroesPlayer1, std::optional<HeroConfigs>(team_)) << c.raid;
    // Against heroes the opponent mirrors the player's team.
    EXPECT_EQ(match.m_HeroLineUp->m_HeroesPlayer2.has_value(), c.opponentHeroes) << c.raid;
    if (c.opponentHeroes) {
      EXPECT_EQ(match.m_HeroLineUp->m_HeroesPlayer2, std::optional<HeroConfigs>(team_));
    }
    EXPECT_EQ(match.m_Gold, c.gold) << c.raid;
    EXPECT_EQ(match.m_InitialStage, 0);
    EXPECT_FALSE(match.m_StarterPowerIds.has_value());
  }
}

// GOLD has a single possible power, so its result is exact. QUILLMAR has two and either one is
// accepted, since the draw depends on the state of the random source.
TEST_F(LocalMatchServerTest, ARaidsModifierIsDrawnFromTheFirstEntryOfThePlayersLeague) {
  const struct {
    Raid::League league;
    std::vector<std::string> enemyPowers;  // empty: none
  } cases[] = {
      {Raid::League::BRONZE, {}},  // an entry with no power leaves it empty
      {Raid::League::GOLD, {"power_0001"}},
      {Raid::League::QUILLMAR, {"power_0001", "power_0002"}},
  };
  for (const auto& c : cases) {
    const Raid::MatchData match = Match("raid_0001", c.league);
    EXPECT_FALSE(match.m_PlayerModifierPowerId.has_value()) << static_cast<int>(c.league);
    if (c.enemyPowers.empty()) {
      EXPECT_FALSE(match.m_EnemyModifierPowerId.has_value()) << static_cast<int>(c.league);
    } else {
      ASSERT_TRUE(match.m_EnemyModifierPowerId.has_value()) << static_cast<int>(c.league);
      EXPECT_NE(std::find(c.enemyPowers.begin(), c.enemyPowers.end(), *match.m_EnemyModifierPowerId),
                c.enemyPowers.end());
    }
  }
}

// Covers both shapes of an answer: training fills only the first side's actions, a sandbox fills
// both.
TEST_F(LocalMatchServerTest, ARoundAnswerHasThreeSeedsAndNoSecondSideAgainstTheEnvironment) {
  const struct {
    const char* raid;
    bool sandbox;
    bool secondSide;
  } cases[] = {{"raid_0008", false, false}, {"raid_0004", true, true}};
  for (const auto& c : cases) {
    Raid::MatchData match = Match(c.raid);
    // raid_0004 yields a PVP match by itself. The type is overwritten here, while the match is
    // still a mutable local value.
    if (c.sandbox) match.m_SimConfig->m_SimulationType = SimulationType::SANDBOX;
    std::unique_ptr<Raid::Simulator> simulator = Started(std::move(match));
    ASSERT_EQ(simulator->m_State, Raid::SimulatorState::WAITING_FOR_ENEMY_INPUTS) << c.raid;
    // Tie-breaking has its own generator, apart from the one that draws the answer's seeds, so
    // neither shifts the other's sequence.
    DeterministicRandom tieBreak(5);
    fight::ChooseAutoplayActions(*simulator, tieBreak);
    const Model::RoundActionResponse& answer = LocalMatchServer::MakeRoundAnswer(*simulator, random_);
    // The answer is the shared m_LastResponse itself and not a copy. A reference kept across a
    // second call would show the second answer.
    EXPECT_EQ(&answer, &LocalMatchServer::m_LastResponse);
    ASSERT_TRUE(answer.m_RandomSeeds.has_value());
    ASSERT_EQ(answer.m_RandomSeeds->size(), 3u);
    // Both bounds are inclusive: 0 and 999 are valid seeds.
    for (const std::int32_t seed : *answer.m_RandomSeeds) {
      EXPECT_GE(seed, 0);
      EXPECT_LE(seed, 999);
    }
    EXPECT_EQ(answer.m_Round, 0);
    ASSERT_TRUE(answer.m_RoundActions.has_value());
    EXPECT_TRUE(answer.m_RoundActions->GetActions1().has_value()) << c.raid;
    EXPECT_EQ(answer.m_RoundActions->GetActions2().has_value(), c.secondSide) << c.raid;
  }
}

// Autoplay on both teams of a sandbox: within each side's mana, at most one
// instant per side, never more than a round's cards.
TEST_F(LocalMatchServerTest, AutoplaySpendsEachSidesManaWithAtMostOneInstant) {
  // The four seeds change autoplay's tie-breaking only. The simulator's own seeds stay 1, 2, 3.
  for (const std::int32_t seed : {1, 2, 3, 4}) {
    Raid::MatchData match = Match("raid_0004");
    match.m_SimConfig->m_SimulationType = SimulationType::SANDBOX;
    std::unique_ptr<Raid::Simulator> simulator = Started(std::move(match));
    ASSERT_EQ(simulator->m_State, Raid::SimulatorState::WAITING_FOR_ENEMY_INPUTS);
    DeterministicRandom tieBreak(seed);
    fight::ChooseAutoplayActions(*simulator, tieBreak);
    const Raid::SimBoard& board = *simulator->m_SimBoard;
    int spent[2] = {0, 0};
    int instants[2] = {0, 0};
    for (const Raid::CharacterAction& action : simulator->m_PlayerAttemptedActions) {
      ASSERT_NE(action.m_Caster, nullptr);
      ASSERT_NE(action.m_Skill, nullptr);
      EXPECT_TRUE(action.m_Caster->m_IsAlive);
      // Index 0 is the side whose m_IsPlayer equals the board's m_Player1, not simply the side
      // where it is true. If m_Player1 is false, a caster with m_IsPlayer false counts for index
      // 0. This keeps the sums in line with m_ManaPlayer1 and m_ManaPlayer2 below.
      const int side = action.m_Caster->m_IsPlayer == board.m_Player1 ? 0 : 1;
      spent[side] += action.m_Skill->m_ManaCost;
      instants[side] += action.m_Skill->m_Instant ? 1 : 0;
    }
    // Without this check an autoplay that chose nothing would satisfy all the upper limits.
    EXPECT_GT(simulator->m_PlayerAttemptedActions.size(), 0u) << seed;
    EXPECT_LE(simulator->m_PlayerAttemptedActions.size(),
              static_cast<std::size_t>(Raid::Simulator::MAX_CARD_PLAYED_PER_ROUND));
    EXPECT_LE(spent[0], board.m_ManaPlayer1) << seed;
    EXPECT_LE(spent[1], board.m_ManaPlayer2) << seed;
    EXPECT_LE(instants[0], 1) << seed;
    EXPECT_LE(instants[1], 1) << seed;
  }
}

// The five flags from 128 to 2048 stand for the indices 0 to 4, and the lowest one not set
// decides. For 128 | 512, which is 640, the flag 256 is clear, so the index is 1. With all five
// set there is no next tutorial and the result is -1.
TEST(MatchManagerTutorials, TheNextTutorialFollowsTheAccountsFlags) {
  const struct {
    std::int32_t flags;
    int index;
  } cases[] = {
      {0, 0},
      {128, 1},
      {128 | 256, 2},
      {128 | 256 | 512, 3},
      {128 | 256 | 512 | 1024, 4},
      {128 | 256 | 512 | 1024 | 2048, -1},
      // A flag missing in the middle is the tutorial played next.
      {128 | 512, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchManager::NextTutorialIndex(c.flags), c.index) << c.flags;
}

// A type without a server-ready raid is no crash and no half-started match: the match data stays
// null and one line is logged.
TEST_F(LocalMatchServerTest, ALocalStartWithoutARaidOfTheTypeStartsNothing) {
  MatchManager& match = h->CreateObject("Match").Add<MatchManager>(MatchManagerServicesOf(h.GetEngine()));
  match.StartMatchUsingLocalServer(SimulationType::TOURNAMENT);
  EXPECT_EQ(match.m_MatchData, nullptr);
  EXPECT_EQ(h.GetJournal().Count("game", "No server-ready raid"), 1u);
}

// FindMatch is a task, so a step follows each start to let it run. One refusal per type makes two
// log lines. The absent queue line and the UNDEFINED queue type show that the refusal comes before
// anything is queued or recorded.
TEST_F(LocalMatchServerTest, FindMatchRefusesTheRaidModesWithOnlyALogLine) {
  MatchManager& match = h->CreateObject("Match").Add<MatchManager>(MatchManagerServicesOf(h.GetEngine()));
  for (const SimulationType type : {SimulationType::RAID_PVE, SimulationType::ENDLESS_PVE}) {
    engine::StartTask(match, match.FindMatch(type));
    h.Step();
  }
  EXPECT_EQ(h.GetJournal().Count("game", "FindMatch can only be done for PVP or UNDEFINED"), 2u);
  EXPECT_EQ(h.GetJournal().Count("fight", "queue"), 0u);
  EXPECT_EQ(match.m_LastQueueType, SimulationType::UNDEFINED);
}

}  // namespace

}  // namespace fight
