/*
 * Collects device events into one pending state and hands out finished frames as snapshots. Event
 * methods change next_ through Press and Release, which record edges only on a real change, while
 * movement and scroll are summed up. BeginFrame copies next_ to current_, then strips the
 * one-frame data from next_ so that held buttons, positions and stick values carry over. Readers
 * of State() therefore see nothing of an event until the following BeginFrame. Touch and gamepad
 * events return false and change nothing when their target cannot take them.
 */
#include "engine/input/input_devices.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// In Key order.
constexpr std::string_view kKeyNames[] = {
    "escape",    "enter",      "numpadEnter", "space",  "tab",    "backspace", "delete",    "upArrow",    "downArrow",
    "leftArrow", "rightArrow", "home",        "end",    "pageUp", "pageDown",  "leftShift", "rightShift", "leftCtrl",
    "rightCtrl", "leftAlt",    "rightAlt",    "a",      "b",      "c",         "d",         "e",          "f",
    "g",         "h",          "i",           "j",      "k",      "l",         "m",         "n",          "o",
    "p",         "q",          "r",           "s",      "t",      "u",         "v",         "w",          "x",
    "y",         "z",          "digit0",      "digit1", "digit2", "digit3",    "digit4",    "digit5",     "digit6",
    "digit7",    "digit8",     "digit9",      "f1",     "f2",     "f3",        "f4",        "f5",         "f6",
    "f7",        "f8",         "f9",          "f10",    "f11",    "f12"};
// The array takes its size from the list, so a key added without a name stops the build. The order
// is not checked here; a swapped pair would compile and give wrong names.
static_assert(std::size(kKeyNames) == kKeyCount, "one name per key");

// The held guard keeps a repeated down event from making a second edge. Neither this nor Release
// clears the other's edge, so a quick tap ends the frame with both edges set and held false.
void Press(ButtonState& button) {
  if (button.held) return;
  button.held = true;
  button.pressedThisFrame = true;
}

void Release(ButtonState& button) {
  if (!button.held) return;
  button.held = false;
  button.releasedThisFrame = true;
}

void ClearEdges(ButtonState& button) {
  button.pressedThisFrame = false;
  button.releasedThisFrame = false;
}

// Accepts 0 to 9. The touch methods call this before they use an id as an array index.
bool ValidTouch(int id) { return id >= 0 && static_cast<std::size_t>(id) < kMaxTouches; }

}  // namespace

