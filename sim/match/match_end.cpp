// State changes and what they hand to the visualisation, the round
// checksum, surrender, the tests that decide a match, the end states with
// their raid rewards and achievements, and the round time limit.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "sim/values/int_math.h"

namespace Raid {

namespace {

// Takes a match from the events that decide it to its final result. RecordDeath feeds the kill and
// life counters; HasLocalSideWon and HasLocalSideLost read them, or look for living enemies in
// PvE, and CheckMatchEnd turns both answers into a state. StepEndState books rewards and the
// result for that state, then StepEndOfGame closes the match. Each of these changes goes through
// SetState, which hands out a copy of the state being left and then empties the event batches. The
// board counts by player 1 and 2, so its m_Player1 decides which counters are the local side's.
SimulatorStateSnapshot::IdList IdsOf(const CharacterList& characters) {
  std::vector<std::string> ids;
  ids.reserve(characters.size());
  for (const CharacterPtr& character : characters) ids.push_back(character ? character->m_Id : std::string());
  return ids;
}

}  // namespace

// In seconds, before the grace period that GetRoundTimeSeconds adds.
const Decimal Simulator::MAX_TIME_PER_ROUND = Decimal(50);
const Decimal Simulator::SECONDS_PER_SKILL = Decimal(6);
// With zero here a power offer round lasts as long as another round of the same number.
const Decimal Simulator::ADDITIONAL_TIME_IN_POWER_ROUND = Decimal(0);
const Decimal Simulator::ADDITIONAL_TIME_IN_LONGER_ROUNDS = Decimal(10);

// The flag handOver decides only whether the callback gets a snapshot. A change without it still
// clears the batches, so events not handed over by then are lost to the client.
void Simulator::SetState(SimulatorState state, bool handOver) {
  // This has to come first: the snapshot reads m_State and both batches, which the rest of the
  // method overwrites or clears.
  if (HasCallback() && handOver) m_VisualizationRequestCallback(BuildStateSnapshot());
  if (m_SimBoard) {
    for (const CharacterPtr& character : m_SimBoard->m_AllyCharacters) {
      if (character) character->ClearConditionApplied();
    }
    for (const CharacterPtr& character : m_SimBoard->m_EnemyCharacters) {
      if (character) character->ClearConditionApplied();
    }
  }
  m_CombatStateSnapshots.clear();
  m_MovesetSnapshots.clear();
  // Tests the state being left, so it must stay above the assignment of m_State. Entering
  // END_OF_ROUND writes nothing.
  if (m_State == SimulatorState::END_OF_ROUND && m_SimBoard) {
    // Only the low byte of the sum survives, so sums that differ by 256 give the same byte.
    PushChecksum(static_cast<uint8_t>(WrapAdd(m_SimBoard->m_AllyScore, m_SimBoard->m_EnemyScore) & 0xFF));
  }
  m_State = state;
}

// Fills the one snapshot object kept between calls and returns a separate copy of it. It needs a
// board, and it is not a pure query: it takes the loot chests out of the simulator, so a second
// call in a row finds none.
SimulatorStateSnapshot Simulator::BuildStateSnapshot() {
  if (!m_SimulatorStateSnapshot) m_SimulatorStateSnapshot = std::make_unique<SimulatorStateSnapshot>();
  SimulatorStateSnapshot& snapshot = *m_SimulatorStateSnapshot;
  const SimBoard& board = *m_SimBoard;
  snapshot.SetActiveCharacter(m_ActiveCharacter);
  snapshot.m_CurrentStage = board.m_CurrentStage;
  snapshot.m_ManaPlayer1 = board.m_ManaPlayer1;
  snapshot.m_ManaPlayer2 = board.m_ManaPlayer2;
  snapshot.m_LivesPlayer1 = board.m_LivesPlayer1;
  snapshot.m_LivesPlayer2 = board.m_LivesPlayer2;
  snapshot.m_KillCountPlayer1 = board.m_KillCountPlayer1;
  snapshot.m_KillCountPlayer2 = board.m_KillCountPlayer2;
  snapshot.m_CurrentRound = board.m_CurrentRound;
  snapshot.m_Score = board.m_AllyScore;
  snapshot.m_State = m_State;

  snapshot.m_StageCharacters.clear();
  for (const CharacterPtr& character : m_StageCharacters) {
    // A null slot stays null, which keeps the positions equal to those in m_StageCharacters.
    snapshot.m_StageCharacters.push_back(character ? character->Clone() : nullptr);
  }

  snapshot.m_RandomPowerSelection = board.m_RandomPowerSelection;
  snapshot.m_ManaPaid = m_SkillResolutionContext ? m_SkillResolutionContext->m_ManaPaid : 0;
  snapshot.m_Gold = board.m_Gold;
  snapshot.m_TurnIsSkipped = m_TurnIsSkipped;

  // The batches are copied and stay in the simulator; SetState clears them after the callback.
  snapshot.m_CombatStateSnapshots = m_CombatStateSnapshots;
  snapshot.m_MovesetSnapshots = m_MovesetSnapshots;

  // Targets go out as ids, not characters. A list without targets becomes an empty id list, and a
  // null target becomes an empty string, so positions are kept.
  snapshot.m_TargetsShield1 = IdsOf(m_TargetsShield1);
  snapshot.m_TargetsShield2 = IdsOf(m_TargetsShield2);
  snapshot.m_TargetsDamage1 = IdsOf(m_TargetsDamage1);
  snapshot.m_TargetsDamage2 = IdsOf(m_TargetsDamage2);
  snapshot.m_TargetsSpecial = IdsOf(m_TargetsSpecial);
  snapshot.m_TargetsSpecial2 = IdsOf(m_TargetsSpecial2);
  snapshot.m_TargetsHeal1 = IdsOf(m_TargetsHeal1);
  snapshot.m_TargetsHeal2 = IdsOf(m_TargetsHeal2);
  snapshot.m_TargetsStatChanges = IdsOf(m_TargetsStatChanges);
  snapshot.m_TargetsStatusFast = IdsOf(m_TargetsStatusFast);
  snapshot.m_TargetsStatusSlow = IdsOf(m_TargetsStatusSlow);

  if (m_CharacterActions) {
    // A new vector for each build, so later changes to the queue do not show in it. Its entries
    // still point to the simulator's own skills and characters, unlike the cloned stage.
    snapshot.m_OrderedCharacterActions =
        std::make_shared<const std::vector<CharacterAction>>(m_CharacterActions->begin(), m_CharacterActions->end());
  }

  snapshot.m_SelectedTarget = m_SelectedTarget;
  snapshot.m_SkillToPlay = m_SkillToPlay;
  snapshot.m_SkillToPlayValidation = m_SkillToPlayValidation;
  snapshot.m_RetargetValidation = m_RetargetValidation;
  snapshot.m_SkillIsFrozen = m_SkillIsFrozen;

  snapshot.m_LootChests = std::move(m_LootChests);
  // A moved-from container may still hold something, so it is cleared explicitly; otherwise a drop
  // could go out twice.
  m_LootChests.clear();
  // The kept stage characters are fresh copies that only the next state
  // replaces, so the handed-over snapshot shares them instead of copying
  // every character a second time.
  CharacterList stage = std::move(snapshot.m_StageCharacters);
  // The list must be empty when Clone runs, or the characters would be copied again after all.
  snapshot.m_StageCharacters.clear();
  SimulatorStateSnapshot handedOver = snapshot.Clone();
  handedOver.m_StageCharacters = stage;
  snapshot.m_StageCharacters = std::move(stage);
  return handedOver;
}

void Simulator::PushChecksum(uint8_t value) { m_SimBoard->AppendChecksumByte(value); }

int32_t Simulator::GetChecksum() const { return m_SimBoard->GetChecksumValue(); }

// The number names the player who gives up, not the local side, so the result flips with the
// board. Any number but 1 or 2 leaves the state as it is.
void Simulator::Surrender(uint8_t player) {
  const bool player1Board = m_SimBoard->m_Player1;
  if (player == 2) {
    SetState(player1Board ? SimulatorState::PLAYER_WINS : SimulatorState::PLAYER_LOSES, false);
  } else if (player == 1) {
    SetState(player1Board ? SimulatorState::PLAYER_LOSES : SimulatorState::PLAYER_WINS, false);
  }
}

// The argument is relative to the local side, while the counters belong to player 1 and 2. Versus
// matches credit the opponent with a kill; other matches take a life from the side of the dead
// character.
void Simulator::RecordDeath(bool deadIsPlayer) {
  // Characters of a test world or a prediction may die without a match.
  if (!m_SimBoard) return;
  SimBoard& board = *m_SimBoard;
  // On player 2's board a dead local character gives true == false, so the dead one belongs to
  // player 2 and the kill goes to player 1.
  const bool deadIsPlayer1 = deadIsPlayer == board.m_Player1;
  // The match data and its configuration are tested before Config() is used. Without them the
  // death costs a life.
  if (m_MatchData && m_MatchData->m_SimConfig && Config().IsPvP()) {
    int32_t& kills = deadIsPlayer1 ? board.m_KillCountPlayer2 : board.m_KillCountPlayer1;
    kills = WrapAdd(kills, 1);
  } else {
    int32_t& lives = deadIsPlayer1 ? board.m_LivesPlayer1 : board.m_LivesPlayer2;
    lives = WrapSub(lives, 1);
  }
}

namespace {

// The kill counts as the local side sees them, so that the tests below work alike on either
// player's board.
struct Kills {
  int32_t own;
  int32_t other;
};

Kills KillsOf(const SimBoard& board) {
  return board.m_Player1 ? Kills{board.m_KillCountPlayer1, board.m_KillCountPlayer2}
                         : Kills{board.m_KillCountPlayer2, board.m_KillCountPlayer1};
}

// Past the last player-against-player round, or at it when the round is
// over: the kill counts decide.
bool KillsDecide(const SimBoard& board, bool roundOver) {
  // With a last round of 6, round 6 decides only once it is over, while round 7 decides at any
  // moment.
  return board.m_CurrentRound > board.m_LastRoundPVP || (roundOver && board.m_CurrentRound >= board.m_LastRoundPVP);
}

}  // namespace

// In PvE roundOver plays no part, and a stage without any living enemy counts as won, even when
// the list is empty.
bool Simulator::HasLocalSideWon(bool roundOver) const {
  if (Config().IsPvE()) {
    return std::none_of(m_StageCharacters.begin(), m_StageCharacters.end(), [](const CharacterPtr& character) {
      return character && character->m_IsAlive && !character->m_IsPlayer;
    });
  }
  const Kills kills = KillsOf(*m_SimBoard);
  // A third kill wins at once. Otherwise a strict lead is needed when the counts decide, so 2-2 in
  // round 7 is not a win.
  return kills.own > 2 || (KillsDecide(*m_SimBoard, roundOver) && kills.other < kills.own);
}

// Not the opposite of HasLocalSideWon: both can be true, as at 3-3, and both can be false while
// the match goes on.
bool Simulator::HasLocalSideLost(bool roundOver) const {
  const SimBoard& board = *m_SimBoard;
  if (Config().IsPvE()) return (board.m_Player1 ? board.m_LivesPlayer1 : board.m_LivesPlayer2) < 1;
  const Kills kills = KillsOf(board);
  return kills.other > 2 || (KillsDecide(board, roundOver) && kills.own < kills.other);
}

// Returns true when it changed the state and false when the match simply goes on. The
// continueState is entered only after a win on a stage that does not end the run.
bool Simulator::CheckMatchEnd(SimulatorState continueState, bool roundOver, bool handOver) {
  const bool won = HasLocalSideWon(roundOver);
  const bool lost = HasLocalSideLost(roundOver);
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  SimulatorState next;
  if (won && lost) {
    if (config.IsPvP()) {
      // Both sides have at least three kills here, so the higher count decides: 4-3 is a win for
      // the side with four, 3-3 a draw.
      if (board.m_KillCountPlayer1 == board.m_KillCountPlayer2) {
        next = SimulatorState::DRAW;
      } else {
        const bool player1Ahead = board.m_KillCountPlayer1 > board.m_KillCountPlayer2;
        // On player 2's board with player 2 ahead this compares false with false, which makes it a
        // local win.
        next = board.m_Player1 == player1Ahead ? SimulatorState::PLAYER_WINS : SimulatorState::PLAYER_LOSES;
      }
    } else if (config.IsLastStageOfRun(board.m_InitialStage, board.m_CurrentStage)) {
      next = SimulatorState::PLAYER_WINS;
    } else {
      board.m_CurrentStage = WrapAdd(board.m_CurrentStage, 1);
      next = SimulatorState::PLAYER_LOSES;
    }
  } else if (won) {
    // This is asked for versus matches too, so it has to hold there for a win to end the match.
    next = config.IsLastStageOfRun(board.m_InitialStage, board.m_CurrentStage) ? SimulatorState::PLAYER_WINS
                                                                               : continueState;
  } else if (lost) {
    next = SimulatorState::PLAYER_LOSES;
  } else {
    return false;
  }
  // Comes after the stage change above, so that a handed-over snapshot already shows the new
  // stage.
  SetState(next, handOver);
  return true;
}

// Changes no state. In PvE neither lives nor living enemies matter here, only whether the stage
// number has passed the stage count.
bool Simulator::IsMatchOver(bool roundOver) const {
  if (Config().IsPvE()) return m_SimBoard->m_CurrentStage > Config().GetStageCount();
  return HasLocalSideWon(roundOver) || HasLocalSideLost(roundOver);
}

// A null board is allowed and skips the test for a power offer round.
Decimal Simulator::GetRoundTimeSeconds(int32_t round, const SimConfig& config, const SimBoard* board) {
  Decimal seconds = MAX_TIME_PER_ROUND + Decimal(GRACE_PERIOD);
  if (round >= FIRST_LONGER_ROUND) seconds = seconds + ADDITIONAL_TIME_IN_LONGER_ROUNDS;
  if (board != nullptr && IsPowerOfferRound(round, config, board)) seconds = seconds + ADDITIONAL_TIME_IN_POWER_ROUND;
  return seconds;
}

Decimal Simulator::GetCurrentRoundTimeSeconds() const {
  return GetRoundTimeSeconds(m_SimBoard->m_CurrentRound, Config(), m_SimBoard.get());
}

// Becomes negative once the current round is past the maximum, and the raid score built on it then
// does too.
int32_t Simulator::GetRoundsLeft() const { return WrapSub(Config().GetMaxRounds(), m_SimBoard->m_CurrentRound); }

int32_t Simulator::GetRaidScoreForRoundsLeft() const {
  // The integer division must come before the multiplication: it yields the whole number of areas
  // passed, so all stages of an area earn the same per round.
  const int32_t perRound =
      m_SimBoard->m_CurrentStage / RAID_AREA_SIZE * RAID_SCORE_EXTRA_PER_AREA + RAID_SCORE_PER_ROUND_LEFT;
  return WrapMul(perRound, GetRoundsLeft());
}

// ---- end states --------------------------------------------------------------

bool Simulator::StepEndState(SimulatorState state) {
  // Every case tracks the characters, adjusts the board where needed and sets the result; the
  // shared tail then moves on to END_OF_GAME. The return value true lets the stepping continue.
  SimBoard& board = *m_SimBoard;
  const SimConfig& config = Config();
  const bool raid = config.IsRaidPvE();
  // The first stage of the stage's area of RAID_AREA_SIZE stages.
  const auto backToAreaStart = [&board] {
    // Division drops the remainder: with areas of six stages, 8 / 6 * 6 gives 6.
    board.m_CurrentStage = board.m_CurrentStage / RAID_AREA_SIZE * RAID_AREA_SIZE;
  };
  // The predicate says, for each character, whether the match counts as won for it.
  const auto trackAll = [this](auto won) {
    for (const CharacterPtr& character : m_StageCharacters) {
      if (character) TrackMatchPlayed(character.get(), won(*character));
    }
  };

  const char* text = "";
  switch (state) {
    case SimulatorState::PLAYER_WINS:
      text = "Player WINS! Score:  - Final Raid Score is: ";
      EvaluateVictoryAchievements();
      trackAll([](const Character& character) { return character.m_IsPlayer; });
      if (raid) {
        // The order matters. The score is computed from the advanced stage, and only afterwards
        // may the stage wrap to 0. After stage 11 of 12 the score uses stage 12, which is area 2;
        // wrapping first would pay the rate of area 0.
        board.m_CurrentStage = WrapAdd(board.m_CurrentStage, 1);
        board.m_AllyScore = WrapAdd(board.m_AllyScore, GetRaidScoreForRoundsLeft());
        board.m_Gold = WrapAdd(board.m_Gold, GetRaidGoldForRoundsLeft());
        if (config.m_RaidPVEConfig &&
            board.m_CurrentStage == static_cast<int32_t>(config.m_RaidPVEConfig->m_Stages.size())) {
          board.m_CurrentStage = 0;
        }
      }
      m_SimResult.SetEnd(EndState::VICTORY, true);
      break;
    case SimulatorState::PLAYER_LOSES:
      text = "Player LOST! Score:  - Final Raid Score is: ";
      if (m_AchievementData) m_AchievementData->m_BombOfHope = false;
      trackAll([](const Character& character) { return !character.m_IsPlayer; });
      if (raid) backToAreaStart();
      // A versus defeat differs from a win only in the second argument, so the end state alone
      // does not tell who won.
      m_SimResult.SetEnd(config.IsPvE() ? EndState::DEFEAT : EndState::VICTORY, false);
      break;
    case SimulatorState::OUT_OF_ROUNDS:
      text = "Player Out of turns! Score:  - Final Raid Score is: ";
      trackAll([](const Character&) { return false; });
      if (raid) backToAreaStart();
      m_SimResult.SetEnd(EndState::OUT_OF_ROUNDS, false);
      break;
    // Takes DRAW and any other state passed in.
    default:
      text = "Draw! Score:  - Final Raid Score is: ";
      trackAll([](const Character&) { return false; });
      if (m_AchievementData) m_AchievementData->m_BombOfHope = false;
      m_SimResult.SetEnd(EndState::DRAW, false);
      break;
  }
  // The test avoids building the string when nothing is logged.
  if (IsDebugLogged()) {
    LogDebug(text + std::to_string(board.m_AllyScore) + " (EnemyScore: " + std::to_string(board.m_EnemyScore) + ")");
  }
  // Comes last so that the snapshot carries the score, gold and stage after the rewards.
  SetState(SimulatorState::END_OF_GAME, true);
  return true;
}

// The return value false stops the stepping, in contrast to StepEndState.
bool Simulator::StepEndOfGame() {
  EvaluateEndOfMatchAchievements();
  if (m_RecordReplay && m_ReplayFull && m_ReplayCycle) m_ReplayFull->AppendFrom(*m_ReplayCycle, false);
  SetState(SimulatorState::SIMULATION_COMPLETE, true);
  return false;
}

bool Simulator::EndRefusedPlayback() {
  // The refused round cannot be played, and a played-back match takes no
  // surrender: the match ends here, its result left at ERROR.
  m_PlayReplay = false;
  // Skips StepEndState, so no reward is booked and no result set; StepEndOfGame still follows from
  // this state.
  SetState(SimulatorState::END_OF_GAME, false);
  return true;
}

// ---- achievements ------------------------------------------------------------

namespace {

struct PlayerTotals {
  int32_t damage;
  int32_t shield;
  int32_t healing;
  int32_t kills;
};

// Damage, shield and healing come from the player's score record, the kills from the board's own
// counters.
PlayerTotals TotalsOf(const SimBoard& board, bool player1) {
  const PlayerScores& scores = player1 ? board.m_ScoresPlayer1 : board.m_ScoresPlayer2;
  return {scores.m_TotalDamage, scores.m_ShieldGiven, scores.m_HealingDone,
          player1 ? board.m_KillCountPlayer1 : board.m_KillCountPlayer2};
}

}  // namespace

// Flags computed with all_of are overwritten on each call. The others are only ever raised here,
// so a value set before stays.
void Simulator::EvaluateVictoryAchievements() {
  if (!m_AchievementData || !IsLivePvP()) return;
  AchievementData& flags = *m_AchievementData;
  const SimBoard& board = *m_SimBoard;
  const PlayerTotals own = TotalsOf(board, board.m_Player1);
  const PlayerTotals other = TotalsOf(board, !board.m_Player1);

  const CharacterList& allies = board.m_AllyCharacters;
  // The first ally is read only inside the loop, so an empty list is not touched and yields true.
  flags.m_SingleElementVictory = std::all_of(allies.begin(), allies.end(), [&allies](const CharacterPtr& character) {
    return character->m_Element == allies.front()->m_Element;
  });
  // All comparisons are strict: if neither side healed, 0 < 0 fails and the flag is not raised.
  if (other.shield < own.shield && other.healing < own.healing && other.damage < own.damage && own.kills > 2 &&
      other.kills == 0) {
    flags.m_Domination = true;
  }
  if (own.damage < own.healing) flags.m_Turtle = true;
  if (m_MatchData->m_Player1Info && m_MatchData->m_Player2Info) {
    const PlayerInfo& ownInfo = board.m_Player1 ? *m_MatchData->m_Player1Info : *m_MatchData->m_Player2Info;
    const PlayerInfo& otherInfo = board.m_Player1 ? *m_MatchData->m_Player2Info : *m_MatchData->m_Player1Info;
    if (ownInfo.m_Level < otherInfo.m_Level) flags.m_UnderdogWin = true;
  }
  if (own.damage < other.damage) flags.m_LessDamageWin = true;
  const Decimal tenth = Decimal::Parse("0.1");
  flags.m_VictoryMoribundHeroes =
      std::all_of(m_StageCharacters.begin(), m_StageCharacters.end(), [&tenth](const CharacterPtr& character) {
        // Enemies pass automatically. A local character with 250 health passes at 25 and fails at
        // 26; one at 0 passes as well.
        return !character->m_IsPlayer || Decimal(character->m_CurHP) <= Decimal(character->m_Health) * tenth;
      });
  flags.m_VictoryAllGirls = std::all_of(allies.begin(), allies.end(), [](const CharacterPtr& character) {
    return character->m_DefId == "hero_0003" || character->m_DefId == "hero_0005" || character->m_DefId == "hero_0006";
  });
}

// Runs after wins, defeats and draws alike, since StepEndOfGame calls it without looking at the
// result.
void Simulator::EvaluateEndOfMatchAchievements() {
  if (!m_AchievementData || !IsLivePvP()) return;
  const SimBoard& board = *m_SimBoard;
  const PlayerTotals own = TotalsOf(board, board.m_Player1);
  // After round 5 the flag is left untouched rather than set to false.
  if (board.m_CurrentRound <= 5) m_AchievementData->m_KillEnemyBeforeR6 = own.kills > 2;
  // The last condition keeps three zero totals from counting as equal.
  m_AchievementData->m_EndSameValues = own.damage == own.healing && own.healing == own.shield && own.damage != 0;
}

}  // namespace Raid
