// `PerkFilterHandler`: one button of the perks panel's filter row. A click
// rebuilds the panel's list with the button's filter (a rarity, the perks
// still to unlock, or all); the row keeps no selection of its own.
#pragma once

#include <cstdint>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/services.h"

namespace menus {

class HeroShellLinks;

// What a filter button uses of the rest of the game, handed in by the perks
// panel's layout.
struct PerkFilterServices : ui::kit::Services<PerkFilterServices> {
  // The menus shell's face to the hero screens: the hero details whose
  // perks panel the button filters.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class PerkFilterHandler : public engine::Component, public engine::PointerClickHandler, public PerkFilterServices {
 public:
  explicit PerkFilterHandler(const PerkFilterServices& services = {}) : PerkFilterServices(services) {}

  enum class PerkFilter : std::uint8_t { UNCOMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3, UNLOCKABLE = 4, ALL = 5 };

  // ---- set by the layout ----
  PerkFilter m_Filter = PerkFilter::ALL;

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace menus
