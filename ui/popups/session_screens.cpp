/*
 * Passes the backend session's calls on to the input slot, the persistent UI and the popups
 * manager. Each target is looked up when the call comes in, so nothing here goes stale when a
 * manager is destroyed. A missing target turns a command into a no-op and the progression query
 * into false.
 */
#include "ui/popups/session_screens.h"

#include <memory>

#include "core/slots/input_control.h"
#include "core/text/translation.h"
#include "ui/kit/services.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace ui {

void SessionScreens::SetHardInputBlock(bool block) {
  if (InputControl* input = ui::kit::Seated(m_Input)) input->HardBlockInput(block);
}

void SessionScreens::StartMaintenanceCountdown(std::int64_t /*maintenanceMs*/) {
  if (PersistentUIManager* ui = m_PersistentUIManager.Get()) ui->StartMaintenanceCountdown();
}

void SessionScreens::CloseMaintenanceCountdown() {
  if (PersistentUIManager* ui = m_PersistentUIManager.Get()) ui->CloseMaintenanceCountdown();
}

// Two links have to hold: the popups manager must be alive and its menus slot filled. Otherwise
// the season is dropped, not kept for menus that arrive later.
void SessionScreens::SetSeason(std::int32_t seasonNumber) {
  PopupsManager* popups = m_PopupsManager.Get();
  if (MenusUiSlot* menus = popups != nullptr ? popups->m_Menus.Get() : nullptr) menus->SetSeason(seasonNumber);
}

bool SessionScreens::IsShowingProgression() const {
  const PopupsManager* popups = m_PopupsManager.Get();
  const MenusUiSlot* menus = popups != nullptr ? popups->m_Menus.Get() : nullptr;
  return menus != nullptr && menus->IsShowingProgression();
}

void SessionScreens::GoBack() {
  PopupsManager* popups = m_PopupsManager.Get();
  if (MenusUiSlot* menus = popups != nullptr ? popups->m_Menus.Get() : nullptr) menus->GoBack();
}

// The title and the button label go through the translation lookup, while text is stored exactly
// as passed, so the caller hands it over ready to display.
void SessionScreens::EnqueueConfirmation(const std::string& titleId, const std::string& text, const std::string& image,
                                         const std::string& buttonId) {
  PopupsManager* popups = m_PopupsManager.Get();
  if (popups == nullptr) return;
  auto entry = std::make_shared<PopupsManager::QueuedPopup>(PopupKind::CONFIRMATION);
  entry->m_Title = GameUtils::GetTranslationOrTerm(titleId);
  entry->m_Text = text;
  entry->m_ButtonText = GameUtils::GetTranslationOrTerm(buttonId);
  entry->m_ImageId = image;
  popups->EnqueuePopup(entry);
}

}  // namespace ui
