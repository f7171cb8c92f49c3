// The popups manager as the app shell drives it: confirmations given by
// text ids, a scene's popups by the scene manager's number, the shown
// popups' texts, and the configuration read from its asset.
#include <utility>

#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/popups/popup_configuration.h"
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

engine::Task PopupsManager::LoadConfiguration(bool& ok) {
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  engine::Handle<engine::JsonAsset> load = assets.Load<engine::JsonAsset>(m_ConfigurationAddress);
  co_await engine::Until([&load] { return !load.IsValid() || load.IsDone(); });
  const engine::JsonAsset* record = load.Result();
  std::string error;
  if (record == nullptr || record->data == nullptr) {
    error = "it could not be loaded";
  } else {
    m_EditorPopupConfig = ReadPopupConfiguration(*record->data, error);
  }
  if (load.IsValid()) assets.Release(load);
  if (!error.empty()) {
    ok = false;
    GameUtils::GameLog::LogError("The popup configuration \"" + m_ConfigurationAddress + "\" is unusable: " + error,
                                 true);
  }
}

}  // namespace ui
