// `HeroOverviewAllPerksPanel`: the list of all of a hero's perks in a raid,
// opened from its overview: the equipped perks in slot order, then those
// bought in the raid's perk shop. Entries come from the perk entry widget
// (made from its template as needed, kept and reused); unused ones hide.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace Raid {
class Character;
}

namespace fight {

class HeroOverviewAllPerksPanel : public engine::Component {
 public:
  HeroOverviewAllPerksPanel() = default;
  HeroOverviewAllPerksPanel(const HeroOverviewAllPerksPanel&) = default;

  // Holders of the entries, in display order; grown by `Setup`.
  std::vector<engine::Ref<engine::Object>> m_PerkEntrySlots;
  engine::Ref<engine::Object> m_ContainerPerkEntrySlots;

  void Setup(const Raid::Character& character);

 private:
  static int CountEquippedPerks(const Raid::Character& character);
};

}  // namespace fight
