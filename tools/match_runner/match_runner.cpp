/*
 * Steps a simulator from one input point to the next until the match is over, or hands it a
 * recorded replay to play in one go, then copies the result into a MatchOutcome. An observer
 * callback, set before the simulator first runs, adds a fingerprint at each round's end when
 * rounds are tracked, and Finish adds a last one with round -1. CompareWithRecord later walks two
 * such lists side by side. A MatchPlayer carries spare parts, the seed generator and the seed
 * lists from match to match, so Finish has to read a simulator before its parts are given away.
 */
#include "tools/match_runner/match_runner.h"

#include <sstream>
#include <utility>

#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_spare_parts.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/int_math.h"
#include "tools/match_runner/raid_shop_choice.h"

namespace tools {

namespace {

using Raid::SimulatorState;

// A match never needs this many input points; reaching it means the
// simulator stopped going on.
constexpr int kMostInputPoints = 100000;

// FNV-1a over 64 bits.
class Fold {
 public:
  // Takes the value byte by byte from the lowest up, so the fold does not depend on the machine's
  // byte order.
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  // The step through uint32_t keeps a negative value from being sign-extended: -1 folds as
  // 0x00000000FFFFFFFF.
  void Add(int32_t value) { Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
  void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 0)); }
  void Add(const std::string& text) {
    for (const char c : text) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001B3ull;
    }
    // The length keeps neighbouring texts apart: "ab" then "c" would otherwise feed the same bytes
    // as "a" then "bc".
    Add(static_cast<uint64_t>(text.size()));
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The seed of the round seeds' generator, mixed from the three start seeds.
int32_t RoundSeedOf(const StartSeeds& seeds) {
  // Unsigned arithmetic lets large seeds wrap instead of overflowing. Seeds 11, 12, 13 give 11 ^
  // 372 ^ 12493 = 12722; the multipliers make the order of the seeds count.
  const uint32_t mixed = static_cast<uint32_t>(seeds[0]) ^ (static_cast<uint32_t>(seeds[1]) * 31u) ^
                         (static_cast<uint32_t>(seeds[2]) * 961u);
  // Clearing the top bit keeps the seed in 0 to 2147483647.
  return static_cast<int32_t>(mixed & 0x7FFFFFFFu);
}

// The generator of the round seeds: `reused` reseeded when nothing else
// holds it, else a new one.
std::shared_ptr<DeterministicRandom> RoundSeedSource(std::shared_ptr<DeterministicRandom>& reused,
                                                     const StartSeeds& seeds) {
  // A count of 1 means that only the caller's pointer is left. A generator with another holder is
  // replaced, not reseeded, so that holder's sequence goes on undisturbed.
  if (reused == nullptr || reused.use_count() != 1) {
    reused = std::make_shared<DeterministicRandom>(RoundSeedOf(seeds));
  } else {
    *reused = DeterministicRandom(RoundSeedOf(seeds));
  }
  return reused;
}

// An ERROR result ends the match whatever state the simulator stands in.
bool IsOver(const Raid::Simulator& simulator) {
  return simulator.m_State == SimulatorState::SIMULATION_COMPLETE ||
         simulator.m_SimResult.m_EndState == Raid::EndState::ERROR;
}

// The callback keeps a pointer to the simulator and references to the options and the outcome, so
// all three must stay in place for as long as the simulator runs.
void InstallObserver(Raid::Simulator& simulator, const PlayOptions& options, MatchOutcome& outcome) {
  if (!options.m_TrackRounds && !options.m_Observer) return;
  Raid::Simulator* watched = &simulator;
  simulator.m_VisualizationRequestCallback = [watched, &options,
                                              &outcome](const Raid::SimulatorStateSnapshot& snapshot) {
    if (options.m_TrackRounds && snapshot.m_State == SimulatorState::END_OF_ROUND) {
      // The round number comes from the snapshot, the fingerprint from the live simulator at the
      // moment of the callback.
      outcome.m_RoundFingerprints.push_back({snapshot.m_CurrentRound, FingerprintOf(*watched)});
    }
    if (options.m_Observer) options.m_Observer(snapshot, *watched);
  };
}

// Needs the simulator's board and recording still in place, so it runs before GiveSpareParts.
void Finish(const Raid::Simulator& simulator, const PlayOptions& options, MatchOutcome& outcome) {
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  outcome.m_EndState = simulator.m_SimResult.m_EndState;
  outcome.m_LocalSideWon = simulator.m_SimResult.m_LocalSideWon;
  outcome.m_Player1Error = simulator.m_SimResult.m_Player1Error;
  outcome.m_ErrorCode = simulator.m_SimResult.m_ErrorCode;
  outcome.m_AllyScore = board.m_AllyScore;
  outcome.m_EnemyScore = board.m_EnemyScore;
  outcome.m_Checksum = simulator.GetChecksum();
  outcome.m_Rounds = board.m_CurrentRound;
  outcome.m_Stage = board.m_CurrentStage;
  outcome.m_Gold = board.m_Gold;
  outcome.m_KillsPlayer1 = board.m_KillCountPlayer1;
  outcome.m_KillsPlayer2 = board.m_KillCountPlayer2;
  outcome.m_LivesPlayer1 = board.m_LivesPlayer1;
  outcome.m_LivesPlayer2 = board.m_LivesPlayer2;
  // Round -1 marks the end of the match; CompareWithRecord tells it from a played round by the
  // sign.
  if (options.m_TrackRounds) outcome.m_RoundFingerprints.push_back({-1, FingerprintOf(simulator)});
  // A reason the caller has already set is more exact and is kept. This one covers a loop that
  // used up its input points.
  if (!IsOver(simulator) && outcome.m_Unfinished.empty()) {
    outcome.m_Unfinished = "the match stopped in state " + std::to_string(static_cast<int>(simulator.m_State));
  }
  // The outcome gets its own copy of the recording, apart from the simulator's, and the surrender
  // index is then set on that copy.
  if (simulator.m_ReplayFull) outcome.m_Replay = std::make_shared<Raid::Replay>(simulator.m_ReplayFull->CopyQueues());
  if (outcome.m_Replay) outcome.m_Replay->m_SurrenderIndex = simulator.m_ReplayFull->m_SurrenderIndex;
}

}  // namespace

