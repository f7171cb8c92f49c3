#include "menus/daily_rewards/register_daily_rewards.h"

#include "menus/daily_rewards/daily_rewards_layout.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterDailyRewardsPopup(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::DAILY_REWARDS, BuildDailyRewardsPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 240});
}

}  // namespace menus
