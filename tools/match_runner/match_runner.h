// Plays whole matches with the simulator: a match from its match data and
// start seeds with the computer choosing for both sides, or a recorded
// replay. The local side plays as a client would: at each round it lets the
// simulator's autoplay choose its skills, buys in the raid shop what it can
// afford, and hands the round with three seeds back to the simulator; the
// computer's side is chosen by the simulator itself. Round seeds come from a
// generator seeded with the start seeds, so a run is reproduced exactly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/enums.h"
#include "tools/match_runner/documents.h"

class DeterministicRandom;

namespace Raid {
class GameDatabase;
class MatchData;
class Replay;
class Simulator;
class SimulatorStateSnapshot;
struct SimulatorSpareParts;
}  // namespace Raid

namespace tools {

using StartSeeds = std::array<int32_t, 3>;

// Sees every state snapshot of the match with the simulator behind it.
using MatchObserver = std::function<void(const Raid::SimulatorStateSnapshot&, const Raid::Simulator&)>;

struct MatchOutcome {
  Raid::EndState m_EndState = Raid::EndState::UNDEFINED;
  bool m_LocalSideWon = false;
  // Set for an ERROR end: the side whose round was refused and the code.
  bool m_Player1Error = false;
  Raid::ActionResult m_ErrorCode = Raid::ActionResult::UNKNOWN_ERROR;
  int32_t m_AllyScore = 0;
  int32_t m_EnemyScore = 0;
  int32_t m_Checksum = 0;
  int32_t m_Rounds = 0;
  int32_t m_Stage = 0;
  int32_t m_Gold = 0;
  int32_t m_KillsPlayer1 = 0;
  int32_t m_KillsPlayer2 = 0;
  int32_t m_LivesPlayer1 = 0;
  int32_t m_LivesPlayer2 = 0;
  // Filled only when the match was played with round tracking.
  std::vector<RoundFingerprint> m_RoundFingerprints;
  // Why the match stopped before its end (a replay that ran out, a
  // simulator that waits for input it will not get); empty otherwise.
  std::string m_Unfinished;
  // The match as recorded by the simulator.
  std::shared_ptr<Raid::Replay> m_Replay;
};

struct PlayOptions {
  // Folds every round's end into m_RoundFingerprints (costs a state
  // snapshot per state change).
  bool m_TrackRounds = false;
  MatchObserver m_Observer;
};

MatchOutcome PlayMatch(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                       const StartSeeds& seeds, const PlayOptions& options = {});

// Plays matches one after another as PlayMatch does, each built into the
// characters and working lists that the one before left (a match plays as
// on new ones), so that a run of matches does not make them anew.
class MatchPlayer {
 public:
  MatchPlayer();
  MatchPlayer(const MatchPlayer&) = delete;
  MatchPlayer& operator=(const MatchPlayer&) = delete;
  ~MatchPlayer();

  MatchOutcome Play(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                    const StartSeeds& seeds, const PlayOptions& options = {});

 private:
  std::unique_ptr<Raid::SimulatorSpareParts> m_Spares;
  // The generator of the round seeds and the seed lists, reused likewise.
  std::shared_ptr<DeterministicRandom> m_RoundSeedSource;
  std::vector<int32_t> m_StartSeeds;
  std::vector<int32_t> m_RoundSeeds;
};
// Plays a recorded replay back; rounds are always tracked.
MatchOutcome PlayReplay(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match,
                        const Raid::Replay& replay, const MatchObserver& observer = {});

RecordedMatch RecordOf(const MatchOutcome& outcome);

struct ReplayVerdict {
  bool m_Agrees = false;
  // The first round whose end differs (or that one side lacks); absent when
  // every round agrees and only the match's end differs.
  std::optional<int32_t> m_FirstDifferingRound;
  std::string m_Explanation;
};

ReplayVerdict CompareWithRecord(const RecordedMatch& recorded, const MatchOutcome& replayed);

// The fold of the match's state that a round fingerprint holds.
uint64_t FingerprintOf(const Raid::Simulator& simulator);

}  // namespace tools
