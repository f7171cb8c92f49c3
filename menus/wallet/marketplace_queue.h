// `MarketplaceQueue`: the marketplace messages waiting for the banner,
// oldest first, one queue for the engine's life. Copies, since the
// notification service re-sorts its own list as notifications come. The
// wallet's registration makes it and hands it to the banner and to the
// session's notification screens.
#pragma once

#include <deque>

#include "model/notifications/player_notification_instance_data.h"

namespace engine {
class Engine;
}

namespace menus {

struct MarketplaceQueue {
  using Notification = Model::PlayerNotificationInstanceData::Notification;

  explicit MarketplaceQueue(engine::Engine& /*engine*/) {}

  std::deque<Notification> notifications;
};

}  // namespace menus
