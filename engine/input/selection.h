// Selection: the event system's current and first selected objects, and
// `Focusable`, the base of everything that can be selected (buttons, toggles,
// sliders, dropdowns, text inputs). Selecting an object calls OnDeselected
// on the components of the one before and OnSelected on its own.
// Navigation moves the selection to an explicit neighbour or, automatically,
// to the focusable whose centre scores best in that direction from the edge
// of the current one (closeness along the direction over the squared
// distance).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Engine;
class Focusable;

class Selection {
 public:
  explicit Selection(Engine& engine) : engine_(engine) {}

  Object* Current() const { return current_.Get(); }
  Object* FirstSelected() const { return first_.Get(); }
  void SetFirstSelected(Object* object) { first_ = Ref<Object>(object); }
  // Null clears it. A call from inside a select or deselect hook is refused
  // (journal warning).
  void SetSelected(Object* object);

  // Enabled focusables in the order they were enabled, for the search.
  const std::vector<Focusable*>& Focusables() const { return focusables_; }
  void Add(Focusable& focusable);
  void Remove(Focusable& focusable);

 private:
  Engine& engine_;
  Ref<Object> current_;
  Ref<Object> first_;
  std::vector<Focusable*> focusables_;
  bool selecting_ = false;
};

enum class NavigationMode : std::uint8_t { None, Horizontal, Vertical, Automatic, Explicit };

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Ref<Focusable> up;
  Ref<Focusable> down;
  Ref<Focusable> left;
  Ref<Focusable> right;
};

enum class FocusState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

class Focusable : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerEnterHandler,
                  public PointerExitHandler,
                  public MoveHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every group above allow it.
  bool IsInteractable() const;

  const Navigation& GetNavigation() const { return navigation_; }
  void SetNavigation(Navigation navigation) { navigation_ = std::move(navigation); }

  // The neighbour that navigation in a direction goes to, or null.
  Focusable* FindOnLeft() const;
  Focusable* FindOnRight() const;
  Focusable* FindOnUp() const;
  Focusable* FindOnDown() const;
  // The automatic search in a world direction.
  Focusable* FindInDirection(Vec3 direction) const;

  // Makes this the selected object.
  void Select();
  bool IsSelected() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPressed() const { return pressed_; }
  FocusState State() const;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  Focusable() = default;
  Focusable(const Focusable& other);
  Selection& GetSelection() const;

 private:
  bool interactable_ = true;
  Navigation navigation_;
  bool pointerInside_ = false;
  bool pressed_ = false;
};

}  // namespace engine
