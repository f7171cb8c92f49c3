// Binding paths of input actions resolved to device controls
// ("<Gamepad>/leftStick/up", "*/{Submit}", "<Touchscreen>/touch*/press"), and
// the controls read from a frame's device state. Used by input_actions only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_devices.h"

namespace engine::input {

enum class Device { Keyboard, Mouse, Touchscreen, Gamepad };

enum class Source {
  Key,  // index: Key
  AnyKey,
  MouseButton,  // index: MouseButton
  MousePosition,
  MouseDelta,
  MouseScroll,
  TouchPress,  // index: touch id, -1 for the primary touch
  TouchPosition,
  TouchDelta,
  GamepadButton,  // index: GamepadState::ButtonIndex
  Dpad,           // the d-pad's four buttons as a 2D value
  LeftStick,
  RightStick,
  LeftTrigger,
  RightTrigger,
};

// Which part of a 2D control a path names ("leftStick/up" is Up).
enum class Part { Whole, X, Y, Up, Down, Left, Right };

struct Control {
  Device device;
  Source source;
  int index = 0;
  Part part = Part::Whole;
};

struct Sample {
  Vec2 value;  // a scalar control has it in x
  bool scalar = true;
  // Went down and up again since the last frame: read as 1, then the value.
  bool pulse = false;
};

struct ResolvedPath {
  std::vector<Control> controls;
  // Why the path resolves to nothing; empty also for devices this engine
  // does not have (pen, joystick, XR), whose bindings just never act.
  std::string problem;
};

ResolvedPath ResolvePath(std::string_view path);
Sample Read(const Control& control, const DeviceState& state);
std::string_view DeviceName(Device device);

inline bool SameName(std::string_view a, std::string_view b) { return SameControlName(a, b); }

}  // namespace engine::input
