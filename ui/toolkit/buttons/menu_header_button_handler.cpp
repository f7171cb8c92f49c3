/*
 * The setters share one pattern: resolve a bound handle, let `Require` journal it when it is
 * missing, and return without effect in that case. Handles are resolved anew on each call and no
 * state is kept here, so what was set lives in the icon, the animator, the visuals and the button.
 */
#include "ui/toolkit/buttons/menu_header_button_handler.h"

#include <string>

#include "core/utils/hierarchy.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace ui {

// Hands `set` back unchanged, so a caller can report and bail out in one condition. The hierarchy
// path tells apart the buttons that share this class.
bool MenuHeaderButtonHandler::Require(bool set, const char* field) const {
  if (!set) {
    GetEngine().GetJournal().Error("ui", std::string("MenuHeaderButtonHandler: ") + field + " is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  }
  return set;
}

void MenuHeaderButtonHandler::SetActive(bool active) {
  engine::Image* icon = m_Icon.Get();
  if (!Require(icon != nullptr, "m_Icon")) return;
  // Null takes off the grey material the other branch puts on. If no desaturate material is
  // available, the icon keeps the material it has.
  if (active) {
    icon->SetMaterial(nullptr);
  } else if (std::shared_ptr<engine::Material> grey = GameUtils::GetDesaturateMaterial()) {
    icon->SetMaterial(std::move(grey));
  }
}

void MenuHeaderButtonHandler::SetButtonSelected(bool selected) {
  engine::Animator* animator = m_Animator.Get();
  if (!Require(animator != nullptr, "m_Animator")) return;
  // A selection made while the animator's object is inactive is dropped, not stored; it has to be
  // set again once the object is active.
  if (animator->GetObject().ActiveSelf()) animator->SetInteger("Clicked", selected ? 1 : 0);
}

void MenuHeaderButtonHandler::SetTutorialHighlightActive(bool active) {
  ButtonVisuals* visuals = m_ButtonVisuals.Get();
  if (!Require(visuals != nullptr, "m_ButtonVisuals")) return;
  // Unlike missing visuals, a missing highlight is skipped without a journal line.
  if (engine::Object* highlight = visuals->m_TutorialHighlight.Get()) highlight->SetActive(active);
}

void MenuHeaderButtonHandler::ChangeSelectedState(ButtonVisualState state) {
  ButtonVisuals* visuals = m_ButtonVisuals.Get();
  if (!Require(visuals != nullptr, "m_ButtonVisuals")) return;
  visuals->ChangeSelectedState(state);
}

engine::RectNode* MenuHeaderButtonHandler::GetRectTransform() const { return GetObject().Get<engine::RectNode>(); }

void MenuHeaderButtonHandler::SetInteractuable(bool interactable) {
  engine::Button* button = m_Button.Get();
  if (!Require(button != nullptr, "m_Button")) return;
  button->SetInteractable(interactable);
}

}  // namespace ui
