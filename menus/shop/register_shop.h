// The shop's registration: the purchase manager in the root's place, the
// purchase section's popup and the store and purchase sections, each
// handed the services the client's persistent root holds.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

class PurchaseManager;
struct PopupPurchaseShopItemServices;
struct ShopServices;

// What the store section and the purchase section use.
ShopServices ShopScreenServices(shell::PersistentManagers& root);
PopupPurchaseShopItemServices PurchaseSectionServices(shell::PersistentManagers& root, PurchaseManager& purchases);

void RegisterShop(shell::PersistentManagers& root);

}  // namespace menus
