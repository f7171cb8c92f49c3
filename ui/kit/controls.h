// Null-safe writes to a screen's controls: each takes the handle a layout
// filled and does nothing when the control is missing or destroyed, so a
// screen's code needs no `if (Label* l = ref.Get())` around every write.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace engine {
class Button;
class Focusable;
class Label;
}  // namespace engine

namespace ui::kit {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
// Activates or deactivates the object (of a component: the object it is on).
void SetShown(const engine::Ref<engine::Object>& object, bool shown);
template <class C>
void SetShown(const engine::Ref<C>& control, bool shown) {
  if (C* c = control.Get()) c->GetObject().SetActive(shown);
}
// Enables or disables the component itself (an image that stops drawing,
// say), its object staying as it is.
template <class C>
void SetEnabled(const engine::Ref<C>& component, bool enabled) {
  if (C* c = component.Get()) c->SetEnabled(enabled);
}
// A button, field or dropdown (any selectable control).
void SetInteractable(const engine::Ref<engine::Focusable>& control, bool interactable);
// The text of the button's caption (the first label below it).
void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text);
// The caption's text; "" without a button or caption.
std::string LabelOf(const engine::Ref<engine::Button>& button);

}  // namespace ui::kit
