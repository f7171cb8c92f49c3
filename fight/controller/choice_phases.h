// `ChoicePhases`: the fight controller's other input phases: the mulligan,
// the power offer, the starter powers of a raid and the raid shop between
// stages. Each hands its choice to the simulator and lets it run on; a
// surrender or autoplay ends the wait at once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "fight/controller/controller_part.h"
#include "fight/links/phase_choice_links.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"

namespace fight {

class ChoicePhases : public ControllerPart, public PhaseChoiceLinks {
 public:
  using ControllerPart::ControllerPart;

  engine::Task RequestPlayerMulliganInput();
  // The mulligan card view's confirmation; an empty id keeps the phase
  // waiting with a banner.
  void ConfirmMulligan(const std::string& skillId) override;

  engine::Task RequestPlayerPowerInput();
  // The power offer's choice while an offer is open (none: no power).
  void SelectPower(std::optional<Raid::Power> power) override;
  const std::optional<Raid::Power>& ChosenPower() const override;
  void ChoosePowerTarget(const Raid::CharacterPtr& hero) override;
  void SendPowerChoice(const std::optional<Raid::Power>& power, const Raid::CharacterPtr& hero) override;

  // The raid's starter powers given to the heroes: the simulator's grid of
  // power ids by hero and slot, empty cells for empty slots.
  engine::Task RequestPlayerInitialRaidPowerInput();
  engine::Task RequestPlayerRaidShopInput();
};

}  // namespace fight
