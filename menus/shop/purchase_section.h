// The purchase section of a shop item: the menus switch to SHOP_ITEM with
// the header's home bar hidden and the PURCHASE_SHOP_ITEM popup set up with
// what its tile hands it.
#pragma once

#include "menus/shop/popup_purchase_shop_item_handler.h"

namespace ui {
class PopupsManager;
}

namespace menus {

class MenusShellLinks;
class ShopShellLinks;

// Opens the section over the loaded menus `shell` (nothing without them).
void SetPurchaseShopItemSection(MenusShellLinks* shell, ShopShellLinks* shopShell, ui::PopupsManager* popups,
                                const ShopItemPurchase& purchase);
// The shown purchase section; null while none.
PopupPurchaseShopItemHandler* ShownPurchaseSection(const ui::PopupsManager* popups);

}  // namespace menus
