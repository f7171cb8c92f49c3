/*
 * Turns the text of a binding path, such as "<Gamepad>/leftStick/up", into Control values, and
 * reads such a Control out of a frame's DeviceState. ResolvePath splits off the device, then finds
 * the control by usage or through DeviceControls and its tables. Read works only from the source,
 * index and part stored in the Control, so it compares no names. The two halves have to agree: a
 * Source added to the tables also needs handling in Read, ButtonOf or VectorOf, or it reads as
 * zero. No state is kept between calls.
 */
#include "engine/input/input_actions_controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace engine::input {

namespace {

struct Named {
  std::string_view name;
  Control control;
};

using GB = GamepadButton;

// The index comes from ButtonIndex because ButtonOf uses it directly as a subscript into
// gamepad.buttons.
Control Pad(GB button) {
  return Control{Device::Gamepad, Source::GamepadButton, static_cast<int>(GamepadState::ButtonIndex(button))};
}

// FindNamed takes the first match. "press" is a second name for the left button, so both names
// resolve to the same control.
const Named kMouseControls[] = {
    {"leftButton", {Device::Mouse, Source::MouseButton, static_cast<int>(MouseButton::Left)}},
    {"rightButton", {Device::Mouse, Source::MouseButton, static_cast<int>(MouseButton::Right)}},
    {"middleButton", {Device::Mouse, Source::MouseButton, static_cast<int>(MouseButton::Middle)}},
    {"press", {Device::Mouse, Source::MouseButton, static_cast<int>(MouseButton::Left)}},
    {"position", {Device::Mouse, Source::MousePosition}},
    {"delta", {Device::Mouse, Source::MouseDelta}},
    {"scroll", {Device::Mouse, Source::MouseScroll}},
};

// The "dpad/up" style names are complete entries that resolve to plain buttons, not to a part of a
// 2D control. Bare "dpad" is missing here because DeviceControls answers it before searching this
// table.
const Named kGamepadControls[] = {
    {"buttonSouth", Pad(GB::South)},
    {"buttonEast", Pad(GB::East)},
    {"buttonWest", Pad(GB::West)},
    {"buttonNorth", Pad(GB::North)},
    {"leftShoulder", Pad(GB::LeftShoulder)},
    {"rightShoulder", Pad(GB::RightShoulder)},
    {"start", Pad(GB::Start)},
    {"select", Pad(GB::Select)},
    {"leftStickPress", Pad(GB::LeftStick)},
    {"rightStickPress", Pad(GB::RightStick)},
    {"dpad/up", Pad(GB::DpadUp)},
    {"dpad/down", Pad(GB::DpadDown)},
    {"dpad/left", Pad(GB::DpadLeft)},
    {"dpad/right", Pad(GB::DpadRight)},
    {"leftTrigger", {Device::Gamepad, Source::LeftTrigger}},
    {"rightTrigger", {Device::Gamepad, Source::RightTrigger}},
    {"leftStick", {Device::Gamepad, Source::LeftStick}},
    {"rightStick", {Device::Gamepad, Source::RightStick}},
};

// Controls that carry a usage, for "*/{Submit}" and "<Device>/{Cancel}".
const std::pair<std::string_view, Control> kUsages[] = {
    {"Submit", {Device::Keyboard, Source::Key, static_cast<int>(Key::Enter)}},
    {"Submit", {Device::Keyboard, Source::Key, static_cast<int>(Key::NumpadEnter)}},
    {"Submit", Pad(GB::South)},
    {"Cancel", {Device::Keyboard, Source::Key, static_cast<int>(Key::Escape)}},
    {"Cancel", Pad(GB::East)},
};

// Devices of binding paths that this engine has no state for.
constexpr std::string_view kAbsentDevices[] = {"Pen", "Joystick", "XRController", "Accelerometer", "Gyroscope"};

// Matches against DeviceName, so each layout name is spelled in one place. A new Device has to be
// added to this list and to the "*" list in ResolvePath, or paths will not reach it.
std::optional<Device> DeviceOf(std::string_view layout) {
  for (Device device : {Device::Keyboard, Device::Mouse, Device::Touchscreen, Device::Gamepad}) {
    if (SameName(DeviceName(device), layout)) return device;
  }
  return std::nullopt;
}

// "up", "x", ... after a 2D control.
std::optional<Part> PartOf(std::string_view name) {
  constexpr std::pair<std::string_view, Part> kParts[] = {{"x", Part::X},       {"y", Part::Y},
                                                          {"up", Part::Up},     {"down", Part::Down},
                                                          {"left", Part::Left}, {"right", Part::Right}};
  for (const auto& [known, part] : kParts) {
    if (SameName(known, name)) return part;
  }
  return std::nullopt;
}

// Decides both whether a path may add a part such as "/x" and whether Read goes through VectorOf.
// Dpad is not listed: Read handles it earlier.
bool IsTwoDimensional(Source source) {
  return source == Source::MousePosition || source == Source::MouseDelta || source == Source::MouseScroll ||
         source == Source::TouchPosition || source == Source::TouchDelta || source == Source::LeftStick ||
         source == Source::RightStick;
}

// A control name with an optional part: "leftStick/up" or "scroll/y".
std::optional<Control> FindNamed(const Named* table, std::size_t size, std::string_view control) {
  // The whole name is tried before any splitting, so "dpad/up" finds its button entry instead of
  // being taken as part "up" of "dpad".
  for (std::size_t i = 0; i < size; ++i) {
    if (SameName(table[i].name, control)) return table[i].control;
  }
  const std::size_t slash = control.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<Part> part = PartOf(control.substr(slash + 1));
  if (!part) return std::nullopt;
  // For "leftStick/up" this looks up "leftStick" and then sets the part to Up. The check that
  // follows refuses a part on a scalar control ("leftTrigger/x") and a second part
  // ("leftStick/up/x", where the inner call already returned part Up).
  std::optional<Control> whole = FindNamed(table, size, control.substr(0, slash));
  if (!whole || !IsTwoDimensional(whole->source) || whole->part != Part::Whole) return std::nullopt;
  whole->part = *part;
  return whole;
}

// An index of -1 stands for the primary touch, which is looked up in the state at each read, so
// the control follows whichever touch is primary then.
std::optional<Control> TouchControl(std::string_view name, int index) {
  std::optional<Source> source;
  const std::size_t slash = name.find('/');
  const std::string_view control = name.substr(0, slash);
  if (SameName(control, "press")) source = Source::TouchPress;
  if (SameName(control, "position")) source = Source::TouchPosition;
  if (SameName(control, "delta")) source = Source::TouchDelta;
  if (!source) return std::nullopt;
  Control result{Device::Touchscreen, *source, index};
  if (slash != std::string_view::npos) {
    const std::optional<Part> sub = PartOf(name.substr(slash + 1));
    // A press is a button and has no parts, so "press/x" is refused, while "position/x" is
    // accepted.
    if (!sub || *source == Source::TouchPress) return std::nullopt;
    result.part = *sub;
  }
  return result;
}

// "touch*/position" (every touch), "touch3/press", "primaryTouch/press" or
// "position" (the primary touch).
std::vector<Control> TouchControls(std::string_view control) {
  // Stays empty when nothing matches, since add drops a failed lookup; ResolvePath turns an empty
  // result into a problem.
  std::vector<Control> controls;
  auto add = [&controls](std::optional<Control> c) {
    if (c) controls.push_back(*c);
  };
  if (control.rfind("touch*/", 0) == 0) {
    // One path becomes kMaxTouches controls, one for each touch slot, with indexes from 0.
    for (int i = 0; i < static_cast<int>(kMaxTouches); ++i) add(TouchControl(control.substr(7), i));
  } else if (control.rfind("primaryTouch/", 0) == 0) {
    add(TouchControl(control.substr(13), -1));
  } else if (control.rfind("touch", 0) == 0 && control.size() > 6 &&
             std::isdigit(static_cast<unsigned char>(control[5]))) {
    const std::size_t slash = control.find('/');
    if (slash == std::string_view::npos) return controls;
    int index = 0;
    for (std::size_t i = 5; i < slash; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(control[i]))) return controls;
      index = index * 10 + (control[i] - '0');
      // Checked after every digit, which keeps the number from overflowing on a long run of digits
      // and guarantees an index within the touches array, which ButtonOf and VectorOf subscript
      // without a check.
      if (index >= static_cast<int>(kMaxTouches)) return controls;
    }
    add(TouchControl(control.substr(slash + 1), index));
  } else {
    add(TouchControl(control, -1));
  }
  return controls;
}

