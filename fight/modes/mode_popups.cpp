/*
 * Passes a raid or a tournament to the popups manager's typed show calls, checking the manager
 * first so that callers can hand over a null one.
 */
#include "fight/modes/mode_popups.h"

#include "fight/modes/popup_event_info_handler.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "ui/popups/popups_manager.h"

namespace fight {

PopupRaidLoreHandler* ShowPopupRaidInfo(ui::PopupsManager* popups, const RaidDef* raid) {
  return popups != nullptr ? popups->Show<PopupRaidLoreHandler>(ui::PopupKind::RAID_INFO, raid) : nullptr;
}

PopupEventInfoHandler* ShowPopupEventInfo(ui::PopupsManager* popups, const Model::Tournament* tournament) {
  if (popups == nullptr) return nullptr;
  // ShowAs returns a compound result, of which callers get just the handler.
  return popups
      ->ShowAs<PopupEventInfoHandler>(ui::PopupsManager::ShowForm::Reactivated, ui::PopupKind::EVENT_INFO, tournament)
      .handler;
}

}  // namespace fight
