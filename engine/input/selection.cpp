/*
 * Keeps track of the one selected object and moves the selection between focusable components by
 * press or direction. `Focusable` components register themselves with `Selection` while enabled,
 * and that list is what directional search scans. Pointer calls set the pressed and hovered flags,
 * which `State` combines with the selection and the interactable setting. Every change of
 * selection goes through `SetSelected`, which tells the old object before the new one.
 */
#include "engine/input/selection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/ui_input.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"

namespace engine {

namespace {

// Calls `hook` on each enabled component of an active object. The tracked copy of the list lets a
// hook add, remove or destroy components while the loop runs.
template <class Hook>
void CallOn(Object* object, Hook hook) {
  if (object == nullptr || !object->ActiveInTree()) return;
  std::vector<Ref<Component>> components;
  for (std::size_t i = 0; i < object->ComponentCount(); ++i) components.emplace_back(object->ComponentAt(i));
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (c != nullptr && c->IsActiveAndEnabled()) hook(*c);
  }
}

// The point where a ray from the rectangle's centre in `dir` leaves it.
Vec2 PointOnRectEdge(const Rect& rect, Vec2 dir) {
  // A zero direction would divide by zero below; the local origin is returned instead.
  if (dir.x == 0.0f && dir.y == 0.0f) return {};
  const float largest = std::max(std::fabs(dir.x), std::fabs(dir.y));
  // Scales the larger part to 1 so the point reaches an edge. For a 200 by 100 rectangle centred
  // on the origin, (2, 1) becomes (1, 0.5) and gives (100, 25).
  dir = dir / largest;
  const Vec2 c = rect.Center();
  return {c.x + rect.width * dir.x * 0.5f, c.y + rect.height * dir.y * 0.5f};
}

}  // namespace

void Selection::SetSelected(Object* object) {
  // Reached when an `OnSelected` or `OnDeselected` hook tries to change the selection itself. The
  // inner call is dropped, so the outer one finishes as begun.
  if (selecting_) {
    engine_.GetJournal().Warning("ui.selection", "SetSelected called while a selection is in progress; ignored");
    return;
  }
  // Selecting the same object again calls no hooks.
  if (object == current_.Get()) return;
  selecting_ = true;
  Object* previous = current_.Get();
  CallOn(previous, [](Component& c) { c.OnDeselected(); });
  // Changed between the two hooks: `OnDeselected` still sees the old object as current,
  // `OnSelected` already sees the new one.
  current_ = Ref<Object>(object);
  CallOn(object, [](Component& c) { c.OnSelected(); });
  selecting_ = false;
}

void Selection::Add(Focusable& focusable) {
  if (std::find(focusables_.begin(), focusables_.end(), &focusable) == focusables_.end())
    focusables_.push_back(&focusable);
}

void Selection::Remove(Focusable& focusable) { std::erase(focusables_, &focusable); }

// Copies the settings only. The pressed and hovered flags are left out, so a copy made during a
// press does not start out pressed.
Focusable::Focusable(const Focusable& other)
    : Component(other),
      PointerDownHandler(other),
      PointerUpHandler(other),
      PointerEnterHandler(other),
      PointerExitHandler(other),
      MoveHandler(other),
      interactable_(other.interactable_),
      navigation_(other.navigation_) {}

Selection& Focusable::GetSelection() const { return GetEngine().Facility<UiInput>().GetSelection(); }

void Focusable::SetInteractable(bool value) {
  interactable_ = value;
  // A disabled control gives up the selection. Turning it back on does not select it again.
  if (!value && IsSelected()) GetSelection().SetSelected(nullptr);
}

// Its own flag and the groups around it must both allow it.
bool Focusable::IsInteractable() const { return interactable_ && GroupEffectAt(GetObject()).interactable; }

// `IsCreated` is asked first, so the engine and object are not reached for before the component
// has them.
bool Focusable::IsSelected() const { return IsCreated() && GetSelection().Current() == &GetObject(); }

// The order of the tests is the priority. A selected control held down shows Pressed, and falls
// back to Selected when the pointer slides off it.
FocusState Focusable::State() const {
  if (!IsInteractable()) return FocusState::Disabled;
  if (pressed_ && pointerInside_) return FocusState::Pressed;
  if (IsSelected()) return FocusState::Selected;
  if (pointerInside_) return FocusState::Highlighted;
  return FocusState::Normal;
}

void Focusable::Select() {
  if (IsActiveAndEnabled()) GetSelection().SetSelected(&GetObject());
}

void Focusable::OnPointerDown(PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  // With navigation mode None a press does not take the selection, but the control still shows as
  // pressed.
  if (IsInteractable() && navigation_.mode != NavigationMode::None) Select();
  pressed_ = true;
}

void Focusable::OnPointerUp(PointerEvent& event) {
  if (event.button == PointerButton::Left) pressed_ = false;
}

void Focusable::OnPointerEnter(PointerEvent& /*event*/) { pointerInside_ = true; }
void Focusable::OnPointerExit(PointerEvent& /*event*/) { pointerInside_ = false; }

