#include "menus/battle_pass/battle_pass_purchase.h"

#include <utility>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/purchase_control.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void BuyBattlePassOffer(engine::Engine& engine, const std::string& shopItemId, std::function<void()> onComplete) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  shell::PurchaseControl* purchases = root != nullptr ? root->Purchases() : nullptr;
  if (purchases == nullptr) {
    engine.GetJournal().Error("menus.battlepass", "no purchase manager to buy " + shopItemId);
    return;
  }
  purchases->BuyShopItem(
      shopItemId, {},
      [&engine](const std::string& reason) {
        ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
        if (popups == nullptr) return;
        ui::PopupConfirmationOptions options;
        options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ERROR");
        options.text = reason;
        options.confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_OK");
        popups->ShowPopupConfirmation(std::move(options));
      },
      std::move(onComplete));
}

}  // namespace menus
