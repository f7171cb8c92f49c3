// `SessionSlots`: where the parts of later layers that the backend session
// reaches are plugged in (see core/slots/slot.h): the persistent root's
// flags and services, the persistent authentication, the match manager and
// the fight controller; and, inside this layer, the receivers of the two
// cloud documents. One set per engine; tests fill them with recording
// stand-ins.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "model/fight/match_models.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/player/hero_id.h"
#include "sim/records/asset_id.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"

namespace engine {
class Engine;
}

namespace platform {
class DocumentSnapshot;
}

class MapDef;

namespace net {

// The persistent root as the session reaches it.
class PersistentRootLink {
 public:
  virtual ~PersistentRootLink() = default;

  virtual bool IsInternetReachable() const = 0;
  // The environment request has been answered.
  virtual bool IsEnvironmentReceived() const = 0;
  // The build prefix sent with analytics events ("GOOGLE").
  virtual std::string GetBuildPrefix() const = 0;
  // The account was created in this run (`m_UserIsNew`).
  virtual bool IsUserNew() const = 0;
  // Posts the tracking logs to `path`; `onComplete` runs once the request
  // has ended whatever its result, `onSuccess` only after a success.
  virtual void SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                                std::function<void()> onComplete) = 0;
  virtual void QuitApplication() = 0;
  // The build tag every notification document is checked against
  // (`PersistentManagers::BUILD`).
  virtual std::string GetBuild() const = 0;
  virtual void EarnAchievement(const std::string& achievementId) = 0;
  // The audio manager's end of the menus' song.
  virtual void StopMenuSong() = 0;
};

// The persistent authentication and the deep-link handler.
class PersistentAuthLink {
 public:
  virtual ~PersistentAuthLink() = default;

  virtual void Init() = 0;
  virtual bool IsUserAuthenticated() const = 0;
  // The forced log-out (another session, a ban).
  virtual void OnLogout() = 0;
  virtual void ResetSession() = 0;
  virtual void HandleReferalCode(const std::string& code) = 0;
};

// The match manager.
class MatchLink {
 public:
  virtual ~MatchLink() = default;

  virtual Raid::SimulationType GetSimulationType() const = 0;
  virtual void SetSimulationType(Raid::SimulationType type) = 0;
  virtual bool IsCancelling() const = 0;
  virtual void SetCancelling(bool cancelling) = 0;
  virtual std::string GetMatchId() const = 0;
  // Null before match data has arrived.
  virtual const Raid::MatchData* GetMatchData() const = 0;
  virtual void QueueCancelled() = 0;
  virtual void GetMatch(const std::string& matchDate, const std::string& matchId, int tries) = 0;
  // True once the fetch of `matchId` ended without keeping the match (the
  // client cannot play it, or every try failed): a start notified for it
  // waits no longer. A new fetch of the same id clears it.
  virtual bool GaveUpOn(const std::string& matchId) const = 0;
  // Keeps the map as the match's and loads the gameplay scene with it.
  virtual void LoadGameplay(const MapDef& map) = 0;
};

// The fight controller (`GameManager`) while a fight runs, with the fight's
// emote panel.
class FightLink {
 public:
  virtual ~FightLink() = default;

  virtual void SetSendingActions(bool sending) = 0;
  virtual void SetAskingServerForRoundActions(bool asking) = 0;
  virtual void OnServerMatchResponseReceived(const Model::RoundActionResponse& response) = 0;
  virtual void SurrenderTookPlace(std::uint8_t surrenderIdx, bool local) = 0;
  virtual void OnEnemyEmoteReceived(const Raid::AssetId& emote) = 0;
};

// The server data manager, which takes every server configuration snapshot.
class ServerConfigReceiver {
 public:
  virtual ~ServerConfigReceiver() = default;
  virtual void OnServerConfigValueChange(const platform::DocumentSnapshot& snapshot) = 0;
};

// The notification manager, which takes the notification list of every
// player document.
class PlayerNotificationsReceiver {
 public:
  using Notifications = std::vector<Model::PlayerNotificationInstanceData::Notification>;
  virtual ~PlayerNotificationsReceiver() = default;
  // The first document after a log-in.
  virtual void Initialize(const Notifications& notifications) = 0;
  virtual void AddNotification(const Notifications& notifications) = 0;
};

// The screens and the input gate a server configuration reaches: the hard
// input block, the persistent UI's maintenance countdown and the menus.
class ServerDataScreens {
 public:
  virtual ~ServerDataScreens() = default;