// Recorded fingerprints are compared for equality with newly computed ones, so adding, dropping or
// reordering a value here makes existing recordings differ.
uint64_t FingerprintOf(const Raid::Simulator& simulator) {
  const Raid::SimBoard& board = *simulator.m_SimBoard;
  Fold fold;
  for (int32_t value : {board.m_CurrentStage, board.m_CurrentRound, board.m_AllyScore, board.m_EnemyScore,
                        board.m_ManaPlayer1, board.m_ManaPlayer2, board.m_LivesPlayer1, board.m_LivesPlayer2,
                        board.m_KillCountPlayer1, board.m_KillCountPlayer2, board.m_Gold, board.m_CurrentPowerTier}) {
    fold.Add(value);
  }
  for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
    if (character == nullptr) continue;
    fold.Add(character->m_Id);
    fold.Add(character->m_IsAlive);
    // Status effects and items enter by their number only, not by what they are.
    for (int32_t value : {character->m_CurHP, character->m_Health, character->m_CurShield, character->m_UltimateCharges,
                          static_cast<int32_t>(character->m_AttachedStatusEffects.size()),
                          static_cast<int32_t>(character->m_EquippedItems.size())}) {
      fold.Add(value);
    }
  }
  return fold.Value();
}

MatchOutcome PlayMatch(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                       const StartSeeds& seeds, const PlayOptions& options) {
  // The temporary player starts without a used generator or seed lists, and its spares go with it
  // when the call returns.
  return MatchPlayer().Play(database, std::move(match), seeds, options);
}

MatchPlayer::MatchPlayer() : m_Spares(std::make_unique<Raid::SimulatorSpareParts>()) {}

// Defaulted here because the unique_ptr needs the complete SimulatorSpareParts type to destroy it,
// and the header only declares that type.
MatchPlayer::~MatchPlayer() = default;

MatchOutcome MatchPlayer::Play(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                               const StartSeeds& seeds, const PlayOptions& options) {
  Raid::Simulator simulator(database, std::move(match), true, true, m_Spares.get());
  // Set before the first run, so that the round seeds follow from the start seeds.
  simulator.m_AutoplaySeedSource = RoundSeedSource(m_RoundSeedSource, seeds);
  MatchOutcome outcome;
  InstallObserver(simulator, options, outcome);

  m_StartSeeds.assign(seeds.begin(), seeds.end());
  simulator.SetSeedsAndRun(m_StartSeeds, true);
  bool shopVisited = false;
  // The round's seeds, refilled every round.
  std::vector<int32_t>& roundSeeds = m_RoundSeeds;
  // Each pass answers one input point, and the simulator then runs on to its next stop.
  for (int step = 0; step < kMostInputPoints && !IsOver(simulator); ++step) {
    switch (simulator.m_State) {
      case SimulatorState::PLAYER_GET_MULLIGAN_INPUT:
        // The shop is visited at the first mulligan stop only; later ones just run on.
        if (!shopVisited) {
          shopVisited = true;
          simulator.m_RaidPerksAssignation = ChooseRaidShopPurchases(simulator);
        }
        simulator.Run();
        break;
      case SimulatorState::PLAYER_GET_INPUTS:
        simulator.Run();
        break;
      case SimulatorState::WAITING_FOR_ENEMY_INPUTS: {
        // The simulator's autoplay chooses the local side's round and draws
        // its seeds; it goes back as the round's answer.
        simulator.GenerateAutoplayRoundActions();
        // The order is round seed, player 1's draw seed, player 2's draw seed. They are copied out
        // before the round is applied.
        roundSeeds = {simulator.m_LastSeed, simulator.m_LastPlayer1DrawSeed, simulator.m_LastPlayer2DrawSeed};
        simulator.ApplyServerRoundActions(simulator.m_ServerActions, roundSeeds);
        break;
      }
      default:
        // Set before Finish, which fills in its own wording only when no reason is there yet.
        outcome.m_Unfinished = "the match stopped in state " + std::to_string(static_cast<int>(simulator.m_State)) +
                               " waiting for input the runner does not give";
        Finish(simulator, options, outcome);
        simulator.GiveSpareParts(*m_Spares);
        return outcome;
    }
  }
  Finish(simulator, options, outcome);
  // What the match built is left for the next one.
  simulator.GiveSpareParts(*m_Spares);
  return outcome;
}