std::vector<Control> DeviceControls(Device device, std::string_view control) {
  std::vector<Control> controls;
  switch (device) {
    case Device::Keyboard:
      if (SameName(control, "anyKey")) {
        controls.push_back(Control{Device::Keyboard, Source::AnyKey});
      } else if (const auto key = KeyFromName(control)) {
        controls.push_back(Control{Device::Keyboard, Source::Key, static_cast<int>(*key)});
      }
      break;
    case Device::Mouse:
      if (auto c = FindNamed(kMouseControls, std::size(kMouseControls), control)) controls.push_back(*c);
      break;
    case Device::Gamepad:
      // Only the bare name gives the 2D Dpad source. "dpad/up" goes on to the table and becomes a
      // button, and "dpad/x" matches nothing.
      if (SameName(control, "dpad")) {
        controls.push_back(Control{Device::Gamepad, Source::Dpad});
      } else if (auto c = FindNamed(kGamepadControls, std::size(kGamepadControls), control)) {
        controls.push_back(*c);
      }
      break;
    case Device::Touchscreen:
      controls = TouchControls(control);
      break;
  }
  return controls;
}

// Null means there is nothing to read: the device is absent, no touch is primary, or the source is
// not a button. Otherwise the pointer refers into the given state and lives only as long as it
// does. Indexes are not checked here, so they must come from a Control built by ResolvePath.
const ButtonState* ButtonOf(const Control& control, const DeviceState& state) {
  switch (control.source) {
    case Source::Key:
      return state.keyboard.present ? &state.keyboard.keys[static_cast<std::size_t>(control.index)] : nullptr;
    case Source::MouseButton:
      return state.mouse.present ? &state.mouse.buttons[static_cast<std::size_t>(control.index)] : nullptr;
    case Source::GamepadButton:
      return state.gamepad.connected ? &state.gamepad.buttons[static_cast<std::size_t>(control.index)] : nullptr;
    case Source::LeftTrigger:
      return state.gamepad.connected ? &state.gamepad[GamepadButton::LeftTrigger] : nullptr;
    case Source::RightTrigger:
      return state.gamepad.connected ? &state.gamepad[GamepadButton::RightTrigger] : nullptr;
    case Source::TouchPress: {
      const int id = control.index < 0 ? state.touchscreen.primary : control.index;
      return state.touchscreen.present && id >= 0 ? &state.touchscreen.touches[static_cast<std::size_t>(id)].press
                                                  : nullptr;
    }
    default:
      return nullptr;
  }
}

