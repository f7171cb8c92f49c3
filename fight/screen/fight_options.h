// `FightOptions`: how the headless client runs its fights, one set per
// engine: whether the controller plays the local side itself, and who
// sees each match as it is played and once it is over.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

namespace Raid {
class Simulator;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

struct FightOptions {
  explicit FightOptions(engine::Engine& /*engine*/) {}

  // The controller chooses the local side's actions and closes every input
  // phase at once.
  bool autoplay = false;
  // A player of the tutorials is at the controls (autoplay/): it taps
  // what a tutorial waits for. Without one, a fight that plays itself ends
  // each of its tutorial's waits for a tap at once.
  bool tutorialPlayer = false;
  // That player gave a scripted move up (the screen kept ignoring it): the
  // controller takes the input phase back. Cleared as each phase opens.
  bool tutorialPlayerStuck = false;
  // At the opening of each input phase the fight screen's draw list is
  // journalled on channel "fight" (see RaidUIManager::DumpScreen).
  bool dumpScreen = false;
  // The frame of the last such dump, so that the frame gets its picture
  // even when it draws what the one before drew.
  std::int64_t screenDumpFrame = -1;
  // Sees every snapshot of a fight's simulator as it is made, then the
  // simulator once the match is over and its replay finalised (the client
  // records each match for a later replay).
  std::function<void(const Raid::Simulator&, const Raid::SimulatorStateSnapshot&)> onSnapshot;
  std::function<void(const Raid::Simulator&)> onMatchEnd;
};

}  // namespace fight