MatchOutcome PlayReplay(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                        const Raid::Replay& replay, const MatchObserver& observer) {
  Raid::Simulator simulator(database, std::move(match), true, true);
  MatchOutcome outcome;
  PlayOptions options;
  options.m_TrackRounds = true;
  options.m_Observer = observer;
  InstallObserver(simulator, options, outcome);
  // Such a replay is never started, but Finish still fills the outcome from the simulator as
  // built.
  if (replay.GetSeedCount() < 3) {
    outcome.m_Unfinished = "the replay holds fewer than the three start seeds";
    Finish(simulator, options, outcome);
    return outcome;
  }
  // The simulator gets a copy to work on, so the caller's replay stays as it was.
  auto played = std::make_shared<Raid::Replay>(replay.CopyQueues());
  played->m_SurrenderIndex = replay.m_SurrenderIndex;
  simulator.StartReplay(played);
  if (!IsOver(simulator)) {
    outcome.m_Unfinished = "the replay ran out before the match ended (it waits in state " +
                           std::to_string(static_cast<int>(simulator.m_State)) + ")";
  }
  Finish(simulator, options, outcome);
  return outcome;
}

// The replay is shared with the outcome, not copied. The round list is empty unless the match was
// played with tracking.
RecordedMatch RecordOf(const MatchOutcome& outcome) {
  RecordedMatch recorded;
  recorded.m_Replay = outcome.m_Replay;
  recorded.m_EndState = outcome.m_EndState;
  recorded.m_LocalSideWon = outcome.m_LocalSideWon;
  recorded.m_Checksum = outcome.m_Checksum;
  recorded.m_Rounds = outcome.m_RoundFingerprints;
  return recorded;
}

// The first difference decides: the rounds in order, then the end state and winner, then the
// checksum.
ReplayVerdict CompareWithRecord(const RecordedMatch& recorded, const MatchOutcome& replayed) {
  ReplayVerdict verdict;
  const std::vector<RoundFingerprint>& expected = recorded.m_Rounds;
  const std::vector<RoundFingerprint>& actual = replayed.m_RoundFingerprints;
  // Runs to the end of the longer list, so an entry that only one side has counts as a difference.
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const RoundFingerprint* want = i < expected.size() ? &expected[i] : nullptr;
    const RoundFingerprint* got = i < actual.size() ? &actual[i] : nullptr;
    // With rounds 1, 2, 3, -1 recorded and 1, 2, -1 replayed, the third entries are 3 and -1. The
    // played round is the one reported, so the answer is round 3, played in only one of the two.
    if (want != nullptr && got != nullptr && *want == *got) continue;
    // The round that one of them played (the other may already be at the
    // end of its match).
    const RoundFingerprint& known = (want != nullptr && (want->m_Round >= 0 || got == nullptr)) ? *want : *got;
    // The last entry stands for the end of the match.
    if (known.m_Round >= 0) verdict.m_FirstDifferingRound = known.m_Round;
    std::ostringstream text;
    if (known.m_Round < 0) {
      text << "the state at the end of the match differs";
    } else if (want == nullptr || got == nullptr || want->m_Round != got->m_Round) {
      text << "round " << known.m_Round << " is played in only one of the two";
    } else {
      text << "round " << known.m_Round << " ends differently";
    }
    verdict.m_Explanation = text.str();
    return verdict;
  }
  if (recorded.m_EndState != replayed.m_EndState || recorded.m_LocalSideWon != replayed.m_LocalSideWon) {
    verdict.m_Explanation = "the end state differs";
    return verdict;
  }
  if (recorded.m_Checksum != replayed.m_Checksum) {
    verdict.m_Explanation = "the checksum differs";
    return verdict;
  }
  verdict.m_Agrees = true;
  return verdict;
}

}  // namespace tools
