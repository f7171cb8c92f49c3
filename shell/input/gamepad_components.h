// Small components that make screens usable with a gamepad or keyboard as
// well as by pointer: `ClickOnHover` (a pointer entry clicks the button,
// interactable or not), `InputFieldButton` (a button that stands for a
// text field in navigation), `SelectOnEnable` (selects its control each
// time it is enabled), `UIGamepadAssets` (the button pictures of the
// supported gamepads), and the components that only carry settings in
// this client.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/input_devices.h"
#include "engine/input/pointer_event.h"

namespace engine {
class Button;
class Focusable;
class Image;
class Object;
class Slider;
class TextInput;
}  // namespace engine

namespace shell {

class ClickOnHover : public engine::Component, public engine::PointerEnterHandler {
 public:
  engine::Ref<engine::Button> m_Button;

  void OnCreate() override;
  void OnPointerEnter(engine::PointerEvent& event) override;
};

class InputFieldButton : public engine::Component {
 public:
  engine::Ref<engine::TextInput> m_InputField;
  engine::Ref<engine::Button> m_Button;

  void OnStart() override;
};

class SelectOnEnable : public engine::Component {
 public:
  engine::Ref<engine::Focusable> m_Selectable;

  void OnCreate() override;
  void OnEnabled() override;
};

// Sprite addresses, one per gamepad button.
struct GamepadAssets {
  std::string SouthButton, EastButton, WestButton, NorthButton, RightShoulderButton, LeftShoulderButton,
      RightTriggerButton, LeftTriggerButton, StartButton;
};

class UIGamepadAssets : public engine::Component {
 public:
  GamepadAssets PlayStation;
  GamepadAssets Xbox;
  GamepadAssets NintendoSwitch;
  std::map<engine::GamepadButton, std::shared_ptr<const engine::Sprite>> m_ButtonSprites;
  int m_PendingLoads = 0;

  // The stored sprite; a button whose sprite never loaded is an error line
  // and null.
  std::shared_ptr<const engine::Sprite> GetButtonAsset(engine::GamepadButton button) const;
  // This client is played by touch: it loads no set, so it ends at once.
  engine::Task LoadGamepadSprites();
  void LoadButtonSprite(engine::GamepadButton button, const std::string& sprite);
};

// Settings only in this client.
class BindToGamepadButton : public engine::Component {
 public:
  engine::GamepadButton m_GamepadButton = engine::GamepadButton::DpadUp;
  bool m_ShouldCheckPopup = true;
};

class HoldButton : public engine::Component {
 public:
  float m_HoldDuration = 1.0f;
  engine::Ref<engine::Image> m_FillCircleImage;
  engine::GamepadButton m_ButtonToCheck = engine::GamepadButton::South;
  std::vector<engine::Ref<engine::Object>> m_DisableWhileHolding;
  engine::Signal m_OnHoldCompleted;
  engine::Signal m_OnHoldCanceled;
};

class ScrollWithRightStick : public engine::Component {
 public:
  float m_ScrollSensitivity = 10.0f;
  float m_ScrollAnimSpeed = 1.0f;
  bool m_ScrollVertical = true;
  bool m_ScrollHorizontal = true;
  bool m_ShouldCheckPopup = true;
};

class SliderFieldButton : public engine::Component {
 public:
  engine::Ref<engine::Slider> m_sliderField;
};

class SubMenuSwitchHandler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> m_SubSectionButtons;
  bool m_ShouldCheckPopup = true;
  bool m_ShouldSkipNonInteractableButtons = false;
};

}  // namespace shell
