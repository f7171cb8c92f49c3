/*
 * Fills the wallet popup with one line for each notification it can show, and lets the player
 * clear them all. SetAssetSlots is the centre: it runs when the service reports a new notification
 * and after a clear-all, and each time it drops the old lines and builds new ones from the
 * service's list. A running count ties the steps together, serving as the next line's index and,
 * at the end, choosing between the empty text and the trash button.
 */
#include "menus/wallet/popup_wallet_handler.h"

#include <memory>
#include <string>

#include "account/session/persistent_auth_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "menus/badges/todo_handler.h"
#include "menus/wallet/slot_wallet_asset_handler.h"
#include "menus/wallet/wallet_layout.h"
#include "net/notifications/notification_manager.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/links/open_url.h"

namespace menus {

namespace {

using Model::NotificationType;

constexpr const char* kGuildJoinText = "%%You joined a guild!";
constexpr const char* kGuildKickText = "%%You were kicked from the guild.";

// The result may be null, so each caller tests it before use.
net::NotificationManager* Notifications(engine::Engine& engine) {
  return net::SessionManagersOf(engine).notifications.Get();
}

}  // namespace

PopupWalletHandler::PopupWalletHandler(const PopupWalletServices& services) : PopupWalletServices(services) {
  RegisterCall("Close", &PopupWalletHandler::Close);
  RegisterCall("OnClearNotificationsButtonClicked", &PopupWalletHandler::OnClearNotificationsButtonClicked);
  RegisterCall("OpenMarketplace", &PopupWalletHandler::OpenMarketplace);
}

void PopupWalletHandler::OnEnabled() {
  // A clear-all stops when the popup closes during it; its buttons come
  // back with the next opening.
  ui::kit::SetInteractable(m_BackButton, true);
  ui::kit::SetInteractable(m_ClearButton, true);
  // The subscription is keyed by this popup, and OnDisabled removes it with the same key. The two
  // must stay paired, or a closed popup would go on rebuilding its lines.
  if (net::NotificationManager* notifications = Notifications(GetEngine())) {
    notifications->m_OnNotificationAdded.Add(this, engine::WhileAlive(*this, &PopupWalletHandler::SetAssetSlots));
  }
}

void PopupWalletHandler::OnDisabled() {
  if (net::NotificationManager* notifications = Notifications(GetEngine())) {
    notifications->m_OnNotificationAdded.Remove(this);
  }
}

void PopupWalletHandler::OnStart() {
  if (account::PersistentAuthManager::IsWeb3Build) {
    ToDoHandler::Refresh(ToDoType::WALLET);
    ToDoHandler::Refresh(ToDoType::OPTIONS_MENU);
  }
}

// Old lines are retired before new ones are made, so the loop below cannot catch a fresh line. The
// service is told that the notifications were seen only after the lines are built.
void PopupWalletHandler::SetAssetSlots() {
  // Counts down and stops before child 0, which is kept: with four children it visits 3, 2 and 1.
  // With no children the first test already fails.
  if (engine::Object* content = m_Content.Get()) {
    // The lines there when the rebuild starts go at the end of the frame;
    // hidden now, so that nothing shows them beside the new ones.
    for (std::size_t i = content->ChildCount(); i-- > 1;) {
      engine::Object& line = content->Child(i);
      // A second rebuild in the same frame still finds the lines that the first one marked; they
      // need no second Destroy.
      if (line.IsPendingDestroy()) continue;
      line.SetActive(false);
      engine::Destroy(line);
    }
  }
  // Without a service the count is 0, and the popup looks the same as with an empty list.
  net::NotificationManager* notifications = Notifications(GetEngine());
  const std::int32_t count =
      notifications != nullptr ? CreateNotificationSlots(notifications->m_Notifications) : std::int32_t{0};
  ui::kit::SetShown(m_TextNoNotifications, count == 0);
  ui::kit::SetShown(m_TrashButton, count > 0);
  GetEngine().GetJournal().Info("menus.treasure", "wallet", {{"slots", std::to_string(count)}});
  if (notifications != nullptr) notifications->UpdateLastNotificationSeen();
}

std::int32_t PopupWalletHandler::CreateNotificationSlots(const std::vector<Notification>& notifications) {
  std::int32_t count = 0;
  // A copy: a line's set-up may reach code that changes the service's list.
  const std::vector<Notification> listed = notifications;
  for (const Notification& notification : listed) CreateNotificationSlot(notification, count);
  return count;
}

// Works in two passes over the type. The first rejects unsupported types before a line is made and
// picks the kind of change; the second fills the line. Purchases and guild messages leave the
// change UNDEFINED, as their set-up does not take one.
bool PopupWalletHandler::CreateNotificationSlot(const Notification& notification, std::int32_t& count) {
  AssetChangeType change = AssetChangeType::UNDEFINED;
  switch (notification.m_Type) {
    case NotificationType::PURCHASE:
    case NotificationType::GUILD_JOIN:
    case NotificationType::GUILD_KICK:
      break;
    case NotificationType::EMOTE_ADD:
    case NotificationType::SKILL_ADD:
    case NotificationType::HERO_ADD:
      change = AssetChangeType::ADDED;
      break;
    case NotificationType::EMOTE_REMOVE:
    case NotificationType::SKILL_REMOVE:
    case NotificationType::HERO_REMOVE:
      change = AssetChangeType::REMOVED;
      break;
    case NotificationType::HERO_MINT:
    case NotificationType::SKILL_MINT:
      change = AssetChangeType::MINT;
      break;
    default:
      return false;
  }
  SlotWalletAssetHandler* slot = nullptr;
  // Taken before CreateSlot raises the count, so it is this line's own index and the value to go
  // back to on failure.
  const std::int32_t index = count;
  CreateSlot(slot, count);
  if (slot == nullptr) return false;
  bool shown = false;
  switch (notification.m_Type) {
    case NotificationType::PURCHASE:
      shown = slot->SetupPurchasedItemSlot(notification);
      break;
    case NotificationType::GUILD_JOIN:
      shown = slot->SetupGuildSlot(notification, kGuildJoinText);
      break;
    case NotificationType::GUILD_KICK:
      shown = slot->SetupGuildSlot(notification, kGuildKickText);
      break;
    case NotificationType::EMOTE_ADD:
    case NotificationType::EMOTE_REMOVE:
      shown = slot->SetupEmoteNotification(notification, change);
      break;
    case NotificationType::SKILL_ADD:
    case NotificationType::SKILL_REMOVE:
    case NotificationType::SKILL_MINT:
      shown = slot->SetupSkillNotification(notification, change);
      break;
    case NotificationType::HERO_ADD:
    case NotificationType::HERO_REMOVE:
      shown = slot->SetupHeroNotification(notification, change);
      break;
    case NotificationType::HERO_MINT:
      shown = slot->SetupHeroMintNotification(notification, change);
      break;
    default:
      break;
  }
  // Putting the count back keeps the indices free of gaps. If the line with index 2 fails, the
  // count returns from 3 to 2 and the next line is named with index 2. The line is hidden as well,
  // because Destroy takes effect only at the end of the frame.
  if (!shown) {
    // A notification that cannot be shown gets no line.
    slot->GetObject().SetActive(false);
    engine::Destroy(slot->GetObject());
    count = index;
    return false;
  }
  slot->GetObject().SetName(WalletSlotName(index));
  return true;
}

// Answers through both parameters: the slot stays null when the prefab, the content or the line's
// handler is missing, and the count rises only when there is a slot.
void PopupWalletHandler::CreateSlot(SlotWalletAssetHandler*& slot, std::int32_t& count) {
  slot = nullptr;
  const engine::Object* prefab = m_SlotAssetPrefab.Get();
  engine::Object* content = m_Content.Get();
  if (prefab == nullptr || content == nullptr) return;
  engine::Object& line = engine::Instantiate(*prefab, content);
  // Makes the copy visible even when the prefab itself is kept inactive.
  line.SetActive(true);
  slot = line.Get<SlotWalletAssetHandler>();
  if (slot != nullptr) ++count;
}

void PopupWalletHandler::OnClearNotificationsButtonClicked() { engine::StartTask(*this, ClearNotifications()); }

// Locks the popup's buttons and those of the lines, waits for the service's answer, then rebuilds.
// The wait can span many frames, and the locks keep the player from closing the popup with the
// back button or starting a second clear meanwhile.
engine::Task PopupWalletHandler::ClearNotifications() {
  ui::kit::SetInteractable(m_BackButton, false);
  ui::kit::SetInteractable(m_ClearButton, false);
  if (engine::Object* content = m_Content.Get()) {
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
      if (auto* slot = content->Child(i).Get<SlotWalletAssetHandler>()) slot->DisableSlotButton();
    }
  }
  net::NotificationManager* notifications = Notifications(GetEngine());
  // The service sends nothing and never answers for an empty list: then
  // there is nothing to wait for.
  if (notifications != nullptr && !notifications->m_Notifications.empty()) {
    // The flag is shared because the answer may come after this task was stopped by the popup
    // closing. The callback then still writes to live memory, where a reference to a local of the
    // task would dangle.
    auto arrived = std::make_shared<bool>(false);
    // The response code is not looked at: any answer ends the wait, and the rebuild shows whatever
    // the service's list then holds.
    notifications->DeleteAllNotification([arrived](BackendResponseCode /*code*/) { *arrived = true; });
    co_await engine::Until([&arrived] { return *arrived; });
  }
  // Comes before the buttons are unlocked, so they work again only once the new lines stand in
  // place of the disabled ones.
  SetAssetSlots();
  ui::kit::SetInteractable(m_BackButton, true);
  ui::kit::SetInteractable(m_ClearButton, true);
}

void PopupWalletHandler::OpenMarketplace() { ui::OpenConfiguredUrl(m_Links, ui::UrlKey::MARKETPLACE); }

}  // namespace menus
