// TEST SUPPORT: plays simulated matches the way the client and the backend
// do, with a plain deterministic choice of each side's round actions (the
// first affordable cards of each character's hand, aimed at the first
// fitting target). One driver plays a match whose both sides this simulator
// knows (SANDBOX); a pair of drivers plays a match between two clients that
// exchange their actions through a stand-in backend.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sim/match/replay.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"

namespace Raid {
class GameDatabase;
}

namespace Raid::Testing {

class MatchDriver {
 public:
  // A recording simulator of the match from one player's point of view,
  // started with three seeds drawn from `seed`. Every handed-over snapshot
  // is kept.
  MatchDriver(const GameDatabase& database, MatchData match, bool player1Board, int32_t seed);

  Simulator& Sim() { return *simulator_; }
  const std::vector<SimulatorStateSnapshot>& Snapshots() const { return snapshots_; }
  bool IsOver() const;

  // Runs to the point where the round's actions are awaited, making the
  // local side's mulligan choice (its first option) on the way. False when
  // the match ended instead.
  bool AdvanceToWaiting();
  // The actions one player would play now: that player's characters in
  // stage order, each playing the first cards of its hand that fit the
  // mana, one instant and four other skills in all, no card twice.
  std::vector<CharacterAction> ChooseActions(bool forPlayer1) const;
  // That player's record of the round: the actions, and the local side's
  // mulligan choice in round 1.
  ServerActions EncodeSide(bool forPlayer1) const;
  // The next round's three seeds.
  std::vector<int32_t> NextSeeds() { return {seeds_.Next(), seeds_.Next(), seeds_.Next()}; }

  // Plays a match whose both sides are known here, round after round, to
  // its end or `roundLimit` rounds.
  void PlayBothSides(int32_t roundLimit = 100);

 private:
  std::unique_ptr<Simulator> simulator_;
  std::vector<SimulatorStateSnapshot> snapshots_;
  DeterministicRandom seeds_;
};

// Two clients of one match, player 1's and player 2's, each playing its
// own side; every round both records go to both simulators with the same
// seeds, as the backend would send them.
void PlayBetweenClients(MatchDriver& player1, MatchDriver& player2, int32_t roundLimit = 100);

// A new simulator of the match that plays the recorded replay back, with
// its snapshots kept in `snapshots`.
std::unique_ptr<Simulator> PlayBack(const GameDatabase& database, MatchData match, bool player1Board,
                                    const Replay& replay, std::vector<SimulatorStateSnapshot>* snapshots);

}  // namespace Raid::Testing
