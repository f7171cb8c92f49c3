// Raw input devices: keyboard, mouse, touchscreen and gamepad. Tests and the
// harness feed device events between frames; the frame's input step publishes
// them as one DeviceState with the edges ("pressed this frame") since the
// previous frame, which input actions and pointer events read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/vector_math.h"

namespace engine {

struct ButtonState {
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

// Keyboard keys; binding paths name them as KeyName gives ("<Keyboard>/escape").
enum class Key : uint8_t {
  Escape,
  Enter,
  NumpadEnter,
  Space,
  Tab,
  Backspace,
  Delete,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// Control, device and action names compare ASCII case-insensitively.
bool SameControlName(std::string_view a, std::string_view b);

// The key's control name ("escape"), and the key of a control name
// (case-insensitive).
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// The engine input system's gamepad button numbers (South is 6), which scene
// data stores.
enum class GamepadButton : int {
  DpadUp = 0,
  DpadDown = 1,
  DpadLeft = 2,
  DpadRight = 3,
  North = 4,
  East = 5,
  South = 6,
  West = 7,
  LeftStick = 8,
  RightStick = 9,
  LeftShoulder = 10,
  RightShoulder = 11,
  Start = 12,
  Select = 13,
  LeftTrigger = 32,
  RightTrigger = 33,
};

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };
enum class Stick : uint8_t { Left, Right };

inline constexpr std::size_t kMaxTouches = 10;
inline constexpr float kTriggerPressPoint = 0.5F;

struct KeyboardState {
  bool present = true;
  std::array<ButtonState, kKeyCount> keys{};

  const ButtonState& operator[](Key key) const { return keys[static_cast<std::size_t>(key)]; }
  bool AnyKeyPressedThisFrame() const;
  bool AnyKeyHeld() const;
};

struct MouseState {
  bool present = true;
  Vec2 position;
  Vec2 delta;   // movement this frame
  Vec2 scroll;  // wheel this frame
  std::array<ButtonState, 3> buttons{};

  const ButtonState& operator[](MouseButton button) const { return buttons[static_cast<std::size_t>(button)]; }
};

struct TouchState {
  ButtonState press;
  Vec2 position;
  Vec2 delta;  // movement this frame
};

struct TouchscreenState {
  bool present = false;
  std::array<TouchState, kMaxTouches> touches{};
  // The touch that went down first among those held (or lifted this frame),
  // or -1.
  int primary = -1;
};

struct GamepadState {
  bool connected = false;
  std::array<ButtonState, 16> buttons{};  // by ButtonIndex
  Vec2 leftStick;
  Vec2 rightStick;
  float leftTrigger = 0.0F;
  float rightTrigger = 0.0F;

  static std::size_t ButtonIndex(GamepadButton button);
  const ButtonState& operator[](GamepadButton button) const { return buttons[ButtonIndex(button)]; }
  // The d-pad as a vector: right and up positive, each axis -1, 0 or 1.
  Vec2 Dpad() const;
};

struct DeviceState {
  KeyboardState keyboard;
  MouseState mouse;
  TouchscreenState touchscreen;
  GamepadState gamepad;
};

// The live devices. Events change the next frame's state at once (so a key
// pressed and released between two frames still shows as pressed and released
// that frame); BeginFrame publishes it and starts collecting the next one.
class Devices {
 public:
  void KeyDown(Key key);
  void KeyUp(Key key);

  void MouseMoveTo(Vec2 position);
  void MouseButtonDown(MouseButton button);
  void MouseButtonUp(MouseButton button);
  void MouseScroll(Vec2 amount);

  // Touch ids are 0..kMaxTouches-1; false for another id, for a second down
  // of a held touch, or a move or up of one that is not held.
  bool TouchDown(int id, Vec2 position);
  bool TouchMove(int id, Vec2 position);
  bool TouchUp(int id);

  bool GamepadButtonDown(GamepadButton button);
  bool GamepadButtonUp(GamepadButton button);
  bool SetStick(Stick stick, Vec2 value);
  // A trigger's analog value, 0..1 (clamped); its button is held from the
  // press point on.
  bool SetTrigger(Stick side, float value);

  void SetKeyboardPresent(bool present) { next_.keyboard.present = present; }
  void SetMousePresent(bool present) { next_.mouse.present = present; }
  void SetTouchscreenPresent(bool present) { next_.touchscreen.present = present; }
  // Disconnecting releases every button and centres sticks and triggers.
  void SetGamepadConnected(bool connected);

  // The frame's input step.
  void BeginFrame();
  // The state published by the last BeginFrame.
  const DeviceState& State() const { return current_; }

 private:
  void UpdatePrimaryTouch();

  DeviceState current_;
  DeviceState next_;
  // Order in which held touches went down, for the primary touch.
  std::array<uint64_t, kMaxTouches> touchOrder_{};
  uint64_t touchCounter_ = 0;
};

}  // namespace engine
