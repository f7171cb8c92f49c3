/*
 * Passes pointer events on to the popup, which starts and stops the max-level preview.
 */
#include "menus/details/upgrade_skill_max_button.h"

#include "menus/details/popup_skill_details_handler.h"

namespace menus {

void UpgradeSkillMaxButton::OnPointerDown(engine::PointerEvent& /*event*/) {
  if (PopupSkillDetailsHandler* popup = m_PopupSkillDetails.Get()) popup->StartPreviewSkillAtMaxLevel();
}

void UpgradeSkillMaxButton::OnPointerUp(engine::PointerEvent& /*event*/) {
  if (PopupSkillDetailsHandler* popup = m_PopupSkillDetails.Get()) popup->StopPreviewSkillAtMaxLevel();
}

// Sliding off the button also ends the preview. Stop can therefore be called with no preview
// running, for instance when the pointer leaves after a release.
void UpgradeSkillMaxButton::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (PopupSkillDetailsHandler* popup = m_PopupSkillDetails.Get()) popup->StopPreviewSkillAtMaxLevel();
}

}  // namespace menus
