// The menus header inside a popup: a strip with the popup's title and
// sub-title and the soft and hard currency counters, built into the
// popup's layout and plugged into the popup's header slot on each loaded
// copy of the popup (a layout's own references cannot point into a copy).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/vector_math.h"
#include "ui/popups/popup_registry.h"

namespace engine {
class Object;
}

namespace menus {

class MenusHeaderManager;
class MenusShellLinks;

struct PopupHeaderControls {
  static constexpr const char* kHeader = "MenusHeader";
  static constexpr const char* kTitle = "MenusHeader/Title";
  static constexpr const char* kSubTitle = "MenusHeader/SubTitle";
  static constexpr const char* kSoft = "MenusHeader/Soft";
  static constexpr const char* kHard = "MenusHeader/Hard";
};

// A strip `width` wide: the titles on its left half, the counters at its
// right end; `shell` is the menus shell's seat its header asks.
MenusHeaderManager& BuildPopupHeader(engine::Object& popupRoot, engine::Vec2 at, float width,
                                     Slot<MenusShellLinks>* shell);

// A popup registration's connection that plugs the popup's header into its
// slot, then runs `then` when given.
ui::PopupConnect WithPopupHeader(ui::PopupConnect then = {});

// The lower layers' popups that show the menus header get it here: their
// layouts are registered again with the header added.
void RegisterPopupHeaders(engine::Object& root, Slot<MenusShellLinks>* shell);

}  // namespace menus
