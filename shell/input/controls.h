// `Controls`: typed access to the "Controls" input-actions asset: its two
// maps, "MenuNavigations" (the client's back, enter, navigate and scroll)
// and "UI Event System" (what the interface input module reads), every
// action resolved by name at construction. A missing map or action throws
// engine::InputActionNotFound naming it. The asset itself is a catalogue
// record with address "Controls".
#pragma once

#include <memory>
#include <string_view>

#include "engine/input/input_actions.h"

namespace engine {
class Engine;
}

namespace shell {

class Controls {
 public:
  static constexpr std::string_view kAddress = "Controls";

  struct MenuNavigationsActions {
    engine::InputActionMap* map = nullptr;
    engine::InputAction* Back = nullptr;
    engine::InputAction* Enter = nullptr;
    engine::InputAction* Navigate = nullptr;
    engine::InputAction* Scroll = nullptr;
  };
  struct UIEventSystemActions {
    engine::InputActionMap* map = nullptr;
    engine::InputAction* Navigate = nullptr;
    engine::InputAction* Submit = nullptr;
    engine::InputAction* Cancel = nullptr;
    engine::InputAction* Point = nullptr;
    engine::InputAction* Click = nullptr;
    engine::InputAction* ScrollWheel = nullptr;
    engine::InputAction* MiddleClick = nullptr;
    engine::InputAction* RightClick = nullptr;
    engine::InputAction* TrackedDevicePosition = nullptr;
    engine::InputAction* TrackedDeviceOrientation = nullptr;
  };

  // Throws engine::InputActionsError for a text that is no input-actions
  // asset and engine::InputActionNotFound for a missing map or action.
  explicit Controls(std::string_view json, engine::Journal* journal = nullptr);

  engine::InputActions& asset() const { return *asset_; }
  const MenuNavigationsActions& MenuNavigations() const { return menu_; }
  const UIEventSystemActions& UIEventSystem() const { return ui_; }

  void Enable() { asset_->Enable(); }
  void Disable() { asset_->Disable(); }

 private:
  std::unique_ptr<engine::InputActions> asset_;
  MenuNavigationsActions menu_;
  UIEventSystemActions ui_;
};

}  // namespace shell
