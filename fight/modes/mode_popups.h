// The popups of the modes against the environment and of events: their
// registration with the popups manager and their show operations.
#pragma once

#include "engine/core/object.h"
#include "model/tournament/tournament.h"

namespace engine {
class Engine;
}

namespace fight {

class PopupEventInfoHandler;
class PopupRaidLoreHandler;

// `root` is the persistent root that holds the popups manager.
void RegisterModePopups(engine::Object& root);

// Shows EVENT_INFO set up with `tournament`, deactivated around the set-up
// so that its activation runs after it; null when it is not loaded.
PopupEventInfoHandler* ShowPopupEventInfo(const Model::Tournament* tournament);
// Shows RAID_INFO, set up; null when it is not loaded.
PopupRaidLoreHandler* ShowPopupRaidInfo(engine::Engine& engine);

}  // namespace fight