  virtual void SetHardInputBlock(bool block) = 0;
  // `maintenanceMs`: the maintenance start, Unix milliseconds.
  virtual void StartMaintenanceCountdown(std::int64_t maintenanceMs) = 0;
  virtual void CloseMaintenanceCountdown() = 0;
  // Only while the menus exist.
  virtual void SetSeason(std::int32_t seasonNumber) = 0;
  virtual bool IsShowingProgression() const = 0;
  virtual void GoBack() = 0;
  // Queues a confirmation popup (`PopupsManager::EnqueuePopup`); the title
  // and button are text ids, the text is already translated, the image may
  // be empty.
  virtual void EnqueueConfirmation(const std::string& titleId, const std::string& text, const std::string& image,
                                   const std::string& buttonId) = 0;
};

// The purchase manager as the server data reaches it.
class PurchaseLink {
 public:
  using ShopItems = std::vector<Model::ShopItemInstanceData>;
  virtual ~PurchaseLink() = default;
  virtual void SetShopToken(const std::string& token) = 0;
  virtual void SetCurrencyCode(const std::string& currency) = 0;
  // The store's view of the items; `done` gets the list to keep.
  virtual void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) = 0;
};

// The menus' to-do badges.
class ToDoBadges {
 public:
  static constexpr int kWallet = 3;
  static constexpr int kOptionsMenu = 7;
  virtual ~ToDoBadges() = default;
  virtual void Refresh(int kind) = 0;
};

// What the notification reactions reach of the menus, the shop and the
// marketplace notices. The screen members are called only while the menus
// are loaded.
class NotificationScreens {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;
  virtual ~NotificationScreens() = default;

  virtual bool IsMenusSceneLoaded() const = 0;
  // The menus show the hero details section.
  virtual bool IsHeroDetailsOpen() const = 0;
  // `PopupMarketplaceNotifications::EnqueueNotification` (ignored outside
  // the menus) and its show task.
  virtual void EnqueueNotification(const Notification& notification) = 0;
  virtual void ShowNotification() = 0;
  // The purchase manager's claim, with the shop item when the server's shop
  // list holds it.
  virtual void ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                             const std::vector<Model::ShopItemInstanceData::ShopItem>& items) = 0;
  virtual bool IsBattlepassPurchaseScreenOpen() const = 0;
  virtual void OnServerBattlepassPurchaseSuccessful() = 0;
  // `ShopManager::OnItemBought`, when the menus hold a shop screen.
  virtual bool HasShopScreen() const = 0;
  virtual void OnItemBought(const Model::ShopItemInstanceData& shopItem) = 0;
  virtual void RefreshEmotes(const Raid::EmoteInstanceData& emote) = 0;
  // The hero details screen and its skill book.
  virtual void ReloadHeroDetails() = 0;
  virtual void CreateSkillbook() = 0;
  // The skill details popup, when shown, with the collectible id of its
  // skill; closes it.
  virtual std::optional<std::string> ShownSkillDetailsCollectibleId() const = 0;
  virtual void CloseSkillDetails() = 0;
  virtual void SetupSkillDetailsCollectibleInfo() = 0;
  virtual void SetupMintButton() = 0;
  // The hero details screen: the instance id of the hero it shows and of its
  // selected skin, the mint animation, the skin slots and the rebinding to
  // a minted collectible.
  virtual std::optional<std::string> ShownHeroInstanceId() const = 0;
  virtual std::optional<std::string> SelectedSkinInstanceId() const = 0;
  virtual void SetSelectedSkin(const Model::HeroId& skin) = 0;
  virtual void PlayHeroMintAnimation() = 0;
  virtual void SetupSkinSlots() = 0;
  virtual void ShowSkinInstances() = 0;
  virtual void ReloadOnMint(const Model::HeroId& collectible) = 0;
  // The skill details popup, when shown with the plain (not collectible)
  // card of a skill: that skill's definition id; its mint animation.
  virtual std::optional<std::string> ShownPlainSkillDefId() const = 0;
  virtual void PlaySkillMintAnimation(const Raid::SkillInstanceData& minted) = 0;
};

struct SessionSlots {
  Slot<PersistentRootLink> root;
  Slot<PersistentAuthLink> auth;
  Slot<MatchLink> match;
  // Filled only while a fight runs.
  Slot<FightLink> fight;
  Slot<ServerConfigReceiver> serverConfig;
  Slot<PlayerNotificationsReceiver> notifications;
  Slot<ServerDataScreens> screens;
  Slot<ToDoBadges> badges;
  Slot<NotificationScreens> notificationScreens;
  Slot<PurchaseLink> purchases;
};

SessionSlots& SessionSlotsOf(engine::Engine& engine);
// The slots of the current engine; null when no engine runs.
SessionSlots* CurrentSessionSlots();

// The implementation in one slot of the current engine, or null.
template <class I>
I* FindSessionSlot(Slot<I> SessionSlots::*slot) {
  SessionSlots* slots = CurrentSessionSlots();
  return slots != nullptr ? (slots->*slot).Get() : nullptr;
}

}  // namespace net
