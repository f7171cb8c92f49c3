// Plugs the popups manager and the persistent UI layer into core's slots
// (the popups and the persistent UI), so that the lower layers that open
// popups reach the real managers. Called at start-up by the app's manager
// registration once both components exist.
#pragma once

namespace engine {
class Engine;
}

class PopupsManager;
class PersistentUIManager;

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi);
