#include "fight/modes/menus_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct MenusLinkSeats {
  explicit MenusLinkSeats(engine::Engine& /*engine*/) {}
  Slot<MenusTutorialSteps> tutorial;
  Slot<ModeSections> sections;
};

}  // namespace

Slot<MenusTutorialSteps>& MenusTutorialSlot(engine::Engine& engine) {
  return engine.Facility<MenusLinkSeats>().tutorial;
}

Slot<ModeSections>& ModeSectionsSlot(engine::Engine& engine) { return engine.Facility<MenusLinkSeats>().sections; }

}  // namespace fight
