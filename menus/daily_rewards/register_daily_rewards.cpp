/*
 * Gathers what the daily rewards popup needs from the persistent root and registers the popup's
 * layout builder with it. The services are collected once, at registration, and each popup built
 * later is handed that same set.
 */
#include "menus/daily_rewards/register_daily_rewards.h"

#include "engine/core/object.h"
#include "menus/daily_rewards/daily_rewards_layout.h"
#include "menus/daily_rewards/popup_daily_rewards_handler.h"
#include "menus/links/menus_shell_links.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

PopupDailyRewardsServices DailyRewardsServices(engine::Object& root) {
  PopupDailyRewardsServices services;
  services.m_Player = ui::kit::SessionPlayer();
  DailyRewardsSlotServices& days = services.m_Days;
  days.m_Player = services.m_Player;
  days.m_Popups = root.Get<ui::PopupsManager>();
  // The slot's address is kept, not its content, so what sits in it may change after registration.
  days.m_Shell = &MenusShellSlot(root.GetEngine());
  // Without the managers, m_TreasureRoom keeps its default.
  if (const auto* managers = root.Get<shell::PersistentManagers>())
    days.m_TreasureRoom = managers->m_TreasureRoomHelperManager.Get();
  days.m_Flights = root.Get<ui::AnimatedFlyingItemsManager>();
  return services;
}

void RegisterDailyRewardsPopup(engine::Object& root) {
  // The capture calls DailyRewardsServices right here, so the managers it looks up must already be
  // on root.
  ui::RegisterPopup(
      root, ui::PopupKind::DAILY_REWARDS,
      [services = DailyRewardsServices(root)](engine::Object& popup) { BuildDailyRewardsPopupLayout(popup, services); },
      {.scene = ui::PopupScene::MENUS, .stacking = 240});
}

}  // namespace menus
