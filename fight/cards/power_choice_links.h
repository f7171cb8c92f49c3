// `PowerChoiceLinks`: what the power offer's cards and the portraits of the
// heroes that may take a power ask of the fight controller: the power
// chosen so far, a new choice while the offer is open, and the choice sent
// with its hero. The controller answers it and fills the engine's slot
// while it lives; an empty slot is "no offer".
// Filled by `GameManager` (`fight/controller/`).
#pragma once

#include <optional>

#include "core/slots/slot.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class PowerChoiceLinks {
 public:
  virtual ~PowerChoiceLinks() = default;

  // The offer's choice so far (none: no power chosen yet).
  virtual const std::optional<Raid::Power>& ChosenPower() const = 0;
  // The choice while an offer is open (none: no power); ignored otherwise.
  virtual void SelectPower(std::optional<Raid::Power> power) = 0;
  // The hero who takes the chosen power; ends the player's choosing.
  virtual void ChoosePowerTarget(const Raid::CharacterPtr& hero) = 0;
  // The power and its hero at once, as a card sends them; ends the choosing.
  virtual void SendPowerChoice(const std::optional<Raid::Power>& power, const Raid::CharacterPtr& hero) = 0;

 protected:
  PowerChoiceLinks() = default;
  PowerChoiceLinks(const PowerChoiceLinks&) = default;
  PowerChoiceLinks& operator=(const PowerChoiceLinks&) = default;
};

Slot<PowerChoiceLinks>& PowerChoiceSlot(engine::Engine& engine);

// The power choice of the current engine's fight, or null.
PowerChoiceLinks* CurrentPowerChoice();

}  // namespace fight
