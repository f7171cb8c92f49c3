// The layout of the DAILY_REWARDS popup: the week's seven day slots in a
// row, the loading, error and day-28 containers, and a background that
// closes the popup once today's reward is taken; and the control names.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupDailyRewardsServices;

struct DailyRewardsControls {
  // The background around the window: above, below and at its sides.
  static constexpr const char* kBackground = "DailyRewardsBackground";
  static constexpr const char* kBackgroundBelow = "DailyRewardsBackgroundBelow";
  static constexpr const char* kBackgroundLeft = "DailyRewardsBackgroundLeft";
  static constexpr const char* kBackgroundRight = "DailyRewardsBackgroundRight";
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kContent = "Content";
  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kError = "Error";
  static constexpr const char* kErrorText = "ErrorText";
  static constexpr const char* kDay28 = "Day28";
  // Slot i is "Day<i>" under the content.
  static constexpr const char* kSlot = "Day";
  static constexpr const char* kSlotButton = "Press";
  static constexpr const char* kSlotDay = "DayText";
  static constexpr const char* kSlotAmount = "Amount";
  static constexpr const char* kSlotTimer = "Timer";
  static constexpr const char* kSlotEpic = "Legendary";
  static constexpr const char* kSlotClaimed = "Claimed";
  static constexpr const char* kSlotClaimable = "Claimable";
  static constexpr const char* kSlotLockedNext = "LockedNext";
};

// The popup on `root`, its handler and each day handed their services.
void BuildDailyRewardsPopupLayout(engine::Object& root, const PopupDailyRewardsServices& services);

}  // namespace menus
