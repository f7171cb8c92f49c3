// The popup configuration as the "PopupsConfiguration" asset writes it:
// one entry per kind in stacking order, with its scene, its layout address
// per platform and its four flags; and the entries of the kinds that
// configure themselves in their registration.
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

// The entries of the kinds whose registration names a scene, in kind order,
// each with its own template ("Popups/<KIND>") on every platform.
std::vector<PopupsManager::EditorPopupConfig> RegisteredPopupConfiguration(engine::Engine& engine);

}  // namespace ui