bool SameControlName(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because this form of std::equal reads b for as long as a
  // runs. The casts matter too: std::tolower is undefined for a negative char other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The key must be a real one; Key::Count would index past the end of the table.
std::string_view KeyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

// The table index is the enum value, so the position of the match is the result. A name that
// matches no entry gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (SameControlName(kKeyNames[i], name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

bool KeyboardState::AnyKeyPressedThisFrame() const {
  return std::any_of(keys.begin(), keys.end(), [](const ButtonState& key) { return key.pressedThisFrame; });
}

bool KeyboardState::AnyKeyHeld() const {
  return std::any_of(keys.begin(), keys.end(), [](const ButtonState& key) { return key.held; });
}

// Packs the button numbers into the 16 slots of buttons. The values 0 to 13 are their own index
// (South stays 6), while the triggers, numbered 32 and 33, take the two slots left over.
std::size_t GamepadState::ButtonIndex(GamepadButton button) {
  switch (button) {
    case GamepadButton::LeftTrigger:
      return 14;
    case GamepadButton::RightTrigger:
      return 15;
    default:
      return static_cast<std::size_t>(button);
  }
}

Vec2 GamepadState::Dpad() const {
  // Opposite directions held together cancel out: right alone gives 1 - 0 = 1, right and left give
  // 1 - 1 = 0.
  auto axis = [this](GamepadButton positive, GamepadButton negative) {
    return ((*this)[positive].held ? 1.0F : 0.0F) - ((*this)[negative].held ? 1.0F : 0.0F);
  };
  return Vec2{axis(GamepadButton::DpadRight, GamepadButton::DpadLeft),
              axis(GamepadButton::DpadUp, GamepadButton::DpadDown)};
}

void Devices::KeyDown(Key key) { Press(next_.keyboard.keys[static_cast<std::size_t>(key)]); }
void Devices::KeyUp(Key key) { Release(next_.keyboard.keys[static_cast<std::size_t>(key)]); }

void Devices::MouseMoveTo(Vec2 position) {
  MouseState& mouse = next_.mouse;
  // The step is added before position is overwritten, since it is measured from the old one. Moves
  // of x from 10 to 15 to 20 within a frame sum to 5 + 5 = 10.
  mouse.delta.x += position.x - mouse.position.x;
  mouse.delta.y += position.y - mouse.position.y;
  mouse.position = position;
}

void Devices::MouseButtonDown(MouseButton button) { Press(next_.mouse.buttons[static_cast<std::size_t>(button)]); }
void Devices::MouseButtonUp(MouseButton button) { Release(next_.mouse.buttons[static_cast<std::size_t>(button)]); }

void Devices::MouseScroll(Vec2 amount) {
  next_.mouse.scroll.x += amount.x;
  next_.mouse.scroll.y += amount.y;
}

bool Devices::TouchDown(int id, Vec2 position) {
  if (!ValidTouch(id)) return false;
  TouchState& touch = next_.touchscreen.touches[static_cast<std::size_t>(id)];
  if (touch.press.held) return false;
  Press(touch.press);
  touch.position = position;
  // The counter only grows, so two touches never share a number and a lower one means an earlier
  // touch. It must be set before UpdatePrimaryTouch, which compares these numbers.
  touchOrder_[static_cast<std::size_t>(id)] = ++touchCounter_;
  UpdatePrimaryTouch();
  return true;
}

bool Devices::TouchMove(int id, Vec2 position) {
  if (!ValidTouch(id)) return false;
  TouchState& touch = next_.touchscreen.touches[static_cast<std::size_t>(id)];
  if (!touch.press.held) return false;
  // Needs the previous position, so the assignment below has to stay last.
  touch.delta.x += position.x - touch.position.x;
  touch.delta.y += position.y - touch.position.y;
  touch.position = position;
  return true;
}

bool Devices::TouchUp(int id) {
  if (!ValidTouch(id)) return false;
  TouchState& touch = next_.touchscreen.touches[static_cast<std::size_t>(id)];
  if (!touch.press.held) return false;
  Release(touch.press);
  UpdatePrimaryTouch();
  return true;
}

void Devices::UpdatePrimaryTouch() {
  // A touch lifted this frame stays primary for this frame so that its release
  // is seen; the oldest touch held or lifted this frame wins.
  int primary = -1;
  for (std::size_t i = 0; i < kMaxTouches; ++i) {
    const ButtonState& press = next_.touchscreen.touches[i].press;
    // Idle slots keep the order number of their last touch, so they must be skipped here or an old
    // touch would win.
    if (!press.held && !press.releasedThisFrame) continue;
    if (primary < 0 || touchOrder_[i] < touchOrder_[static_cast<std::size_t>(primary)]) {
      primary = static_cast<int>(i);
    }
  }
  next_.touchscreen.primary = primary;
}

bool Devices::GamepadButtonDown(GamepadButton button) {
  if (!next_.gamepad.connected) return false;
  Press(next_.gamepad.buttons[GamepadState::ButtonIndex(button)]);
  // A plain button event also drives the analog value to the end of its range, so both views of
  // the trigger agree.
  if (button == GamepadButton::LeftTrigger) next_.gamepad.leftTrigger = 1.0F;
  if (button == GamepadButton::RightTrigger) next_.gamepad.rightTrigger = 1.0F;
  return true;
}

bool Devices::GamepadButtonUp(GamepadButton button) {
  if (!next_.gamepad.connected) return false;
  Release(next_.gamepad.buttons[GamepadState::ButtonIndex(button)]);
  if (button == GamepadButton::LeftTrigger) next_.gamepad.leftTrigger = 0.0F;
  if (button == GamepadButton::RightTrigger) next_.gamepad.rightTrigger = 0.0F;
  return true;
}

bool Devices::SetStick(Stick stick, Vec2 value) {
  if (!next_.gamepad.connected) return false;
  (stick == Stick::Left ? next_.gamepad.leftStick : next_.gamepad.rightStick) = value;
  return true;
}

bool Devices::SetTrigger(Stick side, float value) {
  if (!next_.gamepad.connected) return false;
  // Clamping comes first, so the stored value and the press test use the same number.
  value = std::clamp(value, 0.0F, 1.0F);
  const GamepadButton button = side == Stick::Left ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger;
  (side == Stick::Left ? next_.gamepad.leftTrigger : next_.gamepad.rightTrigger) = value;
  ButtonState& state = next_.gamepad.buttons[GamepadState::ButtonIndex(button)];
  // A value of exactly 0.5 counts as pressed. Moving from 0.6 to 0.9 makes no new edge, because
  // Press ignores a button already held.
  if (value >= kTriggerPressPoint) {
    Press(state);
  } else {
    Release(state);
  }
  return true;
}

void Devices::SetGamepadConnected(bool connected) {
  GamepadState& pad = next_.gamepad;
  if (!connected) {
    // Buttons that were held get a release edge, which the next BeginFrame publishes together with
    // connected being false. Buttons that were up are left without one.
    for (ButtonState& button : pad.buttons) Release(button);
    pad.leftStick = pad.rightStick = Vec2{};
    pad.leftTrigger = pad.rightTrigger = 0.0F;
  }
  pad.connected = connected;
}

void Devices::BeginFrame() {
  // The copy must come before the clearing below, or the published frame would lose its edges and
  // deltas.
  current_ = next_;
  for (ButtonState& key : next_.keyboard.keys) ClearEdges(key);
  for (ButtonState& button : next_.mouse.buttons) ClearEdges(button);
  next_.mouse.delta = next_.mouse.scroll = Vec2{};
  for (TouchState& touch : next_.touchscreen.touches) {
    ClearEdges(touch.press);
    touch.delta = Vec2{};
  }
  for (ButtonState& button : next_.gamepad.buttons) ClearEdges(button);
  // With the release edges gone, a touch lifted in the published frame no longer qualifies. The
  // next oldest held touch takes over in next_, or -1 if there is none, while current_ keeps the
  // lifted one.
  UpdatePrimaryTouch();
}

}  // namespace engine