Sample FromButton(const ButtonState* button) {
  Sample sample;
  if (!button) return sample;
  sample.value.x = button->held ? 1.0F : 0.0F;
  // Marks a tap that began and ended within one frame: held is already false, so the value alone
  // would be 0 and the press would go unseen. A button released and pressed again in the frame is
  // still held, and gives 1 without a pulse.
  sample.pulse = button->pressedThisFrame && button->releasedThisFrame && !button->held;
  return sample;
}

// An absent device, or a primary touch that does not exist, reads as the zero vector, the same as
// a control at rest.
Vec2 VectorOf(const Control& control, const DeviceState& state) {
  switch (control.source) {
    case Source::MousePosition:
      return state.mouse.present ? state.mouse.position : Vec2{};
    case Source::MouseDelta:
      return state.mouse.present ? state.mouse.delta : Vec2{};
    case Source::MouseScroll:
      return state.mouse.present ? state.mouse.scroll : Vec2{};
    case Source::LeftStick:
      return state.gamepad.connected ? state.gamepad.leftStick : Vec2{};
    case Source::RightStick:
      return state.gamepad.connected ? state.gamepad.rightStick : Vec2{};
    case Source::TouchPosition:
    case Source::TouchDelta: {
      const int id = control.index < 0 ? state.touchscreen.primary : control.index;
      if (!state.touchscreen.present || id < 0) return Vec2{};
      const TouchState& touch = state.touchscreen.touches[static_cast<std::size_t>(id)];
      return control.source == Source::TouchPosition ? touch.position : touch.delta;
    }
    default:
      return Vec2{};
  }
}

}  // namespace

std::string_view DeviceName(Device device) {
  switch (device) {
    case Device::Keyboard:
      return "Keyboard";
    case Device::Mouse:
      return "Mouse";
    case Device::Touchscreen:
      return "Touchscreen";
    case Device::Gamepad:
      return "Gamepad";
  }
  return "";
}

