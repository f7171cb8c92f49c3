// `PowerAssignationManager`: the starter powers of a raid handed out to the
// heroes before the fight. LEAST FORM until the power assignment screen is
// built: each hero keeps three equipped-power slots, the step of handing
// out the offered powers is journalled on "fight.screen" and ends at once
// with the slots as they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"

class PowerAssignationManager : public engine::Component {
 public:
  // A hero's slots; an empty one holds none.
  using Slots = std::array<std::optional<std::string>, 3>;

  PowerAssignationManager() = default;
  PowerAssignationManager(const PowerAssignationManager&) = default;

  Slots m_PowersHero1;
  Slots m_PowersHero2;
  Slots m_PowersHero3;

  // The slots of the hero at `position` (0, 1, any other: the third).
  const Slots& SlotsOfHero(int position) const;
  // The player gives each offered power to a hero.
  engine::Task SetPowersAtBeginningOfRaid(std::vector<std::string> powerIds);
};
