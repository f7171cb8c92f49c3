/*
 * Exercises the end of a match on real simulators built from the fixture database. A test builds a
 * versus or raid match, writes the board's counters and m_State directly to reach the situation it
 * needs, calls a method and reads the state, board or snapshot back. Writing m_State directly
 * bypasses SetState, so the setup causes no callback, no checksum byte and no clearing of events.
 * The tables in the larger tests are written from the local side's view or name the board they run
 * on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

// Keeps one database and one current simulator per test. The constructor fills the database before
// any match is built on it.
class MatchEndTest : public ::testing::Test {
 protected:
  MatchEndTest() { Testing::LoadFixtureDatabase(database_); }

  // Replaces the fixture's simulator, which destroys the previous one: references returned by an
  // earlier call must not be used afterwards. The stage characters are built here because the
  // tests pick them by index straight away.
  Simulator& Build(MatchData match, bool player1 = true) {
    simulator_ =
        std::make_unique<Simulator>(database_, std::make_shared<const MatchData>(std::move(match)), player1, true);
    simulator_->BuildStageCharacters();
    return *simulator_;
  }
  Simulator& BuildVersus(bool player1 = true) {
    return Build(Testing::MakeVersusMatch(SimulationType::PVP, 20, true), player1);
  }
  // Looks the board up on each call, so it belongs to the simulator built last.
  SimBoard& Board() { return *simulator_->m_SimBoard; }

  // Declared before the simulator, and therefore destroyed after it, because the simulator is
  // constructed with this database.
  GameDatabase database_;
  std::unique_ptr<Simulator> simulator_;
};

TEST_F(MatchEndTest, LeavingTheEndOfARoundWritesTheLowByteOfBothScores) {
  Simulator& simulator = BuildVersus();
  // The sum is 400, which does not fit in a byte; 400 - 256 leaves the 144 expected below. A
  // smaller sum would not show the truncation.
  Board().m_AllyScore = 300;
  Board().m_EnemyScore = 100;
  // The starting state can be any but END_OF_ROUND, since the first change must be one that enters
  // that state without leaving it.
  simulator.m_State = SimulatorState::EXPIRE_SHIELDS;
  simulator.SetState(SimulatorState::END_OF_ROUND, false);
  EXPECT_EQ(Board().m_ChecksumCount, 0) << "only leaving END_OF_ROUND writes";
  simulator.SetState(SimulatorState::NEXT_ROUND, false);
  EXPECT_EQ(Board().m_ChecksumCount, 1);
  EXPECT_EQ(Board().m_Checksum[0], 144);
  EXPECT_EQ(simulator.m_State, SimulatorState::NEXT_ROUND);
  EXPECT_EQ(simulator.GetChecksum(), 144);
}

TEST_F(MatchEndTest, AStateChangeHandsOverTheStateBeingLeftAndAlwaysStartsANewBatchOfEvents) {
  Simulator& simulator = BuildVersus();
  std::vector<SimulatorStateSnapshot> received;
  // Each snapshot is copied into the vector, because SetState passes a temporary that is gone once
  // the callback returns.
  simulator.m_VisualizationRequestCallback = [&received](const SimulatorStateSnapshot& s) { received.push_back(s); };
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  knight->m_ConditionApplied = true;

  simulator.m_State = SimulatorState::PLAY_SKILL;
  // The first batch carries the value 5 and the second 7, so finding a single event with 7 later
  // proves that the quiet change dropped the first batch.
  simulator.EmitShieldSnapshot(5, *knight, CombatBlockSource::NONE, false);
  simulator.m_MovesetSnapshots.push_back(MovesetSnapshot());
  simulator.SetState(SimulatorState::END_CHARACTER_TURN, false);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(simulator.m_CombatStateSnapshots.empty()) << "a quiet change still empties the batch";
  EXPECT_TRUE(simulator.m_MovesetSnapshots.empty());
  EXPECT_FALSE(knight->m_ConditionApplied);

  simulator.EmitShieldSnapshot(7, *knight, CombatBlockSource::NONE, false);
  simulator.m_LootChests.push_back(LootChestDrop{"chest_0001", knight->m_Id});
  simulator.SetState(SimulatorState::START_CHARACTER_TURN, true);
  ASSERT_EQ(received.size(), 1u);
  const SimulatorStateSnapshot& snapshot = received[0];
  // The snapshot names END_CHARACTER_TURN, the state being left, although the call asked for
  // START_CHARACTER_TURN.
  EXPECT_EQ(snapshot.m_State, SimulatorState::END_CHARACTER_TURN);
  ASSERT_TRUE(snapshot.m_CombatStateSnapshots.has_value());
  ASSERT_EQ(snapshot.m_CombatStateSnapshots->size(), 1u);
  EXPECT_EQ(snapshot.m_CombatStateSnapshots->front().m_Value, 7);
  ASSERT_TRUE(snapshot.m_LootChests.has_value());
  EXPECT_EQ(snapshot.m_LootChests->size(), 1u);
  EXPECT_TRUE(simulator.m_LootChests.empty()) << "the drops go out once";
  EXPECT_EQ(snapshot.m_StageCharacters.size(), 6u);
}

TEST_F(MatchEndTest, HandedOverSnapshotsAreCopiesExceptTheQueuedActions) {
  Simulator& simulator = BuildVersus();
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  simulator.m_ActiveCharacter = knight;
  simulator.m_SkillToPlay = knight->m_Skills[0];
  simulator.m_TargetsDamage1 = {simulator.m_StageCharacters[3], simulator.m_StageCharacters[4]};
  // The queue is optional and has to be created before an action can be added; without it the
  // snapshot would get no new list.
  simulator.m_CharacterActions.emplace();
  simulator.m_CharacterActions->emplace_back(true, knight->m_Skills[0], knight, nullptr);

  const SimulatorStateSnapshot snapshot = simulator.BuildStateSnapshot();
  // The live objects are changed after the snapshot was taken. A value that still shows the old
  // number must therefore come from a copy.
  knight->m_CurHP = 1;
  knight->m_Skills[0]->m_ManaCost = 99;
  EXPECT_NE(snapshot.m_ActiveCharacter, knight);
  EXPECT_NE(snapshot.m_ActiveCharacter->m_CurHP, 1);
  EXPECT_NE(snapshot.m_StageCharacters[0]->m_CurHP, 1);
  EXPECT_NE(snapshot.m_SkillToPlay->m_ManaCost, 99);
  // Two targets rather than one, so that the order of the ids is checked along with their values.
  EXPECT_EQ(*snapshot.m_TargetsDamage1,
            (std::vector<std::string>{simulator.m_StageCharacters[3]->m_Id, simulator.m_StageCharacters[4]->m_Id}));
  // No heal target was set: the list must be present but empty.
  EXPECT_TRUE(snapshot.m_TargetsHeal1 && snapshot.m_TargetsHeal1->empty());
  ASSERT_TRUE(snapshot.m_OrderedCharacterActions);
  // Compares the pointers, not the contents: the kept snapshot and the handed-over one hold the
  // same list.
  EXPECT_EQ(snapshot.m_OrderedCharacterActions, simulator.m_SimulatorStateSnapshot->m_OrderedCharacterActions);
  EXPECT_EQ(snapshot.m_OrderedCharacterActions->front().m_Caster, knight) << "the actions are shared";

  // A later state's snapshot has characters of its own: the earlier one keeps
  // what it showed.
  const SimulatorStateSnapshot later = simulator.BuildStateSnapshot();
  // The second build sees the health of 1 set above, while the first snapshot must not change with
  // it.
  EXPECT_EQ(later.m_StageCharacters[0]->m_CurHP, 1);
  EXPECT_NE(later.m_StageCharacters[0], snapshot.m_StageCharacters[0]);
  EXPECT_NE(snapshot.m_StageCharacters[0]->m_CurHP, 1);
}

TEST_F(MatchEndTest, KillCountsDecideAPlayerAgainstPlayerMatch) {
  // Counts and results are seen from the local side. The rows cover three kills before the last
  // round, a lead in it before and after its end, a lead past it, and both sides at three or more.
  struct Case {
    int32_t ownKills;
    int32_t otherKills;
    int32_t round;
    bool roundOver;
    bool won;
    bool lost;
    SimulatorState end;  // START_RAID: the match goes on
  };
  // The last round of the kill count is 6.
  const std::vector<Case> cases = {
      {3, 0, 1, false, true, false, SimulatorState::PLAYER_WINS},
      {0, 3, 2, false, false, true, SimulatorState::PLAYER_LOSES},
      {2, 1, 5, true, false, false, SimulatorState::START_RAID},
      {2, 1, 6, false, false, false, SimulatorState::START_RAID},
      {2, 1, 6, true, true, false, SimulatorState::PLAYER_WINS},
      {1, 2, 7, false, false, true, SimulatorState::PLAYER_LOSES},
      {2, 2, 7, true, false, false, SimulatorState::START_RAID},
      {3, 3, 4, false, true, true, SimulatorState::DRAW},
      {4, 3, 4, false, true, true, SimulatorState::PLAYER_WINS},
  };
  // Every row runs on both boards, with the counters swapped below to match. Code that mixed up
  // player 1 and the local side would pass on the first board and fail on the second.
  for (const bool player1 : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.ownKills) + "-" + std::to_string(c.otherKills) + " in round " +
                   std::to_string(c.round) + (player1 ? " on player 1's board" : " on player 2's board"));
      Simulator& simulator = BuildVersus(player1);
      Board().m_KillCountPlayer1 = player1 ? c.ownKills : c.otherKills;
      Board().m_KillCountPlayer2 = player1 ? c.otherKills : c.ownKills;
      Board().m_CurrentRound = c.round;
      EXPECT_EQ(simulator.HasLocalSideWon(c.roundOver), c.won);
      EXPECT_EQ(simulator.HasLocalSideLost(c.roundOver), c.lost);
      // In a versus match the query has to agree with the two tests above it, including rows where
      // both are true.
      EXPECT_EQ(simulator.IsMatchOver(c.roundOver), c.won || c.lost);
      // This state is never a result of CheckMatchEnd here, so finding it afterwards means that no
      // change was made.
      simulator.m_State = SimulatorState::START_RAID;
      // No row expects NEXT_STAGE, so a versus win that failed to end the match would show up as
      // this state.
      const bool ended = simulator.CheckMatchEnd(SimulatorState::NEXT_STAGE, c.roundOver, false);
      EXPECT_EQ(ended, c.end != SimulatorState::START_RAID);
      EXPECT_EQ(simulator.m_State, c.end);
    }
  }
}

TEST_F(MatchEndTest, DeathsAreKillsInPlayerAgainstPlayerKindsAndLivesElsewhere) {
  Simulator& versus = BuildVersus(false);
  versus.RecordDeath(true);  // one of player 2's own characters
  // The board is player 2's, so the death of a local character has to raise player 1's count; the
  // lives stay at 3.
  EXPECT_EQ(Board().m_KillCountPlayer1, 1);
  EXPECT_EQ(Board().m_KillCountPlayer2, 0);
  EXPECT_EQ(Board().m_LivesPlayer2, 3);

  // From here on Board() is the raid's board, and the versus simulator no longer exists.
  Simulator& raid = Build(Testing::MakeRaidMatch(12, 0, 20));
  raid.RecordDeath(true);
  // The raid is built on player 1's board by default, so the local death costs player 1 a life,
  // from 3 to 2, and no kill is counted.
  EXPECT_EQ(Board().m_LivesPlayer1, 2);
  EXPECT_EQ(Board().m_KillCountPlayer2, 0);
}

TEST_F(MatchEndTest, ARaidIsWonWhenNoEnemyLivesAndLostWithTheLastLife) {
  Simulator& simulator = Build(Testing::MakeRaidMatch(12, 2, 20));
  EXPECT_FALSE(simulator.HasLocalSideWon(false));
  // Only the alive flag is cleared, as that is all the win test reads. RecordDeath is not called,
  // so lives and kills stay as they were.
  for (const CharacterPtr& character : simulator.m_StageCharacters) {
    if (!character->m_IsPlayer) character->m_IsAlive = false;
  }
  EXPECT_TRUE(simulator.HasLocalSideWon(false));
  simulator.m_State = SimulatorState::END_CHARACTER_TURN;
  // The true result means that the state changed, not that the match is over: it goes on to the
  // next stage.
  EXPECT_TRUE(simulator.CheckMatchEnd(SimulatorState::NEXT_STAGE, false, false));
  EXPECT_EQ(simulator.m_State, SimulatorState::NEXT_STAGE) << "stage 2 does not end the run";

  // Winning and losing at once on a stage that does not end the run: the
  // stage still counts as cleared, and the match is lost.
  Board().m_LivesPlayer1 = 0;
  // The enemies are still dead from above, so the match is now won and lost at the same time.
  EXPECT_TRUE(simulator.HasLocalSideLost(false));
  EXPECT_TRUE(simulator.CheckMatchEnd(SimulatorState::NEXT_STAGE, false, false));
  EXPECT_EQ(simulator.m_State, SimulatorState::PLAYER_LOSES);
  EXPECT_EQ(Board().m_CurrentStage, 3);

  // Lives are still 0 and no enemy lives. On a stage that ends the run the win takes precedence
  // over the loss.
  Board().m_CurrentStage = 5;
  EXPECT_TRUE(simulator.CheckMatchEnd(SimulatorState::NEXT_STAGE, false, false));
  EXPECT_EQ(simulator.m_State, SimulatorState::PLAYER_WINS) << "stage 5 ends the area's run";

  // With 12 stages, number 12 has not passed the count and 13 has. The empty lives make no
  // difference to this query.
  Board().m_CurrentStage = 12;
  EXPECT_FALSE(simulator.IsMatchOver(false));
  Board().m_CurrentStage = 13;
  EXPECT_TRUE(simulator.IsMatchOver(false));
}

// The two boards mirror each other: the same surrendering player gives opposite results on them.
TEST_F(MatchEndTest, ASurrenderIsADefeatOfThePlayerWhoSurrendered) {
  struct Case {
    bool player1Board;
    uint8_t surrendering;
    SimulatorState expected;
  };
  // In the last row the number 3 is neither player, so the starting state NEXT_ROUND must survive.
  for (const Case& c : std::vector<Case>{{true, 2, SimulatorState::PLAYER_WINS},
                                         {true, 1, SimulatorState::PLAYER_LOSES},
                                         {false, 2, SimulatorState::PLAYER_LOSES},
                                         {false, 1, SimulatorState::PLAYER_WINS},
                                         {true, 3, SimulatorState::NEXT_ROUND}}) {
    Simulator& simulator = BuildVersus(c.player1Board);
    simulator.m_State = SimulatorState::NEXT_ROUND;
    simulator.Surrender(c.surrendering);
    EXPECT_EQ(simulator.m_State, c.expected) << int(c.surrendering) << (c.player1Board ? " on 1" : " on 2");
  }
}

TEST_F(MatchEndTest, RoundTimesGrowFromTheFirstLongerRound) {
  const MatchData match = Testing::MakeVersusMatch(SimulationType::PVP, 20, true);
  // Without a board only the round number counts. Rounds 3 and 4 lie on either side of the first
  // longer round, so the 10 extra seconds appear between them.
  EXPECT_EQ(Simulator::GetRoundTimeSeconds(3, *match.m_SimConfig, nullptr), Decimal(52));
  EXPECT_EQ(Simulator::GetRoundTimeSeconds(4, *match.m_SimConfig, nullptr), Decimal(62));
  Simulator& simulator = BuildVersus();
  // The member function takes round and configuration from the match itself, so here the board
  // exists and the power offer test runs as well.
  Board().m_CurrentRound = 2;
  EXPECT_EQ(simulator.GetCurrentRoundTimeSeconds(), Decimal(52));
}

TEST_F(MatchEndTest, EndStatesSetTheResultAndRaidsTheirRewardsAndNextStage) {
  // The stage is the one being played when the end state is stepped; the gains are what is added
  // to the starting score and gold.
  struct Case {
    const char* name;
    SimulationType kind;
    int32_t stage;
    SimulatorState end;
    EndState result;
    bool won;
    int32_t stageAfter;
    int32_t scoreGained;
    int32_t goldGained;
  };
  // A raid of 12 stages of 20 rounds, in round 5.
  const std::vector<Case> cases = {
      {"raid stage 6 won", SimulationType::RAID_PVE, 6, SimulatorState::PLAYER_WINS, EndState::VICTORY, true, 7,
       (1 * 100 + 500) * 15, 15},
      {"raid stage 2 won", SimulationType::RAID_PVE, 2, SimulatorState::PLAYER_WINS, EndState::VICTORY, true, 3,
       500 * 15, 15},
      {"the raid's last stage won", SimulationType::RAID_PVE, 11, SimulatorState::PLAYER_WINS, EndState::VICTORY, true,
       0, (2 * 100 + 500) * 15, 15},
      {"raid stage 8 lost", SimulationType::RAID_PVE, 8, SimulatorState::PLAYER_LOSES, EndState::DEFEAT, false, 6, 0,
       0},
      {"raid out of rounds", SimulationType::RAID_PVE, 10, SimulatorState::OUT_OF_ROUNDS, EndState::OUT_OF_ROUNDS,
       false, 6, 0, 0},
      {"player against player won", SimulationType::PVP, 0, SimulatorState::PLAYER_WINS, EndState::VICTORY, true, 0, 0,
       0},
      // The rules give a player-against-player defeat the end state
      // VICTORY, with the local side not winning.
      {"player against player lost", SimulationType::PVP, 0, SimulatorState::PLAYER_LOSES, EndState::VICTORY, false, 0,
       0, 0},
      {"player against player drawn", SimulationType::PVP, 0, SimulatorState::DRAW, EndState::DRAW, false, 0, 0, 0},
  };
  // Each row gets a fresh simulator, so rewards and results cannot carry over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Simulator& simulator =
        c.kind == SimulationType::RAID_PVE ? Build(Testing::MakeRaidMatch(12, 0, 20)) : BuildVersus();
    Board().m_CurrentStage = c.stage;
    // Round 5 of 20 leaves 15 rounds. Winning stage 6 advances to 7, which is in area 1, so (100 +
    // 500) * 15 = 9000 points are added.
    Board().m_CurrentRound = 5;
    // Score and gold start above zero to show that rewards are added to them and do not replace
    // them.
    Board().m_AllyScore = 40;
    Board().m_Gold = 3;
    simulator.m_State = c.end;
    // The first step handles the end state and returns true, since END_OF_GAME still has to be
    // stepped.
    EXPECT_TRUE(simulator.Step());
    EXPECT_EQ(simulator.m_State, SimulatorState::END_OF_GAME);
    EXPECT_EQ(simulator.m_SimResult.m_EndState, c.result);
    // The flag is checked next to the end state because a versus win and a versus defeat share the
    // same end state.
    EXPECT_EQ(simulator.m_SimResult.m_LocalSideWon, c.won);
    EXPECT_EQ(Board().m_CurrentStage, c.stageAfter);
    EXPECT_EQ(Board().m_AllyScore, 40 + c.scoreGained);
    EXPECT_EQ(Board().m_Gold, 3 + c.goldGained);
    EXPECT_FALSE(simulator.Step()) << "the end of the game stops";
    EXPECT_EQ(simulator.m_State, SimulatorState::SIMULATION_COMPLETE);
    // Another step after completion must also return false.
    EXPECT_FALSE(simulator.Step());
  }
}

}  // namespace
}  // namespace Raid
