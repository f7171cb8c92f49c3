/*
 * Each write resolves its handle at the moment of the call and skips a null result, so handles may
 * outlive their controls. The two caption functions share one lookup and thus read and write the
 * same label.
 */
#include "ui/kit/controls.h"

#include "engine/input/selection.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace ui::kit {

namespace {

// Null both for a missing button and for a button without a label, so callers have one pointer to
// check.
engine::Label* CaptionOf(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.Get();
  return b != nullptr ? b->GetObject().GetInChildren<engine::Label>(true) : nullptr;
}

}  // namespace

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.Get()) l->SetText(text);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Focusable>& control, bool interactable) {
  if (engine::Focusable* c = control.Get()) c->SetInteractable(interactable);
}

void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
  if (engine::Label* caption = CaptionOf(button)) caption->SetText(text);
}

std::string LabelOf(const engine::Ref<engine::Button>& button) {
  const engine::Label* caption = CaptionOf(button);
  return caption != nullptr ? caption->Text() : std::string();
}

}  // namespace ui::kit
