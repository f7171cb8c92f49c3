/*
 * Runs the input step of each frame and routes one published device state to its consumers.
 * Pointers go first, so a click can change the selection or text focus before keys are routed.
 * Then the keys go either to the focused text input or to navigation, submit and cancel.
 * Registered actions are evaluated last, in both cases.
 */
#include "engine/input/ui_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input_actions.h"
#include "engine/ui/text_input.h"

namespace engine {

namespace {

// The strongest navigation direction held this frame, if any.
bool HeldDirection(const DeviceState& state, MoveDirection& out) {
  // Keys, d-pad and stick add up, so left and right held together cancel out and fall below the
  // dead zone.
  float x = 0.0f;
  float y = 0.0f;
  const KeyboardState& k = state.keyboard;
  if (k.present) {
    if (k[Key::LeftArrow].held || k[Key::A].held) x -= 1.0f;
    if (k[Key::RightArrow].held || k[Key::D].held) x += 1.0f;
    if (k[Key::UpArrow].held || k[Key::W].held) y += 1.0f;
    if (k[Key::DownArrow].held || k[Key::S].held) y -= 1.0f;
  }
  if (state.gamepad.connected) {
    const Vec2 dpad = state.gamepad.Dpad();
    x += dpad.x;
    y += dpad.y;
    x += state.gamepad.leftStick.x;
    y += state.gamepad.leftStick.y;
  }
  if (std::sqrt(x * x + y * y) < UiInput::kMoveDeadzone) return false;
  // A tie goes to the vertical: W and D together give (1, 1), which is Up.
  if (std::fabs(x) > std::fabs(y)) {
    out = x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
  } else {
    out = y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
  }
  return true;
}

}  // namespace

UiInput::UiInput(Engine& engine) : engine_(engine), selection_(engine), pointers_(engine, selection_) {
  MatchDevicesToProfile();
  pass_ = engine_.AddPass(FrameStep::Input, "input", [this] { Step(); });
}

// The pass's callback captures `this`, so it must not outlive the object.
UiInput::~UiInput() { engine_.RemovePass(pass_); }

void UiInput::MatchDevicesToProfile() {
  const int touch = engine_.GetDevice().touch ? 1 : 0;
  // profileTouch_ starts at -1, so the first call always sets the devices; later calls act only on
  // a change of profile.
  if (touch == profileTouch_) return;
  profileTouch_ = touch;
  devices_.SetTouchscreenPresent(touch == 1);
  devices_.SetMousePresent(touch == 0);
}

void UiInput::SetFocusedText(TextInput* input) { focusedText_ = Ref<TextInput>(input); }

TextInput* UiInput::FocusedText() const { return focusedText_.Get(); }

void UiInput::AddActions(InputActions& actions) {
  if (std::find(actions_.begin(), actions_.end(), &actions) == actions_.end()) actions_.push_back(&actions);
}

void UiInput::RemoveActions(InputActions& actions) { std::erase(actions_, &actions); }

void UiInput::Step() {
  MatchDevicesToProfile();
  devices_.BeginFrame();
  const DeviceState& state = devices_.State();
  pointers_.Process(state);
  TextInput* text = focusedText_.Get();
  if (text != nullptr && text->IsFocused()) {
    text->ProcessKeys(state.keyboard);
    // A direction still held when the text loses focus then counts as new and moves at once.
    moveHeld_ = false;
  } else {
    Navigate(state);
  }
  // A copy: a handler may register or remove an asset.
  const std::vector<InputActions*> actions = actions_;
  for (InputActions* a : actions) {
    // Looked up in the live list before use, because an earlier handler may have removed it. One
    // added meanwhile waits for the next frame.
    if (std::find(actions_.begin(), actions_.end(), a) != actions_.end()) a->Update(state);
  }
}

void UiInput::Navigate(const DeviceState& state) {
  Object* selected = selection_.Current();
  MoveDirection direction{};
  const float now = engine_.GetTime().RealSinceStartup();
  if (HeldDirection(state, direction)) {
    bool fire = false;
    // A new or changed direction fires at once. Held from 2.0 s, it fires at 2.0, from 2.5 and
    // then 0.1 s after each repeat; a slow frame gives one move, with no catching up.
    if (!moveHeld_ || direction != heldDirection_) {
      fire = true;
      nextRepeat_ = now + kRepeatDelay;
    } else if (now >= nextRepeat_) {
      fire = true;
      nextRepeat_ = now + kRepeatInterval;
    }
    moveHeld_ = true;
    heldDirection_ = direction;
    if (fire) events::Execute<MoveHandler>(selected, [&](MoveHandler& h) { h.OnMove(direction); });
  } else {
    moveHeld_ = false;
  }
  const KeyboardState& k = state.keyboard;
  const GamepadState& pad = state.gamepad;
  const bool submit = (k.present && (k[Key::Enter].pressedThisFrame || k[Key::NumpadEnter].pressedThisFrame)) ||
                      (pad.connected && pad[GamepadButton::South].pressedThisFrame);
  const bool cancel =
      (k.present && k[Key::Escape].pressedThisFrame) || (pad.connected && pad[GamepadButton::East].pressedThisFrame);
  // Read again because OnMove may have moved the selection; cancel does the same after OnSubmit.
  selected = selection_.Current();
  if (submit) events::Execute<SubmitHandler>(selected, [](SubmitHandler& h) { h.OnSubmit(); });
  if (cancel) events::Execute<CancelHandler>(selection_.Current(), [](CancelHandler& h) { h.OnCancel(); });
}

}  // namespace engine
