/*
 * Turns press, move and release of a single pointer into touch 0 or the left mouse button,
 * choosing by the device's touch flag at each call.
 */
#include "engine/input/device_pointer.h"

#include "engine/core/engine.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"

namespace engine {

namespace {

Devices& DevicesOf(Engine& engine) { return engine.Facility<UiInput>().GetDevices(); }

}  // namespace

void PressPointer(Engine& engine, Vec2 point) {
  Devices& devices = DevicesOf(engine);
  if (engine.GetDevice().touch) {
    devices.TouchDown(0, point);
    return;
  }
  // Moved first, so that the press lands on the point and not where the mouse was before.
  devices.MouseMoveTo(point);
  devices.MouseButtonDown(MouseButton::Left);
}

void MovePointer(Engine& engine, Vec2 point) {
  Devices& devices = DevicesOf(engine);
  if (engine.GetDevice().touch) {
    devices.TouchMove(0, point);
    return;
  }
  devices.MouseMoveTo(point);
}

void ReleasePointer(Engine& engine) {
  Devices& devices = DevicesOf(engine);
  if (engine.GetDevice().touch) {
    devices.TouchUp(0);
    return;
  }
  devices.MouseButtonUp(MouseButton::Left);
}

}  // namespace engine
