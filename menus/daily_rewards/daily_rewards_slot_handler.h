// `DailyRewardsSlotHandler`: one day of the daily rewards calendar: the day
// number, the reward's picture and amount, and the day's status (claimed,
// claimable now, next with the time left, or later). A click on the
// claimable day claims it from the backend and applies the reward; a click
// on any other day explains in the banner why nothing can be claimed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/rewards/reward_models.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class Object;
}  // namespace engine

namespace Model {
class PlayerData;
}

namespace shell {
class TreasureRoomHelperManager;
}

namespace ui {
class AnimatedFlyingItemsManager;
class ButtonVisuals;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;
class PopupDailyRewardsHandler;

// What a day uses of the rest of the game, handed on to each day by the
// popup's layout.
struct DailyRewardsSlotServices : ui::kit::Services<DailyRewardsSlotServices> {
  // The player whose counter and items a claim changes.
  ui::kit::Source<Model::PlayerData> m_Player;
  // A refused claim's error, and the popup again after a skin's cutscene.
  ui::PopupsManager* m_Popups = nullptr;
  // The banner of a day that cannot be claimed, the header's avatar count
  // and a skin's cutscene, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The chests a claim sends to the treasure room.
  shell::TreasureRoomHelperManager* m_TreasureRoom = nullptr;
  // The currency a claim flies to the header.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
};

// The handles of `DailyRewardsSlotHandler` its layout binds, in one value the
// compiler copies.
struct DailyRewardsSlotRefs : ui::kit::Refs<DailyRewardsSlotRefs> {
  engine::Ref<engine::Button> m_ClickableButton;
  engine::Ref<engine::Image> m_ImageReward;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<engine::Label> m_TextDay;
  engine::Ref<engine::Label> m_TextRewardAmount;
  engine::Ref<engine::Label> m_TextClaimTimer;
  engine::Ref<engine::Label> m_TextEpicDay;
  engine::Ref<engine::Object> m_ContainerClaimed;
  engine::Ref<engine::Object> m_ContainerClaimeable;
  engine::Ref<engine::Object> m_ContainerLockedNext;
  engine::Ref<engine::Object> m_ContainerLoading;
  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<ui::ButtonVisuals> m_ButtonVisuals;
  engine::Ref<engine::Object> m_ClaimVFX;
};

class DailyRewardsSlotHandler : public engine::Component, public DailyRewardsSlotRefs, public DailyRewardsSlotServices {
 public:
  enum class DailyRewardStatus : std::int32_t { CLAIMED = 0, CLAIMEABLE = 1, LOCKED_NEXT = 2, LOCKED = 3 };

  static constexpr engine::Color kClaimableDayColour{124.0f / 255.0f, 232.0f / 255.0f, 251.0f / 255.0f, 1.0f};
  static constexpr engine::Color kLegendaryTextColour{1.0f, 131.0f / 255.0f, 30.0f / 255.0f, 1.0f};
  static constexpr engine::Color kLegendaryBackgroundColour{1.0f, 194.0f / 255.0f, 100.0f / 255.0f, 1.0f};
  static constexpr int kClaimableSortingOrder = 7;
  static constexpr int kSortingOrder = 6;

  explicit DailyRewardsSlotHandler(const DailyRewardsSlotServices& services = {});
  DailyRewardsSlotHandler(const DailyRewardsSlotHandler&) = default;

  engine::Color m_ColorBase = engine::Color::White();
  engine::Color m_ColorClaimeable = engine::Color::White();
  // One picture more than thresholds: picture i for amounts up to
  // threshold i, the last one above the last threshold.
  std::vector<engine::SpritePtr> m_SoftCurrencyImages;
  std::vector<engine::SpritePtr> m_HardCurrencyImages;
  engine::SpritePtr m_HeroOrbImage;
  std::vector<std::int32_t> m_SoftCurrencyTiers;
  std::vector<std::int32_t> m_HardCurrencyTiers;
  // The popup the day belongs to, set by `Setup`.
  engine::Ref<PopupDailyRewardsHandler> m_Popup;
  std::int32_t m_Day = 0;
  DailyRewardStatus m_Status = DailyRewardStatus::LOCKED;

  void OnDisabled() override;

  // A reward of type UNDEFINED (its name named no item type) shows no
  // picture and is not claimed.
  void Setup(PopupDailyRewardsHandler& popup, std::int32_t day, DailyRewardStatus status, Raid::ItemType type,
             std::int32_t amount, const std::string& id);
  void SetupStatus(DailyRewardStatus status);
  void SetupLegendarySlot();
  void OnClickSlot();

  // The picture of a currency amount; null when the pictures run short.
  engine::SpritePtr GetRewardSlotImageSoftCurrency(std::int32_t amount) const;
  engine::SpritePtr GetRewardSlotImageHardCurrency(std::int32_t amount) const;
  void SetupRewardVisuals(Raid::ItemType type, std::int32_t amount, const std::string& id);
  void ShowRewardImage(const engine::SpritePtr& sprite);

  engine::Task Claim();
  void OnClaimSuccess(const Model::ClaimDailyRewardsResponse& claim);
  void OnClaimFailure(BackendResponseCode code);

  // The day number as the calendar shows it: 1 to 28.
  static std::int32_t ShownDay(std::int32_t day);

 private:
  void ShowBanner(const std::string& text);
  Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
};

}  // namespace menus
