// Pointer events: what a handler is told about a pointer (id, button,
// position, movement, what lies under it in hit order, what it pressed and
// drags) and the handler interfaces components implement to hear them. The
// input step sends them to the first object up the parent chain that has a
// handler, calling every enabled handler component of that object.
//
// Ids: a touch's index (0..9), the mouse 0 (its three buttons each have an
// event of their own), and -1 for an event the game code makes itself (to
// forward a gesture to a scroll view).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_button.h"

namespace engine {

class Component;
class Object;

inline constexpr float kDragThresholdPixels = 10.0f;

// Something under a pointer: a hit-test graphic (distance 0) or a collider
// hit by a ray from the event camera.
struct PointerHit {
  Object* object = nullptr;
  Component* source = nullptr;  // the graphic or collider hit
  float distance = 0.0f;
  Vec3 worldPoint{};
  bool graphic = false;
};

class PointerEvent {
 public:
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vec2 position;
  Vec2 delta;          // movement this frame
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  // Everything under the pointer, in hit order (topmost graphic first, then
  // colliders nearest first).
  std::vector<PointerHit> hits;
  PointerHit pressHit;  // the first hit when the press began

  Ref<Object> enter;  // the innermost hovered object
  std::vector<Ref<Object>> hovered;
  Ref<Object> press;     // the handler that took the press (or the click handler)
  Ref<Object> rawPress;  // what was under the pointer at the press
  Ref<Object> lastPress;
  Ref<Object> drag;  // the drag handler found at the press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0.0;
  bool used = false;

  Object* Current() const { return hits.empty() ? nullptr : hits.front().object; }
  void Use() { used = true; }
  bool IsMoving() const { return delta.SqrLength() > 0.0f; }
};

struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
struct InitializePotentialDragHandler {
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEvent& event) = 0;
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down };

struct MoveHandler {
  virtual ~MoveHandler() = default;
  virtual void OnMove(MoveDirection direction) = 0;
};
struct SubmitHandler {
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};
struct CancelHandler {
  virtual ~CancelHandler() = default;
  virtual void OnCancel() = 0;
};

namespace events {

// Calls `fn` on every active, enabled component of `target` implementing H;
// true when there was one. An exception from a handler is journalled.
template <class H, class F>
bool Execute(Object* target, F&& fn);
// The first object from `start` up the parent chain with a handler of H.
template <class H>
Object* HandlerOf(Object* start);
// Executes on that object; returns it (or null).
template <class H, class F>
Object* ExecuteUp(Object* start, F&& fn);

}  // namespace events

}  // namespace engine

#include "engine/input/pointer_event_dispatch.h"
