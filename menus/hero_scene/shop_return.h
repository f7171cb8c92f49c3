// The way back to the shop after a skin's cutscene or preview that the
// shop started: its current tab opens again and the purchase popup the
// preview hid shows again.
#pragma once

namespace ui {
class PopupsManager;
}

namespace menus {

class ShopManager;

// The shop screen's current tab, selected and scrolled to; nothing without
// a shop (the store not loaded).
void ReopenShopTab(ShopManager* shop);

// The purchase popup a preview hid, with its background; nothing while no
// purchase popup is open.
void ShowHiddenPurchase(ui::PopupsManager* popups);

}  // namespace menus