// When problem is set, controls is empty. Both are empty for a device listed in kAbsentDevices, so
// callers must not take an empty list alone as an error. The split is at the first slash, which
// leaves "leftStick/up" whole as the control.
ResolvedPath ResolvePath(std::string_view path) {
  ResolvedPath resolved;
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    resolved.problem = "not a control path";
    return resolved;
  }
  const std::string_view device = path.substr(0, slash);
  const std::string_view control = path.substr(slash + 1);

  std::vector<Device> devices;
  if (device == "*") {
    devices = {Device::Keyboard, Device::Mouse, Device::Touchscreen, Device::Gamepad};
  } else if (device.size() > 2 && device.front() == '<' && device.back() == '>') {
    const std::string_view layout = device.substr(1, device.size() - 2);
    if (const auto known = DeviceOf(layout)) {
      devices.push_back(*known);
    } else {
      const bool absent = std::any_of(std::begin(kAbsentDevices), std::end(kAbsentDevices),
                                      [layout](std::string_view name) { return SameName(name, layout); });
      // A known device without state here is passed over silently; only a name that neither list
      // has is reported.
      if (!absent) resolved.problem = "unknown device \"" + std::string(layout) + "\"";
      return resolved;
    }
  } else {
    resolved.problem = "unknown device \"" + std::string(device) + "\"";
    return resolved;
  }

  if (control.size() > 2 && control.front() == '{' && control.back() == '}') {
    const std::string_view usage = control.substr(1, control.size() - 2);
    for (const auto& [name, c] : kUsages) {
      if (SameName(name, usage) && std::find(devices.begin(), devices.end(), c.device) != devices.end()) {
        resolved.controls.push_back(c);
      }
    }
    if (resolved.controls.empty()) resolved.problem = "no control has the usage \"" + std::string(usage) + "\"";
    return resolved;
  }
  for (Device d : devices) {
    for (const Control& c : DeviceControls(d, control)) resolved.controls.push_back(c);
  }
  if (resolved.controls.empty()) resolved.problem = "unknown control \"" + std::string(control) + "\"";
  return resolved;
}

// Scalar results are placed in value.x; whole 2D controls fill both axes and clear scalar. AnyKey,
// Dpad and the triggers are handled first because the general button and vector paths below do not
// cover them fully.
Sample Read(const Control& control, const DeviceState& state) {
  if (control.source == Source::AnyKey) {
    Sample sample;
    if (!state.keyboard.present) return sample;
    sample.value.x = state.keyboard.AnyKeyHeld() ? 1.0F : 0.0F;
    // The pulse is set only while no key is held, so a key tapped within the frame still counts,
    // but not when another key already gives 1.
    sample.pulse = sample.value.x == 0.0F && state.keyboard.AnyKeyPressedThisFrame();
    return sample;
  }
  if (control.source == Source::Dpad) {
    Sample dpad;
    // Set before the connection check, so a disconnected gamepad still gives a 2D sample, at zero.
    dpad.scalar = false;
    if (state.gamepad.connected) dpad.value = state.gamepad.Dpad();
    return dpad;
  }
  if (control.source == Source::LeftTrigger || control.source == Source::RightTrigger) {
    Sample trigger = FromButton(ButtonOf(control, state));
    if (state.gamepad.connected) {
      // The analog amount replaces the 1 or 0 from the button state, while the pulse from
      // FromButton is kept. A trigger held at 0.6 thus reads 0.6, not 1.
      trigger.value.x = control.source == Source::LeftTrigger ? state.gamepad.leftTrigger : state.gamepad.rightTrigger;
    }
    return trigger;
  }
  if (!IsTwoDimensional(control.source)) return FromButton(ButtonOf(control, state));

  const Vec2 v = VectorOf(control, state);
  Sample sample;
  // X and Y keep their sign, while the four directions give only their own half of an axis and
  // never go below 0. A stick at (-0.3, 0.8) reads Up 0.8, Down 0, Left 0.3 and Right 0, but X
  // -0.3.
  switch (control.part) {
    case Part::Whole:
      sample.value = v;
      sample.scalar = false;
      break;
    case Part::X:
      sample.value.x = v.x;
      break;
    case Part::Y:
      sample.value.x = v.y;
      break;
    case Part::Up:
      sample.value.x = std::max(v.y, 0.0F);
      break;
    case Part::Down:
      sample.value.x = std::max(-v.y, 0.0F);
      break;
    case Part::Left:
      sample.value.x = std::max(-v.x, 0.0F);
      break;
    case Part::Right:
      sample.value.x = std::max(v.x, 0.0F);
      break;
  }
  return sample;
}

}  // namespace engine::input
