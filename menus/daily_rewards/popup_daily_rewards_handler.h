// `PopupDailyRewardsHandler`: the DAILY_REWARDS popup, the week of log-in
// rewards. Each showing asks the backend for the week; the days follow from
// the player's claim counter alone: the week's start, today's day (claimable
// once per backend day) and the later ones.
#pragma once

#include <cstdint>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/daily_rewards/daily_rewards_slot_handler.h"
#include "model/rewards/reward_models.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterDailyRewardsPopup`).
struct PopupDailyRewardsServices : ui::kit::Services<PopupDailyRewardsServices> {
  // The player whose claim counter sets the week.
  ui::kit::Source<Model::PlayerData> m_Player;
  // What the layout hands on to each day.
  DailyRewardsSlotServices m_Days;
};

// The handles of `PopupDailyRewardsHandler` its layout binds, in one value the
// compiler copies.
struct PopupDailyRewardsRefs : ui::kit::Refs<PopupDailyRewardsRefs> {
  std::vector<engine::Ref<DailyRewardsSlotHandler>> m_RewardSlots;
  engine::Ref<engine::Label> m_TextError;
  engine::Ref<engine::Object> m_ContainerContent;
  engine::Ref<engine::Object> m_ContainerLoading;
  engine::Ref<engine::Object> m_ContainerError;
  engine::Ref<engine::Object> m_ContainerDay28;
};

class PopupDailyRewardsHandler : public ui::PopupHandler,
                                 public ui::PlainPopupSetup,
                                 public PopupDailyRewardsRefs,
                                 public PopupDailyRewardsServices {
 public:
  // The legendary chest of a week.
  static constexpr const char* kLegendaryChestId = "chest_0029";

  explicit PopupDailyRewardsHandler(const PopupDailyRewardsServices& services = {});
  PopupDailyRewardsHandler(const PopupDailyRewardsHandler&) = default;

  std::int32_t m_ClaimableIndex = -1;

  // Loading, input blocked, then the week request.
  void Setup() override;
  void ShowWeek(const std::vector<Model::ItemResponse>& week);
  void OnDailyRewardsFailed(BackendResponseCode code);
  // The claimed day turns CLAIMED and the next one LOCKED_NEXT.
  void OnRewardClaimed();
  // Closes unless today's reward is still to claim.
  void OnBackgroundClicked();

 private:
  engine::Task LoadWeek();
};

}  // namespace menus
