#include "menus/rankings/register_rankings.h"

#include "menus/daily_rewards/register_daily_rewards.h"
#include "menus/header/popup_header.h"
#include "menus/rankings/ranking_layouts.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterRankings(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  ui::RegisterPopup(object, ui::PopupKind::RANKING, BuildRankingPopupLayout);
  ui::RegisterPopup(object, ui::PopupKind::RANKING_PVE, BuildRaidRankingPopupLayout);
  ui::RegisterPopup(object, ui::PopupKind::RANKING_INFO, BuildRankingInfoPopupLayout, WithPopupHeader());
  ui::RegisterPopup(object, ui::PopupKind::RANKING_TOURNAMENT, BuildRankingTournamentPopupLayout, WithPopupHeader());
  RegisterDailyRewardsPopup(object);
}

}  // namespace menus
