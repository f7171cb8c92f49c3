// The popups manager as the app shell drives it: confirmations given by
// text ids, a scene's popups by the scene manager's number and the shown
// popups' texts.
#include <utility>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/popups/popups_manager.h"

namespace ui {

void PopupsManager::ShowConfirmation(ConfirmationPopup popup, bool ignoreBackgroundClick) {
  ShowPopupConfirmation(PopupConfirmationOptions{
      .title = GameUtils::GetTranslationOrTerm(popup.titleId),
      .text = GameUtils::GetTranslationOrTerm(popup.textId),
      .confirmText = GameUtils::GetTranslationOrTerm(popup.acceptId),
      .onConfirm = std::move(popup.onAccept),
      .cancelText = popup.cancelId.empty() ? std::string() : GameUtils::GetTranslationOrTerm(popup.cancelId),
      .onCancel = std::move(popup.onCancel),
      .ignoreBackgroundClick = ignoreBackgroundClick});
}

engine::Task PopupsManager::LoadScenePopups(int scene, bool clearPopups) {
  // The scene manager's numbers are the popup scenes' numbers.
  co_await LoadScenePopups(static_cast<PopupScene>(scene), clearPopups);
}

std::vector<shell::PopupsControl::ShownPopup> PopupsManager::ShownPopups() const {
  std::vector<ShownPopup> shown;
  for (const engine::Ref<engine::Object>& ref : m_PopupsShown) {
    const engine::Object* popup = ref.Get();
    const PopupHandler* handler = popup != nullptr ? popup->Get<PopupHandler>() : nullptr;
    if (handler == nullptr) continue;
    const PopupTexts texts = handler->ShownTexts();
    shown.push_back({PopupKindName(handler->m_PopupType), texts.title, texts.text});
  }
  return shown;
}

}  // namespace ui
