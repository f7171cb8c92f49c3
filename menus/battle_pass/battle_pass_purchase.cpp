/*
 * Forwards a battle pass purchase to the purchase manager and turns a failure reason into a
 * confirmation popup.
 */
#include "menus/battle_pass/battle_pass_purchase.h"

#include <utility>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "shell/root/purchase_control.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void BuyBattlePassOffer(engine::Engine& engine, shell::PurchaseControl* purchases, ui::PopupsManager* popups,
                        const std::string& shopItemId, std::function<void()> onComplete) {
  // Neither callback runs on this path, so `onComplete` must not be relied on to signal the end of
  // the attempt.
  if (purchases == nullptr) {
    engine.GetJournal().Error("menus.battlepass", "no purchase manager to buy " + shopItemId);
    return;
  }
  purchases->BuyShopItem(
      shopItemId, {},
      [popups](const std::string& reason) {
        // Without popups the failure reason is dropped here.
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
