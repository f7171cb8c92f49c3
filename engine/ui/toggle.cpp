/*
 * Flips a flag on a left click or a submit, and shows or hides the check graphic through the alpha
 * of its renderer tint.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/ui_graphic.h"

namespace engine {

Graphic* Toggle::CheckGraphic() const { return check_.Get(); }

Toggle::Toggle(const Toggle& other)
    : Focusable(other),
      PointerClickHandler(other),
      SubmitHandler(other),
      on_(other.on_),
      check_(other.check_),
      changed_(other.changed_) {}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_ = Ref<Graphic>(graphic);
  ShowCheck();
}

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  // The flag and the graphic change before the event, so listeners see the new state.
  on_ = on;
  ShowCheck();
  if (notify) changed_.Invoke(on_);
}

void Toggle::ShowCheck() {
  // Zero seconds sets the tint at once, with no fade left running.
  if (Graphic* g = check_.Get()) g->FadeAlpha(on_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (event.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnSubmit() {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnEnabled() {
  Focusable::OnEnabled();
  ShowCheck();
}

}  // namespace engine
