/*
 * Parses the asset once and looks up both maps' actions by name, keeping plain pointers into what
 * asset_ owns, so parsing has to come first.
 */
#include "shell/input/controls.h"

namespace shell {

Controls::Controls(std::string_view json, engine::Journal* journal)
    : asset_(engine::InputActions::Parse(json, journal)) {
  engine::InputActionMap& menu = asset_->FindMap("MenuNavigations");
  // The list fills the struct by position, and its actions share one type, so two swapped entries
  // would still compile.
  menu_ = {&menu, &menu.FindAction("Back"), &menu.FindAction("Enter"), &menu.FindAction("Navigate"),
           &menu.FindAction("Scroll")};
  engine::InputActionMap& ui = asset_->FindMap("UI Event System");
  ui_ = {&ui,
         &ui.FindAction("Navigate"),
         &ui.FindAction("Submit"),
         &ui.FindAction("Cancel"),
         &ui.FindAction("Point"),
         &ui.FindAction("Click"),
         &ui.FindAction("ScrollWheel"),
         &ui.FindAction("MiddleClick"),
         &ui.FindAction("RightClick"),
         &ui.FindAction("TrackedDevicePosition"),
         &ui.FindAction("TrackedDeviceOrientation")};
}

}  // namespace shell
