// The perks panel's layout: its title, the three equip slots with the clear
// button, the filter row, the list of perk entries in a vertical scroll
// view, built from a hidden entry template, and the entry that follows the
// pointer while a perk is dragged.
#pragma once

#include "engine/core/vector_math.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/perk_drag_controller.h"
#include "menus/perks/perk_filter_handler.h"
#include "ui/kit/services.h"

namespace engine {
class Object;
}

namespace menus {

class PanelPerksHandler;

// What the perks panel's widgets use of the rest of the game, handed in by
// the hero details' registration (`PerksPanelServices`) and on by the
// panel's layout to each.
struct PanelPerksServices : ui::kit::Services<PanelPerksServices> {
  EquipablePerkSlotServices m_EquipSlots;
  PerkDragControllerServices m_Drag;
  PerkFilterServices m_Filters;
};

struct PanelPerksControls {
  static constexpr const char* kSlots = "Slots";
  static constexpr const char* kEquipSlot = "Slots/Slot";  // + index
  static constexpr const char* kClear = "Slots/Clear";
  static constexpr const char* kFilters = "Filters";
  // + the filter's name: Uncommon, Rare, Epic, Legendary, Unlockable, All.
  static constexpr const char* kFilter = "Filters/";
  static constexpr const char* kList = "List";
  static constexpr const char* kEntries = "List/Entries";
  static constexpr const char* kDragCopy = "DragCopy";
};

// The panel under `parent`, hidden, at `at`, its widgets handed `services`.
PanelPerksHandler& BuildPanelPerks(engine::Object& parent, const char* id, engine::Vec2 at,
                                   const PanelPerksServices& services);

}  // namespace menus
