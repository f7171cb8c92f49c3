// `UiInput`: the frame's input step (frame step 3). It publishes the device
// state gathered since the last frame, turns touches and the mouse into
// pointer events, moves the selection and sends submit and cancel to the
// selected object (arrow keys, WASD, the d-pad and the left stick; Enter or
// the gamepad's south button; Escape or its east button), passes editing
// keys to a focused text input, and then evaluates the registered input
// actions against the same device state.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/pointer_module.h"
#include "engine/input/selection.h"

namespace engine {

class InputActions;
class TextInput;

class UiInput final {
 public:
  // Navigation repeats while held: first after this delay, then at this
  // interval (real time).
  static constexpr float kRepeatDelay = 0.5f;
  static constexpr float kRepeatInterval = 0.1f;
  static constexpr float kMoveDeadzone = 0.6f;

  explicit UiInput(Engine& engine);
  ~UiInput();

  Devices& GetDevices() { return devices_; }
  const DeviceState& State() const { return devices_.State(); }
  PointerModule& Pointers() { return pointers_; }
  Selection& GetSelection() { return selection_; }

  // Input-action assets evaluated each input step, in the order added; the
  // asset must outlive its registration.
  void AddActions(InputActions& actions);
  void RemoveActions(InputActions& actions);

  // The text input that has the keyboard (set by the input itself).
  void SetFocusedText(TextInput* input);
  TextInput* FocusedText() const;

  // The input step.
  void Step();

 private:
  void Navigate(const DeviceState& state);
  void MatchDevicesToProfile();

  Engine& engine_;
  Devices devices_;
  Selection selection_;
  PointerModule pointers_;
  std::vector<InputActions*> actions_;
  Ref<TextInput> focusedText_;
  bool moveHeld_ = false;
  MoveDirection heldDirection_ = MoveDirection::Up;
  float nextRepeat_ = 0.0f;
  int profileTouch_ = -1;
  Engine::PassId pass_ = 0;
};

}  // namespace engine
