// The perks panel's layout: its title, the three equip slots with the clear
// button, the filter row, the list of perk entries in a vertical scroll
// view, built from a hidden entry template, and the entry that follows the
// pointer while a perk is dragged.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class PanelPerksHandler;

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

// The panel under `parent`, hidden, at `at`.
PanelPerksHandler& BuildPanelPerks(engine::Object& parent, const char* id, engine::Vec2 at);

}  // namespace menus
