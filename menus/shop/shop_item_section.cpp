/*
 * Closes the section through its purchase popup; with no popup shown, closing succeeds at once.
 */
#include "menus/shop/shop_item_section.h"

#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/purchase_section.h"

namespace menus {

bool ShopItemSection::Close() {
  PopupPurchaseShopItemHandler* popup = ShownPurchaseSection(m_Popups);
  return popup == nullptr || popup->CloseShopItem();
}

}  // namespace menus
