/*
 * Switches the info panels, fills the generic texts and answers the reward popup's buttons; label
 * and panel handles that are not bound are skipped.
 */
#include "ui/popups/popup_info_handlers.h"

#include "ui/popups/popups_manager.h"

namespace ui {

void PopupInfoHandler::Setup(int kind) {
  // In the order of the `INFO_KIND` values, because the index is compared with `kind`: 2 activates
  // `m_Skills` and deactivates the others.
  const engine::Ref<engine::Object>* panels[] = {&m_Mastery, &m_Stats, &m_Skills, &m_ArenaTickets};
  for (int i = 0; i < 4; ++i)
    if (engine::Object* panel = panels[i]->Get()) panel->SetActive(i == kind);
}

// No index equals -1, so every bound panel is hidden.
void PopupInfoHandler::DisablePopUp() { Setup(-1); }

void PopupGenericInfoHandler::Setup(const std::string& title, const std::string& description) {
  if (engine::Label* l = m_Title.Get()) l->SetText(title);
  if (engine::Label* l = m_Description.Get()) l->SetText(description);
}

PopupTexts PopupGenericInfoHandler::ShownTexts() const {
  PopupTexts texts;
  if (const engine::Label* l = m_Title.Get()) texts.title = l->Text();
  if (const engine::Label* l = m_Description.Get()) texts.text = l->Text();
  return texts;
}

PopupTolkIDRewardHandler::PopupTolkIDRewardHandler() {
  RegisterCall("OnJoinTolkButtonClicked", &PopupTolkIDRewardHandler::OnJoinTolkButtonClicked);
  RegisterCall("Close", &PopupTolkIDRewardHandler::Close);
}

void PopupTolkIDRewardHandler::Close() { ClosePopup(false, true); }

void PopupTolkIDRewardHandler::OnJoinTolkButtonClicked() {
  // Closes before the account popup is requested, so the two are not open together.
  Close();
  PopupsManager* manager = m_PopupsManager.Get();
  engine::Object* popup = manager != nullptr ? manager->ShowPopup(PopupKind::ACCOUNT) : nullptr;
  if (auto* account = popup != nullptr ? popup->Get<AccountPopupSlot>() : nullptr) account->SetPanelRegister();
}

}  // namespace ui
