// `PointerModule`: turns each frame's touches and mouse into pointer events.
// Per pointer: what is under it (hit-test graphics topmost first, then the
// hit sources' colliders nearest first); enter and exit as the innermost
// hovered object changes (exits first); down on a press; begin-drag once it
// has moved 10 pixels from the press (cancelling the click only when the drag
// handler is not the press handler); on release up, then click when released
// over the press handler while still eligible, or else drop, then end-drag.
// Touches hover only while down; the mouse hovers always.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/input/input_devices.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Engine;
class HitSource;
class Selection;

class PointerModule {
 public:
  PointerModule(Engine& engine, Selection& selection);

  void AddHitSource(HitSource& source);
  void RemoveHitSource(HitSource& source);
  // Everything under a screen point, in hit order.
  std::vector<PointerHit> HitsAt(Vec2 screenPoint);

  // The input step.
  void Process(const DeviceState& state);

  // The live events, for tests and tools: a held touch, or a mouse button.
  const PointerEvent* Touch(int id) const;
  const PointerEvent& Mouse(PointerButton button) const { return mouse_[static_cast<std::size_t>(button)]; }
  // Whether any pointer is over a hit-test graphic (the code's "pointer over
  // UI" check).
  bool IsOverUi(int pointerId) const;

 private:
  void ProcessTouches(const TouchscreenState& touches);
  void ProcessMouse(const MouseState& mouse);
  void Press(PointerEvent& event);
  void Release(PointerEvent& event);
  void Drag(PointerEvent& event);
  void Hover(PointerEvent& event, Object* target);
  void DeselectIfElsewhere(Object* pressed);

  Engine& engine_;
  Selection& selection_;
  std::vector<HitSource*> sources_;
  std::array<PointerEvent, kMaxTouches> touches_{};
  std::array<bool, kMaxTouches> touchLive_{};
  std::array<PointerEvent, 3> mouse_{};
  bool mouseSeen_ = false;
};

}  // namespace engine
