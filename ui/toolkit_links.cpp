/*
 * Puts itself into the popup and input-block slots on creation and passes their calls on to the
 * two managers, with a fallback when one is absent.
 */
#include "ui/toolkit_links.h"

#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "ui/popups/popups_manager.h"

namespace ui {

void ToolkitLinks::OnCreate() {
  ToolkitSlots& slots = GetEngine().Facility<ToolkitSlots>();
  slots.popups.Fill(*this);
  slots.inputBlock.Fill(*this);
}

void ToolkitLinks::OnDestroyed() {
  ToolkitSlots& slots = GetEngine().Facility<ToolkitSlots>();
  // Clears a slot only if it still holds this object, so a later filler stays.
  if (slots.popups.Get() == this) slots.popups.Clear();
  if (slots.inputBlock.Get() == this) slots.inputBlock.Clear();
}

bool ToolkitLinks::IsAnyPopupShown() const {
  const PopupsManager* popups = m_PopupsManager.Get();
  return popups != nullptr && popups->IsAnyPopupShown();
}

bool ToolkitLinks::CloseLastShownPopup() {
  PopupsManager* popups = m_PopupsManager.Get();
  // Without a manager nothing is open, which counts as closed.
  return popups == nullptr || popups->CloseLastShownPopup();
}

void ToolkitLinks::BlockInputDuringSeconds(float seconds) {
  if (shell::InputManager* input = m_InputManager.Get()) input->BlockInputDuringSeconds(seconds);
}

}  // namespace ui
