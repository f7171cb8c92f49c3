// The popups of the modes against the environment and of events: their
// registration with the popups manager and their show operations.
#pragma once

#include "engine/core/object.h"
#include "model/tournament/tournament.h"

class RaidDef;

namespace ui {
class PopupsManager;
}  // namespace ui

namespace fight {

class PopupEventInfoHandler;
class PopupRaidLoreHandler;

// `root` is the persistent root that holds the popups manager.
void RegisterModePopups(engine::Object& root);

// Shows EVENT_INFO set up with `tournament`, deactivated around the set-up
// so that its activation runs after it; null when it is not loaded (or no
// popups manager is given).
PopupEventInfoHandler* ShowPopupEventInfo(ui::PopupsManager* popups, const Model::Tournament* tournament);
// Shows RAID_INFO set up with `raid` (the week's raid); null when it is not
// loaded (or no popups manager is given).
PopupRaidLoreHandler* ShowPopupRaidInfo(ui::PopupsManager* popups, const RaidDef* raid);

}  // namespace fight
