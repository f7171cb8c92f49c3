#include "menus/shop/register_shop.h"

#include "engine/core/object.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterShop(shell::PersistentManagers& root) {
  auto& purchases = root.GetObject().Add<PurchaseManager>();
  engine::Ref<Manager>& place = root.m_PurchaseManager;
  shell::ReplaceManager(place, static_cast<Manager&>(purchases));
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::PURCHASE_SHOP_ITEM, BuildPurchaseShopItemLayout);
}

}  // namespace menus
