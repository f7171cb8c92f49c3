/*
 * Wires the shop into the running client from what the persistent root holds. RegisterShop creates
 * the purchase manager first, because the root's place, two engine slots and the purchase popup's
 * services all refer to that one object. The popup and the two sections are registered as builder
 * functions, each carrying its own copy of a services struct filled at registration. These structs
 * hold pointers read once from the root and, for some services, addresses of engine slots that can
 * be looked up later.
 */
#include "menus/shop/register_shop.h"

#include "content/database/addressable_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "menus/badges/shop_to_do.h"
#include "menus/links/details_view_links.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/shop_shell_links.h"
#include "menus/section_registry.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_manager.h"
#include "menus/shop/shop_item_section.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_slots.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/services/web3_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

ShopServices ShopScreenServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  ShopServices services;
  // Managers are read here once, so they have to be in the root before this call; one that is
  // replaced later is not picked up. Slots such as `authentication` are passed by address and may
  // be filled afterwards.
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Web3 = root.m_Web3Manager.Get();
  services.m_Authentication = &SlotsOf(engine).authentication;
  services.m_Badges = &engine.Facility<ShopToDo>();
  services.m_Refresh = &MenusRefreshSlot(engine);
  // The order of the assignments matters from here on, since later structs copy earlier fields:
  // the view takes m_ServerData from `services`, the slots take m_Shell from the view, and the
  // marketplace takes m_Browser from the view and m_Popups from the slots.
  UIShopServices& view = services.m_View;
  view.m_Shell = &MenusShellSlot(engine);
  view.m_PersistentUi = object.Get<ui::PersistentUIManager>();
  view.m_ServerData = services.m_ServerData;
  view.m_Browser = &SlotsOf(engine).browser;
  view.m_Flights = object.Get<ui::AnimatedFlyingItemsManager>();
  SlotShopItemServices& slots = view.m_Slots;
  slots.m_Shell = view.m_Shell;
  slots.m_ShopShell = &ShopShellSlot(engine);
  slots.m_Popups = object.Get<ui::PopupsManager>();
  slots.m_TreasureRoom = root.m_TreasureRoomHelperManager.Get();
  SlotShopMarketplaceServices& marketplace = view.m_Marketplace;
  marketplace.m_ServerData = services.m_ServerData;
  marketplace.m_Browser = view.m_Browser;
  marketplace.m_Popups = slots.m_Popups;
  return services;
}

// `purchases` is kept by address, so it has to outlive the popups built with these services.
PopupPurchaseShopItemServices PurchaseSectionServices(shell::PersistentManagers& root, PurchaseManager& purchases) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  PopupPurchaseShopItemServices services;
  PopupPurchaseServices& purchase = services.m_Purchase;
  purchase.m_Popups = object.Get<ui::PopupsManager>();
  purchase.m_Shell = &MenusShellSlot(engine);
  purchase.m_ShopShell = &ShopShellSlot(engine);
  purchase.m_Web3 = root.m_Web3Manager.Get();
  services.m_Purchases = &purchases;
  services.m_DetailsView = &DetailsViewSlot(engine);
  services.m_Addressables = root.m_AddressableManager.Get();
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Browser = &SlotsOf(engine).browser;
  services.m_Achievements = root.m_AchievementsManager.Get();
  services.m_Authentication = &SlotsOf(engine).authentication;
  return services;
}

void RegisterShop(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  PurchaseManagerServices managed;
  managed.m_ServerData = root.m_ServerDataManager.Get();
  managed.m_Web3 = root.m_Web3Manager.Get();
  managed.m_Refresh = &MenusRefreshSlot(engine);
  auto& purchases = root.GetObject().Add<PurchaseManager>(managed);
  engine::Ref<Manager>& place = root.m_PurchaseManager;
  // From here root.Purchases() leads to the shop's manager. Add has already attached it to the
  // root's object, so this step only changes which manager holds the place.
  shell::ReplaceManager(place, static_cast<Manager&>(purchases));
  // The session's purchases and core's store currency, until it goes.
  net::SessionSlotsOf(engine).purchases.Fill(purchases);
  SlotsOf(engine).storeCurrency.Fill(purchases);
  // The services are worked out now and captured by value, because the builder can run after this
  // function has returned and its locals are gone.
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::PURCHASE_SHOP_ITEM,
                    [services = PurchaseSectionServices(root, purchases)](engine::Object& popup) {
                      BuildPurchaseShopItemLayout(popup, services);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 180});
  RegisterSection(
      engine, SECTIONS::STORE,
      [services = ShopScreenServices(root)](engine::Object& section) { BuildShopSection(section, services); },
      {.headerBar = SectionHeaderBar::Shown,
       .screenEvent = net::TrackingService::TrackingEvent::SCREEN_SHOP,
       .back = {.to = SECTIONS::HOME, .tolkIdReward = true},
       .open = [](MenusShellLinks& shell) { shell.SetStoreSection(ShopTab::FEATURED); }});
  ShopItemSectionServices itemSection;
  itemSection.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  // Unlike the store, this section has no header, and back leads to the store, whose own back
  // leads to HOME. It builds just a 1920 by 1080 rect and a ShopItemSection; the purchase controls
  // belong to the popup registered above.
  RegisterSection(engine, SECTIONS::SHOP_ITEM,
                  [itemSection](engine::Object& section) {
                    section.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
                    section.Add<ShopItemSection>(itemSection);
                  },
                  {.header = false, .back = {.to = SECTIONS::STORE}});
}

}  // namespace menus
