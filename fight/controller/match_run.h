// `MatchRun`: the fight controller's run of the match. The start-up that
// waits for the persistent services and the sign-in, the match's set-up
// (its raid, simulator, playback and views), the simulator's start with
// the first seeds and the playback once the scene has loaded, each later
// step of the simulator (a step that throws leaves the fight with an
// error), and the round answers it applies.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/task.h"
#include "fight/controller/controller_part.h"

namespace Model {
class RoundActionResponse;
}  // namespace Model

namespace Raid {
class Simulator;
}  // namespace Raid

namespace fight {

class MatchRun : public ControllerPart {
 public:
  using ControllerPart::ControllerPart;

  // The controller's start: the match set up, the simulation started, the
  // screen and the playback once the scene has loaded.
  engine::Task StartUp();
  // Runs one step of the simulator. A step that throws leaves the board
  // half-computed, a state no later round could agree on with the backend:
  // the failure is logged once with the raid, the pending playback is
  // dropped and the fight is left with an error. False when the step did
  // not run to its end (or did not run: no simulator, or one that failed).
  bool RunSimulator(const std::function<void(Raid::Simulator&)>& step);
  void SimulatorContinueWithSameSeed();
  // Applies a round answer: its seeds and both sides' actions run the
  // round. An answer without three seeds is refused as unsuccessful.
  void OnServerMatchResponseReceived(const Model::RoundActionResponse& response);

 private:
  engine::Task SetUpMatch(bool& ok);
  void StartSimulation(const std::array<std::int32_t, 3>& seeds);
  void LeaveWithError(const std::string& reason);
  // The error popup and the way back to the menus of a match that cannot
  // go on (once: a fight already on its way out keeps its way).
  void LeaveFailedMatch();
};

}  // namespace fight
