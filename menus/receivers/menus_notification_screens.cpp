/*
 * Answers questions about the menu screens and passes updates on to them: hero details, skill
 * details, shop, battle pass, collection and marketplace banner. Hero calls go through OpenDetails
 * and skill calls through ShownSkillDetails, which look the screen up anew each time and give null
 * when it is not showing. A call whose target is absent does nothing or returns an empty result,
 * so callers need not check first.
 */
#include "menus/receivers/menus_notification_screens.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "content/defs/skill_def.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/battle_pass/battle_pass_links.h"
#include "menus/collection/collection_handler.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/shop/shop_manager.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/wallet/popup_marketplace_notifications.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/purchase_control.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// Asked anew on each call and may give null, so a caller must test the result or rely on a check
// that already did, such as IsHeroDetailsOpen.
MenusManager* MenusNotificationScreens::Shell() const { return ui::kit::Seated(services_.m_Shell); }

bool MenusNotificationScreens::IsMenusSceneLoaded() const {
  const MenusManager* shell = Shell();
  return shell != nullptr && shell->m_IsLoaded;
}

bool MenusNotificationScreens::IsHeroDetailsOpen() const {
  const MenusManager* shell = Shell();
  // The scene check comes first because it also proves the shell is not null; swapping the
  // operands would read m_CurrentSection through a null pointer when no shell is seated.
  return IsMenusSceneLoaded() && shell->m_CurrentSection == SECTIONS::CHARACTER_DETAILS;
}

bool MenusNotificationScreens::IsBattlepassPurchaseScreenOpen() const {
  // The `menus::` prefix is needed: the member of the same name hides the free function and takes
  // no argument, so the plain name would not compile.
  return menus::IsBattlepassPurchaseScreenOpen(m_BattlePass);
}

void MenusNotificationScreens::OnServerBattlepassPurchaseSuccessful() {
  menus::OnServerBattlepassPurchaseSuccessful(m_BattlePass);
}

void MenusNotificationScreens::EnqueueNotification(const Notification& notification) {
  // Queues only. Showing is a separate call, and it finds its banner through the popups manager,
  // not through this pointer.
  if (m_Marketplace != nullptr) PopupMarketplaceNotifications::EnqueueNotification(*m_Marketplace, notification);
}

void MenusNotificationScreens::ShowNotification() {
  const ui::PopupsManager* popups = services_.m_Popups;
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::MARKET_NOTIFICATION) : nullptr;
  auto* banner = popup != nullptr ? popup->Get<PopupMarketplaceNotifications>() : nullptr;
  net::NotificationManager* service = net::SessionManagersOf(engine_).notifications.Get();
  // The banner is null when the manager, the popup or its component is absent; the service is
  // needed as well, because the task is started on it.
  if (banner == nullptr || service == nullptr) return;
  // On the service's component: the banner is inactive until the show
  // activates it.
  engine::StartTask(*service, banner->ShowNotification());
}

}  // namespace menus

namespace menus {

// The gate for the hero calls: null unless the shell is seated, its scene is loaded and the
// current section is CHARACTER_DETAILS. The shell is dereferenced only after that check has proved
// it is there.
PopupCharacterDetailsHandler* MenusNotificationScreens::OpenDetails() const {
  MenusManager* shell = Shell();
  if (!IsHeroDetailsOpen()) return nullptr;
  return HeroDetailsOf(*shell);
}

void MenusNotificationScreens::ReloadHeroDetails() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ReloadPopup();
}

void MenusNotificationScreens::SetupMintButton() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->SetupMintButton();
}

std::optional<std::string> MenusNotificationScreens::ShownHeroInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  // An empty result covers both a closed screen and an open one with no current hero; the caller
  // cannot tell them apart.
  if (details == nullptr || !details->m_CurrentHero) return std::nullopt;
  return details->m_CurrentHero->m_Id;
}

std::optional<std::string> MenusNotificationScreens::SelectedSkinInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  if (details == nullptr || !details->m_SelectedSkin) return std::nullopt;
  return details->m_SelectedSkin->m_Id;
}

void MenusNotificationScreens::SetSelectedSkin(const Model::HeroId& skin) {
  // Stores the selection and nothing more; the skin slots are set up by a call of their own,
  // SetupSkinSlots.
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->m_SelectedSkin = skin;
}

void MenusNotificationScreens::PlayHeroMintAnimation() {
  // The animation belongs to the shell, but it is played only while hero details are open. Passing
  // this check also proves that the shell is not null, which the next line relies on.
  if (OpenDetails() == nullptr) return;
  Shell()->PlayHeroMintAnimation();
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

void MenusNotificationScreens::ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                                             const std::vector<Model::ShopItemInstanceData::ShopItem>& items) {
  shell::PurchaseControl* purchases = ui::kit::Seated(services_.m_Purchases);
  if (purchases == nullptr) return;
  // With a shop item, the claim gets the item and a pointer to the list; without one, the other
  // overload claims from the list alone.
  if (shopItem != nullptr) {
    purchases->ClaimShopItem(*shopItem, &items);
  } else {
    purchases->ClaimShopItem(items);
  }
}

