#include "menus/rankings/register_rankings.h"

#include "menus/header/popup_header.h"
#include "menus/links/menus_shell_links.h"
#include "menus/rankings/ranking_layouts.h"
#include "menus/section_registry.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterRankings(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  ui::RegisterPopup(object, ui::PopupKind::RANKING, BuildRankingPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 80, .form = ui::PopupShowForm::InPlace});
  ui::RegisterPopup(object, ui::PopupKind::RANKING_PVE, BuildRaidRankingPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 90});
  ui::RegisterPopup(object, ui::PopupKind::RANKING_INFO, BuildRankingInfoPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 120, .connect = WithPopupHeader()});
  ui::RegisterPopup(object, ui::PopupKind::RANKING_TOURNAMENT, BuildRankingTournamentPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 110, .connect = WithPopupHeader()});
  // Back from the ranking gives back its view and opens the battle pass
  // screen it came from.
  RegisterSection(root.GetEngine(), SECTIONS::BATTLE_TO_MASTER, BuildBattleToMasterSectionLayout,
                  {.header = false, .back = {.to = SECTIONS::BATTLEPASS, .leave = [](MenusShellLinks& shell) {
                                               shell.LeaveBattleToMasterSection();
                                             }}});
}

}  // namespace menus
