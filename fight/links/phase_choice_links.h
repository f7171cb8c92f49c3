// `PhaseChoiceLinks`: what the mulligan's card, the power offer's cards and
// the portraits of the heroes that may take a power ask of the fight
// controller: the mulligan's choice, the power chosen so far, a new choice
// while the offer is open, and the choice sent with its hero. The
// controller's phases of mulligan, powers and raid shop answer it and fill
// the engine's slot while the controller lives; an empty slot is "no
// offer".
// Answered by `ChoicePhases`, a part of `GameManager` (`fight/controller/`).
#pragma once

#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class PhaseChoiceLinks {
 public:
  virtual ~PhaseChoiceLinks() = default;

  // The mulligan card view's confirmation; an empty id keeps the phase
  // waiting with a banner.
  virtual void ConfirmMulligan(const std::string& skillId) = 0;
  // The offer's choice so far (none: no power chosen yet).
  virtual const std::optional<Raid::Power>& ChosenPower() const = 0;
  // The choice while an offer is open (none: no power); ignored otherwise.
  virtual void SelectPower(std::optional<Raid::Power> power) = 0;
  // The hero who takes the chosen power; ends the player's choosing.
  virtual void ChoosePowerTarget(const Raid::CharacterPtr& hero) = 0;
  // The power and its hero at once, as a card sends them; ends the choosing.
  virtual void SendPowerChoice(const std::optional<Raid::Power>& power, const Raid::CharacterPtr& hero) = 0;

 protected:
  PhaseChoiceLinks() = default;
  PhaseChoiceLinks(const PhaseChoiceLinks&) = default;
  PhaseChoiceLinks& operator=(const PhaseChoiceLinks&) = default;
};

Slot<PhaseChoiceLinks>& PhaseChoiceSlot(engine::Engine& engine);

}  // namespace fight
