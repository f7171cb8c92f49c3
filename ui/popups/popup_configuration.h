// The popup configuration: the entries of the kinds that their
// registrations configure, and the reading of a configuration asset (one
// entry per kind in stacking order, with its scene, its layout address per
// platform and its four flags) for a popups manager given one.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/popups/popups_manager.h"

namespace engine {
class Engine;
}  // namespace engine

namespace ui {

inline constexpr const char* kPopupsConfigurationAddress = "PopupsConfiguration";

// The entries of the asset's data; an entry with an unknown kind or scene
// stops the reading with `error` naming it (and an empty list).
std::vector<PopupsManager::EditorPopupConfig> ReadPopupConfiguration(const nlohmann::json& data, std::string& error);

// The entries of the kinds whose registration names a scene, each with its
// own template ("Popups/<KIND>") on every platform: by scene, and in each
// scene bottom up by the kinds' stacking places. A kind configured by two
// registrations has two entries, on which the set-up stops.
std::vector<PopupsManager::EditorPopupConfig> RegisteredPopupConfiguration(engine::Engine& engine);

}  // namespace ui