// Finds the best neighbour from the point where `direction` leaves this rectangle. The score is
// the distance along the direction divided by the squared distance, which favours near and
// straight: 100 straight ahead scores 0.01, 50 ahead 0.02, and 100 ahead with 100 sideways only
// 0.005.
Focusable* Focusable::FindInDirection(Vec3 direction) const {
  const Vec3 dir = direction.Normalized();
  const RectNode* node = GetObject().Get<RectNode>();
  if (node == nullptr) return nullptr;
  const Transform& t = GetObject().GetTransform();
  // The edge is found in the object's own space, so rotation is undone here and put back by
  // `TransformPoint`.
  const Vec3 localDir = t.Rotation().Inverse() * dir;
  const Vec2 edge = PointOnRectEdge(node->Rect(), {localDir.x, localDir.y});
  const Vec3 from = t.TransformPoint({edge.x, edge.y, 0.0f});
  float best = -std::numeric_limits<float>::infinity();
  Focusable* pick = nullptr;
  for (Focusable* other : GetSelection().Focusables()) {
    if (other == this || !other->IsInteractable() || other->navigation_.mode == NavigationMode::None) continue;
    const RectNode* otherNode = other->GetObject().Get<RectNode>();
    if (otherNode == nullptr) continue;
    const Vec2 c = otherNode->Rect().Center();
    const Vec3 centre = other->GetObject().GetTransform().TransformPoint({c.x, c.y, 0.0f});
    const Vec3 toOther = centre - from;
    const float along = Vec3::Dot(dir, toOther);
    // Leaves out anything beside or behind, and also a centre exactly on `from`, which would
    // divide by zero below.
    if (along <= 0.0f) continue;
    const float score = along / toOther.SqrLength();
    // On a tie the one registered first wins.
    if (score > best) {
      best = score;
      pick = other;
    }
  }
  return pick;
}

namespace {

Focusable* Explicit(const Ref<Focusable>& ref) { return ref.Get(); }

}  // namespace

Focusable* Focusable::FindOnLeft() const {
  // Explicit links are taken as given, with no search; an unset or destroyed one gives null.
  if (navigation_.mode == NavigationMode::Explicit) return Explicit(navigation_.left);
  if (navigation_.mode == NavigationMode::Horizontal || navigation_.mode == NavigationMode::Automatic) {
    // Left is the object's own left, so a rotated control searches along its rotated axis.
    return FindInDirection(GetObject().GetTransform().Rotation() * Vec3{-1.0f, 0.0f, 0.0f});
  }
  return nullptr;
}

Focusable* Focusable::FindOnRight() const {
  if (navigation_.mode == NavigationMode::Explicit) return Explicit(navigation_.right);
  if (navigation_.mode == NavigationMode::Horizontal || navigation_.mode == NavigationMode::Automatic) {
    return FindInDirection(GetObject().GetTransform().Rotation() * Vec3{1.0f, 0.0f, 0.0f});
  }
  return nullptr;
}

Focusable* Focusable::FindOnUp() const {
  if (navigation_.mode == NavigationMode::Explicit) return Explicit(navigation_.up);
  // Vertical answers only up and down, Horizontal only left and right, and Automatic all four.
  if (navigation_.mode == NavigationMode::Vertical || navigation_.mode == NavigationMode::Automatic) {
    return FindInDirection(GetObject().GetTransform().Rotation() * Vec3{0.0f, 1.0f, 0.0f});
  }
  return nullptr;
}

Focusable* Focusable::FindOnDown() const {
  if (navigation_.mode == NavigationMode::Explicit) return Explicit(navigation_.down);
  if (navigation_.mode == NavigationMode::Vertical || navigation_.mode == NavigationMode::Automatic) {
    return FindInDirection(GetObject().GetTransform().Rotation() * Vec3{0.0f, -1.0f, 0.0f});
  }
  return nullptr;
}

void Focusable::OnMove(MoveDirection direction) {
  Focusable* next = nullptr;
  switch (direction) {
    case MoveDirection::Left:
      next = FindOnLeft();
      break;
    case MoveDirection::Right:
      next = FindOnRight();
      break;
    case MoveDirection::Up:
      next = FindOnUp();
      break;
    case MoveDirection::Down:
      next = FindOnDown();
      break;
  }
  // An explicit link can name a disabled component, which the search would not find. With no
  // usable neighbour the selection stays where it is.
  if (next != nullptr && next->IsActiveAndEnabled()) next->Select();
}

void Focusable::OnEnabled() { GetSelection().Add(*this); }

void Focusable::OnDisabled() {
  // The list holds plain pointers, so a component must leave it before it goes away.
  GetSelection().Remove(*this);
  // Events skip disabled components, so the matching exit or up would never arrive and the control
  // would come back looking hovered or pressed.
  pointerInside_ = false;
  pressed_ = false;
}

}  // namespace engine
