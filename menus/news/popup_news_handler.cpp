/*
 * Shows the last bulletin handed to Setup, or the waiting line while there is none. Setup and
 * OnEnabled both go through Render, and the layout is rebuilt only once the new text is in the
 * label.
 */
#include "menus/news/popup_news_handler.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "menus/news/news_text.h"
#include "menus/settings/settings_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

PopupNewsHandler::PopupNewsHandler(const PopupNewsServices& services) : PopupNewsServices(services) {
  RegisterCall("Close", &PopupNewsHandler::Close);
}

void PopupNewsHandler::OnEnabled() {
  Render();
  RebuildTextLayout(m_Text);
}

void PopupNewsHandler::Setup(std::shared_ptr<const Model::NewsInstanceData> news, bool keepOpen) {
  m_NewsData = std::move(news);
  Render();
  // A popup about to close skips the layout here, because OnEnabled renders and lays out again at
  // the next opening.
  if (keepOpen) {
    RebuildTextLayout(m_Text);
    return;
  }
  if (m_Popups != nullptr) m_Popups->ClosePopup(ui::PopupKind::NEWS);
}

void PopupNewsHandler::Render() {
  engine::Label* text = m_Text.Get();
  if (text == nullptr) return;
  text->SetText(m_NewsData != nullptr ? BuildNewsText(*m_NewsData, SettingsManager::GetCurrentLanguage())
                                      : WaitingText());
}

}  // namespace menus
