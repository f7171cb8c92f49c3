// `NotificationReactions`: what the client does when a notification
// arrives while the player is signed in: it brings its copy of the account
// in line with what the backend did (purchases, guild, emotes, skill cards,
// heroes, mints), refreshes the screens that show the changed thing and
// queues a marketplace notice. A payload that does not read as its record,
// or that lacks what the reaction needs, is an error line and changes
// nothing; the marketplace show task still starts.
#pragma once

#include <string>
#include <vector>

#include "model/notifications/player_notification_instance_data.h"
#include "model/shop/shop_item_instance_data.h"

namespace net {

class NotificationReactions {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;
  using ShopItems = std::vector<Model::ShopItemInstanceData::ShopItem>;

  static void ProcessNotification(const Notification& notification);
  static void HandlePurchaseNotification(const std::string& shopItemId, const ShopItems& items);
  static bool ContainsBattlepassItem(const ShopItems& items);
};

}  // namespace net
