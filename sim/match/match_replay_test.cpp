/*
 * Plays seeded matches through a live driver, then runs the replay each one left behind through a
 * second simulator and checks that both reach the same end. Snapshots are flattened to text, so
 * two runs can be compared as lists of strings and a mismatch shows up readably. The states that
 * differ by nature between live and replayed play are filtered out of both lists first. The
 * remaining cases cover two clients playing each other, surrender, a record that stops early and a
 * single round run on a board taken from a live match. The match data, and the seed the live match
 * began with, tie the two runs together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/json/json.h"
#include "sim/match/replay_json.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/testing/match_driver.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

// An absent text prints as "-", so the field keeps its place in the line and later fields do not
// shift.
std::string Text(const std::optional<std::string>& text) { return text.value_or("-"); }

// Writes one character on one line, for example "h1 80/100 shield 5 alive ult 2 status burn=3
// items sword". A null character becomes "none", which keeps an unset active character or target
// apart from one that is set.
void Describe(std::ostream& out, const CharacterPtr& character) {
  if (!character) {
    out << "none";
    return;
  }
  out << character->m_Id << ' ' << character->m_CurHP << '/' << character->m_Health << " shield "
      << character->m_CurShield << (character->m_IsAlive ? " alive" : " dead") << " ult "
      << character->m_UltimateCharges << " status";
  // Statuses, like the items below, are written in stored order, not sorted. Two runs that attach
  // the same effects in a different order therefore give different text.
  for (const StatusEffectData& status : character->m_AttachedStatusEffects) {
    out << ' ' << Text(status.m_Id) << '=' << status.m_Amount.ToString();
  }
  out << " items";
  for (const std::string& item : character->m_EquippedItems) out << ' ' << item;
}

// Everything a handed-over snapshot shows, as text.
std::string Fingerprint(const SimulatorStateSnapshot& s) {
  // Fields are written under fixed labels and in a fixed order. A snapshot field that is not added
  // here is not compared, so a difference in it would go unnoticed by the tests.
  std::ostringstream out;
  out << "state " << int(s.m_State) << " round " << s.m_CurrentRound << " stage " << s.m_CurrentStage << " mana "
      << s.m_ManaPlayer1 << '/' << s.m_ManaPlayer2 << " lives " << s.m_LivesPlayer1 << '/' << s.m_LivesPlayer2
      << " kills " << s.m_KillCountPlayer1 << '/' << s.m_KillCountPlayer2 << " score " << s.m_Score << " gold "
      << s.m_Gold << " paid " << s.m_ManaPaid << " skipped " << s.m_TurnIsSkipped << " validation "
      << int(s.m_SkillToPlayValidation) << " retarget " << int(s.m_RetargetValidation) << " frozen "
      << s.m_SkillIsFrozen << "\nactive ";
  Describe(out, s.m_ActiveCharacter);
  out << "\ntarget ";
  Describe(out, s.m_SelectedTarget);
  out << "\nskill " << (s.m_SkillToPlay ? Text(s.m_SkillToPlay->m_SkillDefId) : "none") << "\nblocks";
  // Walks pointers to the optional lists, so nothing is copied. An absent list and an empty one
  // both print as "[]", and the fixed order of the brackets tells which list an id belongs to.
  for (const auto* ids : {&s.m_TargetsShield1, &s.m_TargetsShield2, &s.m_TargetsDamage1, &s.m_TargetsDamage2,
                          &s.m_TargetsSpecial, &s.m_TargetsSpecial2, &s.m_TargetsHeal1, &s.m_TargetsHeal2,
                          &s.m_TargetsStatChanges, &s.m_TargetsStatusFast, &s.m_TargetsStatusSlow}) {
    out << " [";
    if (*ids) {
      for (const std::string& id : **ids) out << id << ' ';
    }
    out << ']';
  }
  out << "\nqueue";
  if (s.m_OrderedCharacterActions) {
    for (const CharacterAction& action : *s.m_OrderedCharacterActions) {
      // Caster and skill are read without a check, so each queued action must carry both. Only the
      // target may be null, and it prints as "-".
      out << ' ' << action.m_Caster->m_Id << ':' << Text(action.m_Skill->m_SkillDefId) << ':'
          << (action.m_Target ? action.m_Target->m_Id : "-") << ':' << action.m_Order;
    }
  }
  out << "\nevents";
  if (s.m_CombatStateSnapshots) {
    // Events are written in the order they happened, one per line, with the resulting health and
    // shield next to the value. Two runs must agree on each step, not just on the total at the
    // end.
    for (const CombatStateSnapshot& e : *s.m_CombatStateSnapshots) {
      out << "\n  " << int(e.m_EffectType) << ' ' << Text(e.m_TargetId) << ' ' << e.m_Value << ' ' << e.m_HealthFinal
          << '/' << e.m_MaxHealth << ' ' << e.m_ShieldFinal << " crit " << e.m_IsCrit << " card " << Text(e.m_CardId)
          << " source " << Text(e.m_SourceStatusEffectId) << " status " << Text(e.m_StatusEffect.m_Id) << '='
          << e.m_StatusEffect.m_Amount.ToString() << ' ' << int(e.m_StatusEffectContext) << " chained "
          << e.m_NextIsChained << " item " << Text(e.m_ItemEquipped);
    }
  }
  out << "\nloot";
  if (s.m_LootChests) {
    for (const LootChestDrop& drop : *s.m_LootChests) out << ' ' << Text(drop.m_ChestId);
  }
  out << "\ncharacters";
  for (const CharacterPtr& character : s.m_StageCharacters) {
    out << "\n  ";
    Describe(out, character);
  }
  return out.str();
}

// A live match stops at the players' input points, a played-back one reads
// its rounds from the replay instead: the snapshots of those states, and
// of round 1's set-up (where the local mulligan card is drawn again from
// the record), differ by nature. Everything else is the same.
std::vector<std::string> ComparableFingerprints(const std::vector<SimulatorStateSnapshot>& snapshots) {
  std::vector<std::string> prints;
  // The continue statements below move on to the next snapshot, while break only leaves the switch
  // and lets the snapshot be printed.
  for (const SimulatorStateSnapshot& snapshot : snapshots) {
    switch (snapshot.m_State) {
      case SimulatorState::PLAYER_GET_RAID_SHOP_INPUT:
      case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
      case SimulatorState::PLAYER_GET_POWER_INPUT:
      case SimulatorState::PLAYER_GET_INPUTS:
      case SimulatorState::WAITING_FOR_ENEMY_INPUTS:
      case SimulatorState::REPLAY_INPUT:
        continue;
      case SimulatorState::PROCESS_CHARACTER_ACTIONS:
        // Only the first round's snapshots of this state are dropped. From round 2 on they are
        // compared like the others.
        if (snapshot.m_CurrentRound == 1) continue;
        break;
      default:
        break;
    }
    prints.push_back(Fingerprint(snapshot));
  }
  return prints;
}

class MatchReplayTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the database is loaded afresh every time.
  // Within one test the live and the played-back match share it.
  MatchReplayTest() { Testing::LoadMatchDatabase(database_); }

  GameDatabase database_;
};

TEST_F(MatchReplayTest, ARecordedMatchPlaysBackIdentically) {
  // Five seeds with two team sizes give ten matches. A failing ASSERT leaves the whole test, so
  // later combinations do not run, while a failing EXPECT lets them go on. The trace names the
  // combination in either case.
  for (const int32_t seed : {1, 7, 42, 1234, -99}) {
    for (const int heroes : {1, 3}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(heroes) + " heroes a side");
      const MatchData match = Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false, heroes);
      Testing::MatchDriver live(database_, match, true, seed);
      live.PlayBothSides();
      // This refers to the driver's own simulator, and the replay below to that simulator's
      // record, so the driver has to outlive both.
      const Simulator& recorded = live.Sim();
      ASSERT_EQ(recorded.m_State, SimulatorState::SIMULATION_COMPLETE);
      // Being complete is not enough, since a match can also end in an error. Such a match would
      // make the comparison below pointless.
      ASSERT_NE(recorded.m_SimResult.m_EndState, EndState::ERROR);
      const Replay& replay = *recorded.m_ReplayFull;
      // The record holds three seeds up front and three more for each round, so a match of four
      // rounds must hold 3 + 3 * 4 = 15. A change in how many seeds a round draws has to be
      // matched here.
      EXPECT_EQ(replay.GetSeedCount(), 3 + 3 * replay.GetRoundCount());
      EXPECT_EQ(replay.GetRoundCount(), recorded.m_SimBoard->m_CurrentRound);

      // Through its stored form, as the match document keeps it.
      Replay stored = Json::Parse<Replay>(Json::Serialize(replay));
      std::vector<SimulatorStateSnapshot> played;
      const std::unique_ptr<Simulator> back = Testing::PlayBack(database_, match, true, stored, &played);
      EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE);
      EXPECT_EQ(back->m_SimResult.m_EndState, recorded.m_SimResult.m_EndState);
      EXPECT_EQ(back->m_SimResult.m_LocalSideWon, recorded.m_SimResult.m_LocalSideWon);
      EXPECT_EQ(back->GetChecksum(), recorded.GetChecksum());
      EXPECT_EQ(back->m_SimBoard->m_Checksum, recorded.m_SimBoard->m_Checksum);
      EXPECT_EQ(back->m_SimBoard->m_AllyScore, recorded.m_SimBoard->m_AllyScore);
      EXPECT_EQ(back->m_SimBoard->m_EnemyScore, recorded.m_SimBoard->m_EnemyScore);
      // Compares number, order and text of the snapshots, so it catches a run that reaches the
      // right checksum by different steps.
      EXPECT_EQ(ComparableFingerprints(played), ComparableFingerprints(live.Snapshots()));
      EXPECT_EQ(*back->m_ReplayFull, replay) << "a played-back match records nothing new";
    }
  }
}

TEST_F(MatchReplayTest, TwoClientsAgreeAndEachOnesRecordPlaysBackToTheSameEnd) {
  for (const int32_t seed : {3, 8, 77}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const MatchData match = Testing::MakeVersusMatch(SimulationType::PVP, 12, true);
    // Both clients get the same match and seed and differ only in which player's board they hold.
    // Equal checksums thus show that the result does not depend on the side a client plays.
    Testing::MatchDriver player1(database_, match, true, seed);
    Testing::MatchDriver player2(database_, match, false, seed);
    Testing::PlayBetweenClients(player1, player2);
    ASSERT_EQ(player1.Sim().m_State, SimulatorState::SIMULATION_COMPLETE);
    ASSERT_EQ(player2.Sim().m_State, SimulatorState::SIMULATION_COMPLETE);
    EXPECT_EQ(player1.Sim().GetChecksum(), player2.Sim().GetChecksum());
    EXPECT_EQ(player1.Sim().m_SimBoard->m_KillCountPlayer1, player2.Sim().m_SimBoard->m_KillCountPlayer1);
    EXPECT_EQ(player1.Sim().m_SimBoard->m_KillCountPlayer2, player2.Sim().m_SimBoard->m_KillCountPlayer2);
    // In a decided match exactly one client may see its own side win. A draw is left out because
    // it has no winner for the two to disagree about.
    if (player1.Sim().m_SimResult.m_EndState != EndState::DRAW) {
      EXPECT_NE(player1.Sim().m_SimResult.m_LocalSideWon, player2.Sim().m_SimResult.m_LocalSideWon);
    }

    for (Testing::MatchDriver* client : {&player1, &player2}) {
      // Each record has to be played back from the side that made it, as the winner is stored
      // relative to the local side. The null argument means that no snapshots are collected.
      const bool player1Board = client == &player1;
      const std::unique_ptr<Simulator> back =
          Testing::PlayBack(database_, match, player1Board, *client->Sim().m_ReplayFull, nullptr);
      EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE);
      EXPECT_EQ(back->m_SimResult.m_EndState, client->Sim().m_SimResult.m_EndState);
      EXPECT_EQ(back->m_SimResult.m_LocalSideWon, client->Sim().m_SimResult.m_LocalSideWon);
      EXPECT_EQ(back->GetChecksum(), client->Sim().GetChecksum());
    }
  }
}

TEST_F(MatchReplayTest, ASurrenderIsRecordedAndReplayedWhenTheRoundsRunOut) {
  const MatchData match = Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false);
  Testing::MatchDriver live(database_, match, true, 5);
  live.PlayBothSides(2);
  ASSERT_TRUE(live.AdvanceToWaiting());
  // Player 2 gives up while the local side is player 1, so the local side wins. The surrender
  // comes before any input for round 3 is recorded, which is why the record holds two rounds plus
  // the surrender index.
  live.Sim().RequestSurrender(2);
  ASSERT_EQ(live.Sim().m_State, SimulatorState::SIMULATION_COMPLETE);
  EXPECT_TRUE(live.Sim().m_SimResult.m_LocalSideWon);
  const Replay& replay = *live.Sim().m_ReplayFull;
  EXPECT_EQ(replay.m_SurrenderIndex, 2);
  EXPECT_EQ(replay.GetRoundCount(), 2);

  // Playback takes rounds 1 and 2 from the record and finds none for round 3. That is the point
  // where the stored surrender ends the match, so the board's round reads 3 while the record
  // counts 2.
  const std::unique_ptr<Simulator> back = Testing::PlayBack(database_, match, true, replay, nullptr);
  EXPECT_EQ(back->m_State, SimulatorState::SIMULATION_COMPLETE);
  EXPECT_EQ(back->m_SimBoard->m_CurrentRound, 3) << "the surrender takes effect as round 3 begins";
  EXPECT_EQ(back->m_SimResult.m_EndState, EndState::VICTORY);
  EXPECT_TRUE(back->m_SimResult.m_LocalSideWon);
  EXPECT_EQ(back->GetChecksum(), live.Sim().GetChecksum());
}

TEST_F(MatchReplayTest, ASurrenderNamingNeitherPlayerIsNoSurrender) {
  const MatchData match = Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false);
  Testing::MatchDriver live(database_, match, true, 9);
  live.PlayBothSides(2);

  // A stored replay is outside input: its index may name nobody.
  Replay partial = live.Sim().m_ReplayFull->CopyQueues();
  // The index is set on a copy, so the live match's own record keeps its value and the live match
  // can go on below.
  partial.m_SurrenderIndex = 3;
  const std::unique_ptr<Simulator> back = Testing::PlayBack(database_, match, true, partial, nullptr);
  EXPECT_EQ(back->m_SimBoard->m_CurrentRound, 3);
  // This compares against the live match as it stands right after two rounds. It must come before
  // the call that advances the live match, or the two states need not be equal.
  EXPECT_EQ(back->m_State, live.Sim().m_State) << "round 3 waits for its inputs as without a surrender";
  EXPECT_EQ(back->m_SimResult.m_EndState, EndState::UNDEFINED);

  ASSERT_TRUE(live.AdvanceToWaiting());
  // The same rule on the live path: a request that names neither player leaves the match running
  // with its end state undefined.
  live.Sim().RequestSurrender(7);
  EXPECT_NE(live.Sim().m_State, SimulatorState::SIMULATION_COMPLETE);
  EXPECT_EQ(live.Sim().m_SimResult.m_EndState, EndState::UNDEFINED);
}

TEST_F(MatchReplayTest, AReplayWhoseRoundsRunOutGoesOnLive) {
  const MatchData match = Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false);
  Testing::MatchDriver live(database_, match, true, 9);
  live.PlayBothSides(2);
  Replay partial = live.Sim().m_ReplayFull->CopyQueues();
  const std::unique_ptr<Simulator> back = Testing::PlayBack(database_, match, true, partial, nullptr);
  // The replay flag drops once the recorded rounds are used up. From then on the simulator asks
  // for inputs like a live one, in round 3 after two recorded rounds.
  EXPECT_FALSE(back->m_PlayReplay);
  EXPECT_EQ(back->m_SimBoard->m_CurrentRound, 3);
  EXPECT_EQ(back->m_State, live.Sim().m_State) << "waiting for round 3's inputs like the live match";
}

TEST_F(MatchReplayTest, APartialRunPlaysOneRoundOnAGivenBoardAndStopsAtTheNext) {
  const auto match = std::make_shared<const MatchData>(Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false));
  Testing::MatchDriver live(database_, *match, true, 4);
  ASSERT_TRUE(live.AdvanceToWaiting());
  // Both sides' actions are encoded while the live match waits for input in round 1, so they fit
  // the board that is handed over next.
  const auto round = std::make_shared<const ServerRoundActions>(live.EncodeSide(true), live.EncodeSide(false));

  Simulator partial(database_, match, live.Sim().m_SimBoard);
  EXPECT_EQ(partial.m_State, SimulatorState::PROCESS_CHARACTER_ACTIONS);
  // The lists hold pointers, so equality means that the partial simulator works on the very
  // characters of the live match, not on copies of them.
  EXPECT_EQ(partial.m_StageCharacters, live.Sim().m_StageCharacters);
  partial.RunPartialRound(1, 2, 3, round, 0, false);
  EXPECT_NE(partial.m_SimResult.m_EndState, EndState::ERROR) << int(partial.m_SimResult.m_ErrorCode);
  // The run ends with round 1 resolved and the counter already at 2, but with nothing of round 2
  // played.
  EXPECT_EQ(partial.m_State, SimulatorState::NEXT_ROUND);
  EXPECT_EQ(partial.m_SimBoard->m_CurrentRound, 2);
}

}  // namespace
}  // namespace Raid