bool MenusNotificationScreens::HasShopScreen() const {
  const MenusManager* shell = Shell();
  // The cast gives null both for an empty STORE entry and for a screen of another type, so either
  // counts as no shop. Unlike the hero checks, this does not ask whether the scene is loaded.
  return shell != nullptr && dynamic_cast<const ShopManager*>(
                                 shell->m_SectionScreens[static_cast<std::size_t>(SECTIONS::STORE)].Get()) != nullptr;
}

void MenusNotificationScreens::OnItemBought(const Model::ShopItemInstanceData& shopItem) {
  // Reaches the shop through its own slot, not through the section screens that HasShopScreen
  // looks at.
  if (ShopManager* shop = ui::kit::Seated(services_.m_Shop)) shop->OnItemBought(shopItem);
}

PopupSkillDetailsHandler* MenusNotificationScreens::ShownSkillDetails() const {
  const ui::PopupsManager* popups = services_.m_Popups;
  // The gate for the skill calls. A popup object that exists but is not shown does not count, nor
  // does one shown while the menus scene is not loaded.
  if (!IsMenusSceneLoaded() || popups == nullptr || !popups->IsPopupShown(ui::PopupKind::SKILL_DETAILS)) return nullptr;
  engine::Object* popup = popups->GetPopupByType(ui::PopupKind::SKILL_DETAILS);
  return popup != nullptr ? popup->Get<PopupSkillDetailsHandler>() : nullptr;
}

void MenusNotificationScreens::CreateSkillbook() {
  PopupCharacterDetailsHandler* details = OpenDetails();
  PopupSkillbookHandler* book =
      details != nullptr ? details->GetObject().GetInChildren<PopupSkillbookHandler>(true) : nullptr;
  // The lookup can return a book whose object is switched off; that one is left alone.
  if (book != nullptr && book->GetObject().ActiveSelf()) book->CreateSkillbook();
}

std::optional<std::string> MenusNotificationScreens::ShownSkillDetailsCollectibleId() const {
  const PopupSkillDetailsHandler* shown = ShownSkillDetails();
  if (shown == nullptr) return std::nullopt;
  const SkillInstance* card = shown->GetSkillToUpgrade();
  // Keeps two answers apart: nullopt means that no skill popup is up, while a shown popup with no
  // card or a card that is not collectible gives an empty string. Callers must test the optional
  // before they compare the text.
  if (card == nullptr || !card->m_IsCollectible()) return std::string();
  return card->m_CollectibleData->m_Id.value_or("");
}

void MenusNotificationScreens::CloseSkillDetails() {
  // Closes only what the gate reports as shown, so the call does nothing while the menus scene is
  // not loaded.
  if (ShownSkillDetails() == nullptr) return;
  if (ui::PopupsManager* popups = services_.m_Popups) popups->ClosePopup(ui::PopupKind::SKILL_DETAILS);
}

void MenusNotificationScreens::SetupSkillDetailsCollectibleInfo() {
  if (PopupSkillDetailsHandler* shown = ShownSkillDetails()) shown->SetupCollectibleInfo();
}

std::optional<std::string> MenusNotificationScreens::ShownPlainSkillDefId() const {
  const PopupSkillDetailsHandler* shown = ShownSkillDetails();
  const SkillInstance* card = shown != nullptr ? shown->GetSkillToUpgrade() : nullptr;
  // The counterpart of the collectible query: a collectible card gives nullopt here, just like a
  // closed popup, a missing card or a card without a definition.
  if (card == nullptr || card->m_IsCollectible() || card->m_SkillDef == nullptr) return std::nullopt;
  return card->m_SkillDef->m_Id;
}

void MenusNotificationScreens::PlaySkillMintAnimation(const Raid::SkillInstanceData& minted) {
  PopupSkillDetailsHandler* shown = ShownSkillDetails();
  if (shown == nullptr) return;
  // Building the card from the minted data happens inside the block, so a standard exception
  // thrown there is written to the journal and does not reach the caller; the animation is then
  // skipped.
  try {
    SkillInstance collectible(minted, std::nullopt);
    // The card is moved into the call because the local ends with this block. The task is started
    // on the popup's own component.
    engine::StartTask(*shown, shown->PlayMintAnim(std::move(collectible)));
  } catch (const std::exception& error) {
    engine_.GetJournal().Error("menus", std::string("skill mint: ") + error.what());
  }
}

void MenusNotificationScreens::RefreshEmotes(const Raid::EmoteInstanceData& emote) {
  const MenusManager* shell = Shell();
  // The shell is tested before it is dereferenced for the lookup, and the collection screen itself
  // may still be null.
  if (CollectionHandler* collection = shell != nullptr ? CollectionOf(*shell) : nullptr) {
    collection->RefreshEmotes(emote);
  }
}

}  // namespace menus
