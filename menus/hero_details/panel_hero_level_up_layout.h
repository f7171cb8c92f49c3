// The hero level-up layouts: a level-up button with its cost line (the
// details' own, which opens the panel, and the panel's confirm), and the
// level-up panel (the next level's title, the health row, the ultimate,
// the perk slot that opens or rises, the perks that unlock, the confirm
// button).
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class ButtonLevelUpHeroHandler;
class PanelHeroLevelUpHandler;
class PopupCharacterDetailsHandler;

struct PanelHeroLevelUpControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kHealth = "Health";
  static constexpr const char* kFinalHealth = "Health/Final";
  static constexpr const char* kGainedHealth = "Health/Gained";
  static constexpr const char* kUltimate = "Ultimate";
  static constexpr const char* kUltimateEmpty = "UltimateEmpty";
  static constexpr const char* kSlotUnlock = "SlotUnlock";
  static constexpr const char* kSlotUpgrade = "SlotUpgrade";
  static constexpr const char* kPerks = "Perks";
  static constexpr const char* kPerksEmpty = "PerksEmpty";
  static constexpr const char* kPerkEntries = "Perks/List/Entries";
  static constexpr const char* kConfirm = "Confirm";
  // Within a level-up button.
  static constexpr const char* kPress = "Press";
  static constexpr const char* kCost = "Cost";
};

// A level-up button `id` on `parent` at `at`: its press bound to `call` of
// the button's handler, its cost line under it.
ButtonLevelUpHeroHandler& BuildLevelUpButton(engine::Object& parent, const char* id, const char* textId,
                                             engine::Vec2 at, PopupCharacterDetailsHandler& details, const char* call);
// The panel under `parent`, hidden, at `at`.
PanelHeroLevelUpHandler& BuildPanelHeroLevelUp(engine::Object& parent, const char* id, engine::Vec2 at,
                                               PopupCharacterDetailsHandler& details);

}  // namespace menus
