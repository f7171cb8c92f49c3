// `RaidWidgetLinks`: what the raid screen's widgets (ready button, mana bar,
// priority token, score viewer, versus panels, perk shop) read of the fight
// and ask of the screen around them. The fight screen answers it; each
// widget holds it in a slot, or is handed the engine's seat among its
// services (`RaidWidgetSlot`, which the screen fills while it lives), and
// takes the "no fight" answer while it is empty.
// Answered by `RaidScreenLinks` (`fight/screen/`), which `RaidUIManager` seats.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace Raid {
class SimConfig;
class Simulator;
}  // namespace Raid

namespace engine {
class Engine;
}

namespace fight {

class RaidWidgetLinks {
 public:
  virtual ~RaidWidgetLinks() = default;

  // ---- the match ----
  // The running match's configuration (an empty one outside a match).
  virtual const Raid::SimConfig& RunningConfig() const = 0;
  // The simulator of the running fight, or null.
  virtual Raid::Simulator* RunningSimulator() const = 0;
  virtual float PlaySpeed() const = 0;

  // ---- the mana displays ----
  virtual int MaxManaAvailable() const = 0;
  virtual std::vector<Raid::SkillPtr> OrderedChosenSkills() const = 0;
  virtual int ManaBallAmount() const = 0;
  virtual void DiscountManaBall(int amount) = 0;
  virtual void ResetManaBall() = 0;

  // ---- the priority token ----
  // Who acts first by the simulator, and by the screen's last update.
  virtual bool SimulatorPlayerHasPriority() const = 0;
  virtual bool ScreenPlayerActsFirst() const = 0;
  // The end of the coin toss: the ready button, the mana bar, the mana ball.
  virtual void ShowReadyButton(bool show) = 0;
  virtual void ShowManaBar(bool show) = 0;
  virtual void ShowManaBall(bool show) = 0;

  // ---- the perk shop ----
  // The raid gold on the score viewer.
  virtual void UpdateGold(int gold) = 0;

 protected:
  RaidWidgetLinks() = default;
  RaidWidgetLinks(const RaidWidgetLinks&) = default;
  RaidWidgetLinks& operator=(const RaidWidgetLinks&) = default;
};

// The engine's seat of the fight screen's links, filled while the screen
// lives.
Slot<RaidWidgetLinks>& RaidWidgetSlot(engine::Engine& engine);

}  // namespace fight
