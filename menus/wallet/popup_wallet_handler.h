// `PopupWalletHandler`: the WALLET popup, the player's feed of
// notifications about collectibles, purchases and guilds: one line per
// notification of the notification service, newest first, an empty text
// when there is none, a clear-all button, and a link to the marketplace.
// While it is enabled every added notification rebuilds the list.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/notifications/player_notification_instance_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/links/open_url.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace menus {

class SlotWalletAssetHandler;

// The handles of `PopupWalletHandler` its layout binds, in one value the
// compiler copies.
struct PopupWalletRefs : ui::kit::Refs<PopupWalletRefs> {
  engine::Ref<engine::Object> m_SlotAssetPrefab;
  // Its first child is a fixed element no rebuild removes.
  engine::Ref<engine::Object> m_Content;
  engine::Ref<engine::Object> m_TextNoNotifications;
  engine::Ref<engine::Object> m_TrashButton;
  engine::Ref<engine::Button> m_ClearButton;
  engine::Ref<engine::Button> m_BackButton;
};

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterWalletPopups`).
struct PopupWalletServices : ui::kit::Services<PopupWalletServices> {
  // The marketplace's configured address and the browser it opens in.
  ui::LinkServices m_Links;
};

class PopupWalletHandler : public ui::PopupHandler, public PopupWalletRefs, public PopupWalletServices {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;

  explicit PopupWalletHandler(const PopupWalletServices& services = {});
  PopupWalletHandler(const PopupWalletHandler&) = default;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;

  // Rebuilds the lines from the service's list and marks the newest as seen.
  void SetAssetSlots();
  void OnClearNotificationsButtonClicked();
  void OpenMarketplace();
  // The lines made, in the list's order.
  std::int32_t CreateNotificationSlots(const std::vector<Notification>& notifications);
  // A line under the content; `count` goes up by one when it is made.
  void CreateSlot(SlotWalletAssetHandler*& slot, std::int32_t& count);

 private:
  engine::Task ClearNotifications();
  // Makes the line of one notification; false when its type has none or
  // its payload cannot be shown.
  bool CreateNotificationSlot(const Notification& notification, std::int32_t& count);
};

}  // namespace menus
