/*
 * Registers the ranking popups and the battle-to-master section with the functions that build
 * their layouts. Three helpers first collect from the root what the layouts need; the results are
 * captured by value in the builder lambdas, which get them whenever a popup or section is built.
 * What the helpers read is therefore fixed at registration, so the managers they take from the
 * root have to be in place before RegisterRankings is called.
 */
#include "menus/rankings/register_rankings.h"

#include "content/database/addressable_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/header/popup_header.h"
#include "menus/links/details_view_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/rankings/battle_to_master_section_handler.h"
#include "menus/rankings/leaderboard_request.h"
#include "menus/rankings/popup_ranking_handler.h"
#include "menus/rankings/popup_ranking_tournament_handler.h"
#include "menus/rankings/ranking_layouts.h"
#include "menus/section_registry.h"
#include "net/session/server_data_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

PopupRankingServices RankingPopupServices(shell::PersistentManagers& root) {
  PopupRankingServices services;
  // Has to come before the two copies below, which take the popups manager from this field for the
  // PvP and PvE tabs.
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  services.m_Pvp.m_Popups = services.m_Popups;
  services.m_Pvp.m_ServerData = root.m_ServerDataManager.Get();
  // Only the address is kept, so the leaderboard must outlive the services and each layout built
  // from them. The tournament helper asks for a different facility type, which keeps the two
  // boards apart.
  services.m_Pvp.m_Board = &root.GetEngine().Facility<PvpLeaderboard>();
  services.m_Pve.m_Popups = services.m_Popups;
  return services;
}

PopupRankingTournamentServices TournamentRankingServices(shell::PersistentManagers& root) {
  PopupRankingTournamentServices services;
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Board = &root.GetEngine().Facility<TournamentLeaderboard>();
  return services;
}

BattleToMasterSectionServices LeaderboardSectionServices(shell::PersistentManagers& root) {
  BattleToMasterSectionServices services;
  // Keeps the address of the slot, not of the shell in it, so registration does not need a shell
  // to be seated yet. The details view is handled the same way.
  services.m_Shell = &MenusShellSlot(root.GetEngine());
  services.m_DetailsView = &DetailsViewSlot(root.GetEngine());
  services.m_Addressables = root.m_AddressableManager.Get();
  services.m_ServerData = root.m_ServerDataManager.Get();
  return services;
}

void RegisterRankings(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  // One set of services serves both the RANKING and the RANKING_PVE popup; each lambda copies it,
  // as this local is gone once the function returns.
  const PopupRankingServices ranking = RankingPopupServices(root);
  ui::RegisterPopup(object, ui::PopupKind::RANKING,
                    [ranking](engine::Object& popup) { BuildRankingPopupLayout(popup, ranking); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 80, .form = ui::PopupShowForm::InPlace});
  ui::RegisterPopup(object, ui::PopupKind::RANKING_PVE,
                    [ranking](engine::Object& popup) { BuildRaidRankingPopupLayout(popup, ranking); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 90});
  // Captured as a pointer by the two popups that also connect a popup header, the information and
  // the tournament one.
  Slot<MenusShellLinks>* headerShell = &MenusShellSlot(root.GetEngine());
  ui::RegisterPopup(object, ui::PopupKind::RANKING_INFO,
                    [headerShell](engine::Object& popup) { BuildRankingInfoPopupLayout(popup, headerShell); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 120, .connect = WithPopupHeader()});
  ui::RegisterPopup(object, ui::PopupKind::RANKING_TOURNAMENT,
                    [tournament = TournamentRankingServices(root), headerShell](engine::Object& popup) {
                      BuildRankingTournamentPopupLayout(popup, tournament, headerShell);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 110, .connect = WithPopupHeader()});
  // Back from the ranking gives back its view and opens the battle pass
  // screen it came from.
  RegisterSection(root.GetEngine(), SECTIONS::BATTLE_TO_MASTER,
                  [services = LeaderboardSectionServices(root)](engine::Object& section) {
                    BuildBattleToMasterSectionLayout(section, services);
                  },
                  {.header = false, .back = {.to = SECTIONS::BATTLEPASS, .leave = [](MenusShellLinks& shell) {
                                               // Captures nothing and works on the shell it is
                                               // handed, so it does not depend on any local of the
                                               // registration.
                                               shell.LeaveBattleToMasterSection();
                                             }}});
}

}  // namespace menus
