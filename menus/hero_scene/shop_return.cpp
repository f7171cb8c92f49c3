/*
 * Brings the shop's view and its purchase popup back, each step ending quietly when something it
 * needs is absent.
 */
#include "menus/hero_scene/shop_return.h"

#include "engine/core/object.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/ui_shop_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void ReopenShopTab(ShopManager* shop) {
  if (UIShopManager* view = shop != nullptr ? shop->m_UIShopManager.Get() : nullptr) view->SetCurrentTab();
}

void ShowHiddenPurchase(ui::PopupsManager* popups) {
  // Only a purchase still open comes back: a closed one stays closed.
  if (popups == nullptr || !popups->IsPopupShown(ui::PopupKind::PURCHASE_SHOP_ITEM)) return;
  engine::Object* popup = popups->GetPopupByType(ui::PopupKind::PURCHASE_SHOP_ITEM);
  auto* purchase = popup != nullptr ? popup->Get<PopupPurchaseShopItemHandler>() : nullptr;
  // A popup that was not hidden for a preview is left alone, so calling this twice does not
  // disturb a popup already visible.
  if (purchase != nullptr && purchase->IsHiddenForPreview()) purchase->Hide(false);
}

}  // namespace menus
