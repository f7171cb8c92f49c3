#include "fight/modes/mode_popups.h"

#include "engine/core/engine.h"
#include "fight/modes/popup_event_info_handler.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace fight {

void RegisterModePopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::EVENT_INFO, BuildEventInfoLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 220});
  ui::RegisterPopup(root, ui::PopupKind::RAID_INFO, BuildRaidLoreLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 150});
}

PopupRaidLoreHandler* ShowPopupRaidInfo(engine::Engine& engine) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return popups != nullptr ? popups->Show<PopupRaidLoreHandler>(ui::PopupKind::RAID_INFO) : nullptr;
}

PopupEventInfoHandler* ShowPopupEventInfo(const Model::Tournament* tournament) {
  engine::Engine* engine = engine::Engine::Current();
  ui::PopupsManager* popups = engine != nullptr ? ui::PopupsManager::Find(*engine) : nullptr;
  if (popups == nullptr) return nullptr;
  return popups
      ->ShowAs<PopupEventInfoHandler>(ui::PopupsManager::ShowForm::Reactivated, ui::PopupKind::EVENT_INFO, tournament)
      .handler;
}

}  // namespace fight
