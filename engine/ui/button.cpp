/*
 * Turns a left click or a submit into clicked_, provided the button is active, enabled and
 * interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& event) {
  if (event.button == PointerButton::Left) Press();
}

void Button::OnSubmit() { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  clicked_.Invoke();
}

}  // namespace engine
