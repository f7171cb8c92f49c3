/*
 * Hooks the quests popup and the end-of-match quest row into the registries that build them. The
 * services each builder needs are gathered from `root` once, at registration, and captured by
 * value in the build callbacks, which hand the same set to whatever they build later. A manager
 * that joins the root object after that is not picked up by the captured copies.
 */
#include "menus/quests/register_quests.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/modes/end_match_widgets.h"
#include "menus/home/home_progress.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/quests/popup_quests_handler.h"
#include "menus/quests/quests_layout.h"
#include "model/player/player_services.h"
#include "net/session/server_data_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

QuestEntryServices QuestRowServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  QuestEntryServices services;
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Flights = object.Get<ui::AnimatedFlyingItemsManager>();
  services.m_Home = &engine.Facility<HomeProgress>();
  services.m_PlayerServices = &Model::PlayerServicesSlot(engine);
  return services;
}

PopupQuestsServices QuestsPopupServices(shell::PersistentManagers& root) {
  PopupQuestsServices services;
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  // The slots go in by address, so a link seated in them after registration is still reached
  // through the captured copy.
  services.m_Shell = &MenusShellSlot(root.GetEngine());
  services.m_Refresh = &MenusRefreshSlot(root.GetEngine());
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Rows = QuestRowServices(root);
  return services;
}

void RegisterQuests(shell::PersistentManagers& root) {
  ui::RegisterPopup(
      root.GetObject(), ui::PopupKind::QUESTS,
      [services = QuestsPopupServices(root)](engine::Object& popup) { BuildQuestsPopupLayout(popup, services); },
      {.scene = ui::PopupScene::MENUS, .stacking = 280});
  engine::Assets& assets = root.GetEngine().Facility<engine::Assets>();
  // Registered only while the catalogue has nothing under this key, so an entry already there is
  // kept. Rows from this template are 640 by 100 with the end-of-match flag set.
  if (assets.GetCatalogue().Find(fight::EndMatchTemplates::kQuestRow) == nullptr) {
    assets.RegisterTemplate(fight::EndMatchTemplates::kQuestRow, {},
                            [services = QuestRowServices(root)](engine::Object& row) {
                              BuildQuestRow(row, {640.0f, 100.0f}, true, services);
                            });
  }
}

}  // namespace menus
