// `SlotWalletAssetHandler`: one line of the wallet, for one of the player's
// notifications: a picture (a hero's, or the square one of a skill, emote,
// purchase or guild), the name line, the date, an ADDED or SOLD label in its
// colours. A click deletes the notification on the backend; the line goes
// once the backend has answered success.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/sprite_asset_handler.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace menus {

// The change a wallet line reports.
enum class AssetChangeType : std::int32_t { UNDEFINED = 0, ADDED = 1, REMOVED = 2, MINT = 3 };

// The handles of `SlotWalletAssetHandler` its layout binds, in one value the
// compiler copies.
struct SlotWalletAssetRefs : ui::kit::Refs<SlotWalletAssetRefs> {
  engine::Ref<engine::Label> m_AssetName;
  engine::Ref<engine::Label> m_NotificationDate;
  engine::Ref<engine::Label> m_AddedSoldText;
  engine::Ref<engine::Image> m_HeroAssetImage;
  engine::Ref<engine::Image> m_SkillAssetImage;
  engine::Ref<engine::Image> m_BackgroundGradientImage;
  engine::Ref<engine::Image> m_FrameImage;
  engine::Ref<engine::Button> m_SlotButton;
};

// What a wallet line uses of the rest of the game, handed on to the line
// template by the wallet's layout.
struct SlotWalletAssetServices : ui::kit::Services<SlotWalletAssetServices> {
  // An emote's pictures, loaded before the line draws it.
  MemoryManager* m_Memory = nullptr;
};

class SlotWalletAssetHandler : public engine::Component, public SlotWalletAssetRefs, public SlotWalletAssetServices {
 public:
  using Notification = Model::PlayerNotificationInstanceData::Notification;

  explicit SlotWalletAssetHandler(const SlotWalletAssetServices& services = {});
  SlotWalletAssetHandler(const SlotWalletAssetHandler&) = default;

  engine::SpritePtr m_GuildImageAsset;
  engine::Color m_BackgroundAddedColor;
  engine::Color m_BackgroundRemovedColor;
  engine::Color m_TextAddedColor;
  engine::Color m_TextRemovedColor;
  engine::Color m_FrameDefaultColor;

  // The notification shown (a copy: the service's list is re-sorted as
  // notifications come).
  std::optional<Notification> m_Notification;
  // The purchase's custom picture and the image waiting for it.
  SpriteAssetHandler* m_CustomImageHandler = nullptr;
  engine::Ref<engine::Image> m_CustomImageTarget;

  // Each set-up answers false, after a warning, when the payload does not
  // read or names no known definition: the line is then left unset.
  bool SetupPurchasedItemSlot(const Notification& notification);
  bool SetupGuildSlot(const Notification& notification, const std::string& text);
  bool SetupEmoteNotification(const Notification& notification, AssetChangeType change);
  bool SetupSkillNotification(const Notification& notification, AssetChangeType change);
  bool SetupHeroNotification(const Notification& notification, AssetChangeType change);
  bool SetupHeroMintNotification(const Notification& notification, AssetChangeType change);

  void OnSlotClicked();
  void DisableSlotButton();
  void ShowSkillImage(bool show);
  static std::string GetChangeText(AssetChangeType change, const std::string& name, std::int64_t number);
  void SetInfo(const Notification& notification, const std::string& text, bool added);
  // The picture of a purchased item: the hero variant's, the chest's or the
  // skill's; none for any other kind.
  static engine::SpritePtr GetShopItemSprite(const Model::ShopItemInstanceData::ShopItem& item);

  void OnDestroyed() override;

 private:
  engine::Task HandleClick();
  engine::Task DeleteNotification();
  bool SetupHero(const Notification& notification, const std::string& variantId, std::int64_t number,
                 AssetChangeType change);
  void ReleaseCustomImage();
};

}  // namespace menus
