// The harness's input methods: device events for the next input step, and
// gestures that step frames themselves. Only tests press through the
// harness, so they live in the engine's testing room.
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/input/ui_input.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"

namespace engine {

namespace {

MouseButton ToMouse(PointerButton button) {
  switch (button) {
    case PointerButton::Left:
      return MouseButton::Left;
    case PointerButton::Right:
      return MouseButton::Right;
    case PointerButton::Middle:
      return MouseButton::Middle;
  }
  return MouseButton::Left;
}

}  // namespace

Devices& Harness::GetDevices() { return engine_->Facility<UiInput>().GetDevices(); }

// Only changes device state; a `Step` has to follow for the press to be read. On a touch device
// `id` names the finger and `button` is ignored, with a mouse it is the reverse.
void Harness::PointerDown(int id, Vec2 position, PointerButton button) {
  Devices& devices = GetDevices();
  if (engine_->GetDevice().touch) {
    if (!devices.TouchDown(id, position)) {
      GetJournal().Error("harness", "PointerDown: touch " + std::to_string(id) + " is already down or out of range");
    }
    return;
  }
  // Moved first, so the press lands at `position` and not where the mouse was.
  devices.MouseMoveTo(position);
  devices.MouseButtonDown(ToMouse(button));
}

void Harness::PointerMove(int id, Vec2 position) {
  Devices& devices = GetDevices();
  if (engine_->GetDevice().touch) {
    if (!devices.TouchMove(id, position)) {
      GetJournal().Error("harness", "PointerMove: touch " + std::to_string(id) + " is not down");
    }
    return;
  }
  devices.MouseMoveTo(position);
}

// Takes no position: the pointer is released where it last was.
void Harness::PointerUp(int id, PointerButton button) {
  Devices& devices = GetDevices();
  if (engine_->GetDevice().touch) {
    if (!devices.TouchUp(id)) GetJournal().Error("harness", "PointerUp: touch " + std::to_string(id) + " is not down");
    return;
  }
  devices.MouseButtonUp(ToMouse(button));
}

// Steps between down and up, so that the press and the release fall in different frames.
void Harness::Tap(Vec2 position) {
  PointerDown(0, position);
  Step();
  PointerUp(0);
  Step();
}

void Harness::Tap(const Object& widget) {
  // Layouts changed since the last frame are placed first, so that a control
  // of a layout built just now is aimed at where it will stand.
  GetEngine().Facility<LayoutRebuilder>().RebuildQueued();
  const RectNode* node = widget.Get<RectNode>();
  // Without a rectangle the object's own x and y serve as the screen point.
  if (node == nullptr) {
    const Vec3 p = widget.GetTransform().Position();
    Tap(Vec2{p.x, p.y});
    return;
  }
  Tap(node->ScreenRect().Center());
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
  // Keeps the division below from dividing by zero.
  if (steps < 1) steps = 1;
  PointerDown(0, from);
  Step();
  // With 4 steps from x 0 to 100 the pointer visits 25, 50, 75 and 100; the last `t` is exactly 1.
  // Counting press and release, the gesture takes 4 + 2 = 6 frames.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(0, from + (to - from) * t);
    Step();
  }
  PointerUp(0);
  Step();
}

void Harness::KeyDown(Key key) { GetDevices().KeyDown(key); }
void Harness::KeyUp(Key key) { GetDevices().KeyUp(key); }

void Harness::GamepadDown(GamepadButton button) {
  Devices& devices = GetDevices();
  // Connected first, so a test need not plug in a gamepad; `GamepadUp` leaves the connection as it
  // is.
  devices.SetGamepadConnected(true);
  devices.GamepadButtonDown(button);
}

void Harness::GamepadUp(GamepadButton button) { GetDevices().GamepadButtonUp(button); }

void Harness::SetStick(Stick stick, Vec2 value) {
  Devices& devices = GetDevices();
  devices.SetGamepadConnected(true);
  devices.SetStick(stick, value);
}

void Harness::SetGamepadConnected(bool connected) { GetDevices().SetGamepadConnected(connected); }

void Harness::Scroll(Vec2 position, Vec2 amount) {
  Devices& devices = GetDevices();
  // Makes a mouse present without asking whether the device is a touch one.
  devices.SetMousePresent(true);
  devices.MouseMoveTo(position);
  devices.MouseScroll(amount);
}

void Harness::Type(TextInput& field, std::string_view text) {
  if (!field.IsFocused()) field.Activate();
  // Asked again, because `Activate` may leave the field without focus; then no text is typed and
  // the journal gets an error.
  if (!field.IsFocused()) {
    GetJournal().Error("harness", "Type: the field '" + field.GetObject().Name() + "' cannot take the focus");
    return;
  }
  field.Type(text);
}

}  // namespace engine
