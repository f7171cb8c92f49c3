// `PerkFilterHandler`: one button of the perks panel's filter row. A click
// rebuilds the panel's list with the button's filter (a rarity, the perks
// still to unlock, or all); the row keeps no selection of its own.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

namespace menus {

class PerkFilterHandler : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class PerkFilter : std::uint8_t { UNCOMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3, UNLOCKABLE = 4, ALL = 5 };

  // ---- set by the layout ----
  PerkFilter m_Filter = PerkFilter::ALL;

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus
