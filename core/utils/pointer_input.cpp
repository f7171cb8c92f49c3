/*
 * Answers the game's input questions from the device state that the current engine's UiInput
 * facility holds. Every public function fetches that state anew, returns false or zero without an
 * engine, and then picks touch or mouse where the question allows both. The button questions share
 * one helper and differ just in the field they read.
 */
#include "core/utils/pointer_input.h"

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/input/ui_input.h"

namespace GameUtils {

namespace {

// Null without a current engine. The pointer leads into the facility's own state, so callers use
// it within the call and don't keep it.
const engine::DeviceState* State() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<engine::UiInput>().State() : nullptr;
}

bool HasTouch(const engine::DeviceState& state) { return state.touchscreen.present; }

// The primary touch, or none when no touch is down.
const engine::TouchState* PrimaryTouch(const engine::DeviceState& state) {
  // A negative index means no touch; the sign is checked before the cast, which would turn -1 into
  // a huge index.
  const int primary = state.touchscreen.primary;
  if (primary < 0 || static_cast<std::size_t>(primary) >= engine::kMaxTouches) return nullptr;
  return &state.touchscreen.touches[static_cast<std::size_t>(primary)];
}

const engine::ButtonState* MouseButton(const engine::DeviceState& state, int button) {
  if (button < 0 || button > 2) return nullptr;
  return &state.mouse.buttons[static_cast<std::size_t>(button)];
}

// Applies `read` to the one button state that answers. With a touch screen that is the primary
// touch's press, whichever button is asked for; `button` selects only among the mouse buttons.
template <class Read>
bool AskButton(int button, Read read) {
  const engine::DeviceState* state = State();
  if (state == nullptr) return false;
  if (HasTouch(*state)) {
    const engine::TouchState* touch = PrimaryTouch(*state);
    return touch != nullptr && read(touch->press);
  }
  const engine::ButtonState* mouse = MouseButton(*state, button);
  return mouse != nullptr && read(*mouse);
}

// Takes a plain function pointer, so the lambdas passed in can't capture.
bool AnyMouseButton(const engine::DeviceState& state, bool (*read)(const engine::ButtonState&)) {
  for (const engine::ButtonState& b : state.mouse.buttons) {
    if (read(b)) return true;
  }
  return false;
}

}  // namespace

engine::Vec3 GetPointerPosition() {
  const engine::DeviceState* state = State();
  if (state == nullptr) return {};
  engine::Vec2 position = state->mouse.position;
  if (HasTouch(*state)) {
    const engine::TouchState* touch = PrimaryTouch(*state);
    // With no touch down the position is the origin, not the mouse's place.
    position = touch != nullptr ? touch->position : engine::Vec2{};
  }
  return {position.x, position.y, 0.0f};
}

engine::Vec2 GetPointerDelta() {
  const engine::DeviceState* state = State();
  if (state == nullptr) return {};
  if (HasTouch(*state)) {
    const engine::TouchState* touch = PrimaryTouch(*state);
    return touch != nullptr ? touch->delta : engine::Vec2{};
  }
  return state->mouse.delta;
}

engine::Vec2 GetMouseScroll() {
  const engine::DeviceState* state = State();
  return state != nullptr ? state->mouse.scroll : engine::Vec2{};
}

bool IsPointerPressed(int button) {
  return AskButton(button, [](const engine::ButtonState& b) { return b.held; });
}

bool WasPointerPressedThisFrame(int button) {
  return AskButton(button, [](const engine::ButtonState& b) { return b.pressedThisFrame; });
}

bool WasPointerReleasedThisFrame(int button) {
  return AskButton(button, [](const engine::ButtonState& b) { return b.releasedThisFrame; });
}

bool IsAnyInputPressed() {
  const engine::DeviceState* state = State();
  if (state == nullptr) return false;
  // A touch screen settles the answer alone: a held key doesn't count while one is present.
  if (HasTouch(*state)) {
    const engine::TouchState* touch = PrimaryTouch(*state);
    return touch != nullptr && touch->press.held;
  }
  return state->keyboard.AnyKeyHeld() || AnyMouseButton(*state, [](const engine::ButtonState& b) { return b.held; });
}

bool WasAnyInputPressedThisFrame() {
  const engine::DeviceState* state = State();
  if (state == nullptr) return false;
  if (HasTouch(*state)) {
    const engine::TouchState* touch = PrimaryTouch(*state);
    return touch != nullptr && touch->press.pressedThisFrame;
  }
  return state->keyboard.AnyKeyPressedThisFrame() ||
         AnyMouseButton(*state, [](const engine::ButtonState& b) { return b.pressedThisFrame; });
}

bool IsKeyPressed(engine::Key key) {
  const engine::DeviceState* state = State();
  // Keys are read whether or not a touch screen is present, unlike in IsAnyInputPressed.
  return state != nullptr && (*state).keyboard[key].held;
}

bool WasKeyPressedThisFrame(engine::Key key) {
  const engine::DeviceState* state = State();
  return state != nullptr && (*state).keyboard[key].pressedThisFrame;
}

}  // namespace GameUtils
