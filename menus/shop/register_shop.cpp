#include "menus/shop/register_shop.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/links/menus_shell_links.h"
#include "menus/section_registry.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_manager.h"
#include "menus/shop/shop_item_section.h"
#include "menus/shop/shop_layout.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterShop(shell::PersistentManagers& root) {
  auto& purchases = root.GetObject().Add<PurchaseManager>();
  engine::Ref<Manager>& place = root.m_PurchaseManager;
  shell::ReplaceManager(place, static_cast<Manager&>(purchases));
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::PURCHASE_SHOP_ITEM, BuildPurchaseShopItemLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 180});
  RegisterSection(root.GetEngine(), SECTIONS::STORE, BuildShopSection,
                  {.headerBar = SectionHeaderBar::Shown,
                   .screenEvent = net::TrackingService::TrackingEvent::SCREEN_SHOP,
                   .back = {.to = SECTIONS::HOME, .tolkIdReward = true},
                   .open = [](MenusShellLinks& shell) { shell.SetStoreSection(ShopTab::FEATURED); }});
  RegisterSection(root.GetEngine(), SECTIONS::SHOP_ITEM,
                  [](engine::Object& section) {
                    section.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
                    section.Add<ShopItemSection>();
                  },
                  {.header = false, .back = {.to = SECTIONS::STORE}});
}

}  // namespace menus
