// `PopupMarketplaceNotifications`: the MARKET_NOTIFICATION banner of the
// menus, telling the player one message at a time that a collectible hero
// or skill entered the account, was minted or was sold. Messages wait in a
// first-in, first-out queue that outlives the banner and scene changes;
// the show task opens each with its animation and sound, keeps it 3.5 s,
// closes it in 1.1 s, and hides the banner once the queue is empty.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/wallet/collectible_texts.h"
#include "menus/wallet/marketplace_queue.h"
#include "model/notifications/player_notification_instance_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Engine;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class UIAnimationHandler;
}

namespace menus {

enum class MarketplaceNotificationType : std::int32_t { ADD = 0, MINT = 1, SOLD = 2 };

// The handles of `PopupMarketplaceNotifications` its layout binds, in one value the
// compiler copies.
struct PopupMarketplaceNotificationsRefs : ui::kit::Refs<PopupMarketplaceNotificationsRefs> {
  engine::Ref<engine::Image> m_SpellImage;
  engine::Ref<engine::Image> m_SpellFrame;
  engine::Ref<engine::Object> m_SpellImageContainer;
  engine::Ref<engine::Image> m_HeroImage;
  engine::Ref<engine::Object> m_HeroImageContainer;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<ui::UIAnimationHandler> m_OpenAnimation;
  engine::Ref<ui::UIAnimationHandler> m_CloseAnimation;
};

// What the banner uses of the rest of the game.
struct PopupMarketplaceNotificationsServices : ui::kit::Services<PopupMarketplaceNotificationsServices> {
  // The messages it shows, queued by the session's notification screens.
  MarketplaceQueue* m_Queue = nullptr;
};

class PopupMarketplaceNotifications : public ui::PopupHandler,
                                      public PopupMarketplaceNotificationsRefs,
                                      public PopupMarketplaceNotificationsServices {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;

  static constexpr float kShownSeconds = 3.5f;
  static constexpr float kClosingSeconds = 1.1f;

  explicit PopupMarketplaceNotifications(const PopupMarketplaceNotificationsServices& services = {})
      : PopupMarketplaceNotificationsServices(services) {}
  PopupMarketplaceNotifications(const PopupMarketplaceNotifications&) = default;

  bool m_IsShowing = false;

  // Queues a copy of `notification` while the menus are loaded; otherwise
  // it is dropped.
  static void EnqueueNotification(MarketplaceQueue& queue, const Notification& notification);

  // Shows the queue until it is empty; at once over when a show runs or
  // the menus are not loaded. Started on another component (the banner
  // may be inactive); it ends when the banner is destroyed.
  engine::Task ShowNotification();
  // Fills the banner for `notification`; false (after a warning) when it is
  // of no collectible kind the banner shows, its payload does not read or
  // names no known definition: the banner then skips it.
  bool SetupNotification(const Notification& notification);
  bool SetupSkill(const CollectibleSubject& skill, MarketplaceNotificationType type);
  bool SetupHero(const CollectibleSubject& hero, MarketplaceNotificationType type);
  static std::string GetNotificationText(const std::string& name, std::int64_t number,
                                         MarketplaceNotificationType type);
  void SetInfo(const std::string& text, bool skill);
};

}  // namespace menus
