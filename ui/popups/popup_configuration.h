// The popup configuration: the entries of the kinds that their
// registrations configure (one entry per kind in stacking order, with its
// scene, its layout address per platform and its four flags).
#pragma once

#include <vector>

#include "ui/popups/popups_manager.h"

namespace engine {
class Engine;
}  // namespace engine

namespace ui {

// The entries of the kinds whose registration names a scene, each with its
// own template ("Popups/<KIND>") on every platform: by scene, and in each
// scene bottom up by the kinds' stacking places. A kind configured by two
// registrations has two entries, on which the set-up stops.
std::vector<PopupsManager::EditorPopupConfig> RegisteredPopupConfiguration(engine::Engine& engine);

}  // namespace ui
