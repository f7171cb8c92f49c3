/*
 * Lets notification code act on the menus without holding any of their screens. Each call looks
 * the shell up again through the engine, so nothing is cached between calls and a call made while
 * the menus are not loaded is harmless. Calls about the hero details pass through OpenDetails,
 * which yields a popup just while the shell is loaded and on the details section; otherwise they
 * do nothing or return an empty value. Shop claims go to the root's purchase control instead, and
 * bought items to the current shop screen.
 */
#include "menus/shell/menus_notification_screens.h"

#include "menus/collection/popup_character_details_handler.h"
#include "menus/shell/menus_manager.h"
#include "menus/shop/shop_manager.h"
#include "menus/wallet/popup_marketplace_notifications.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/purchase_control.h"
#include "ui/popups/popups_manager.h"

namespace menus {

bool MenusNotificationScreens::IsMenusSceneLoaded() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  return shell != nullptr && shell->m_IsLoaded;
}

bool MenusNotificationScreens::IsHeroDetailsOpen() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  // The order of the test matters: IsMenusSceneLoaded is true just when the shell exists, so the
  // pointer is read only after that check.
  return IsMenusSceneLoaded() && shell->m_CurrentSection == SECTIONS::CHARACTER_DETAILS;
}

void MenusNotificationScreens::EnqueueNotification(const Notification& notification) {
  PopupMarketplaceNotifications::EnqueueNotification(engine_, notification);
}

// Needs both the banner's popup and the notification service; if either is missing the call ends
// without showing anything.
void MenusNotificationScreens::ShowNotification() {
  const ui::PopupsManager* popups = ui::PopupsManager::Find(engine_);
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::MARKET_NOTIFICATION) : nullptr;
  auto* banner = popup != nullptr ? popup->Get<PopupMarketplaceNotifications>() : nullptr;
  net::NotificationManager* service = net::SessionManagersOf(engine_).notifications.Get();
  if (banner == nullptr || service == nullptr) return;
  // On the service's component: the banner is inactive until the show
  // activates it.
  engine::StartTask(*service, banner->ShowNotification());
}

}  // namespace menus

namespace menus {

// Null has two causes: the details section is not open, or it is open but its popup was never
// attached. The shell needs no null check of its own because IsHeroDetailsOpen has already ruled
// that out.
PopupCharacterDetailsHandler* MenusNotificationScreens::OpenDetails() const {
  MenusManager* shell = MenusManager::Instance(engine_);
  if (!IsHeroDetailsOpen()) return nullptr;
  return shell->m_CharacterDetailsManager.Get();
}

void MenusNotificationScreens::ReloadHeroDetails() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ReloadPopup();
}

void MenusNotificationScreens::SetupMintButton() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->SetupMintButton();
}

// An empty answer covers both closed details and details shown for a hero that has no instance id.
std::optional<std::string> MenusNotificationScreens::ShownHeroInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  if (details == nullptr || !details->m_CurrentHero) return std::nullopt;
  return details->m_CurrentHero->m_Id;
}

std::optional<std::string> MenusNotificationScreens::SelectedSkinInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  if (details == nullptr || !details->m_SelectedSkin) return std::nullopt;
  return details->m_SelectedSkin->m_Id;
}

void MenusNotificationScreens::SetSelectedSkin(const Model::HeroId& skin) {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->m_SelectedSkin = skin;
}

void MenusNotificationScreens::PlayHeroMintAnimation() {
  if (OpenDetails() == nullptr) return;
  // OpenDetails returning a popup proves that the shell exists, so the instance can be used
  // directly.
  MenusManager::Instance(engine_)->PlayHeroMintAnimation();
}

void MenusNotificationScreens::SetupSkinSlots() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->SetupSkinSlots();
}

void MenusNotificationScreens::ShowSkinInstances() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ShowSkinInstances();
}

void MenusNotificationScreens::ReloadOnMint(const Model::HeroId& collectible) {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ReloadOnMint(collectible);
}

// A null shopItem means the items come without a shop record, and the claim then goes by the list
// alone. Without the root or its purchase control, nothing is claimed.
void MenusNotificationScreens::ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                                             const std::vector<Model::ShopItemInstanceData::ShopItem>& items) {
  const shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  shell::PurchaseControl* purchases = root != nullptr ? root->Purchases() : nullptr;
  if (purchases == nullptr) return;
  if (shopItem != nullptr) {
    purchases->ClaimShopItem(*shopItem, &items);
  } else {
    purchases->ClaimShopItem(items);
  }
}

bool MenusNotificationScreens::HasShopScreen() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  // The cast checks the kind of screen as well as its presence: an empty slot or another
  // SectionScreen in the STORE slot both answer false.
  return shell != nullptr && dynamic_cast<const ShopManager*>(
                                 shell->m_SectionScreens[static_cast<std::size_t>(SECTIONS::STORE)].Get()) != nullptr;
}

void MenusNotificationScreens::OnItemBought(const Model::ShopItemInstanceData& shopItem) {
  if (ShopManager* shop = ShopManager::Current()) shop->OnItemBought(shopItem);
}

}  // namespace menus
