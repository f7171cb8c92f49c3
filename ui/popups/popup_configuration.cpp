#include "ui/popups/popup_configuration.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "ui/popups/popup_registry.h"

namespace ui {

std::vector<PopupsManager::EditorPopupConfig> ReadPopupConfiguration(const nlohmann::json& data, std::string& error) {
  std::vector<PopupsManager::EditorPopupConfig> entries;
  const auto list = data.find("popups");
  if (list == data.end() || !list->is_array()) {
    error = "the popup configuration has no \"popups\" list";
    return {};
  }
  for (const nlohmann::json& item : *list) {
    if (!item.is_object()) {
      error = "a popup entry is not an object";
      return {};
    }
    const std::string kindName = item.value("kind", std::string());
    const std::string sceneName = item.value("scene", std::string());
    const auto kind = PopupKindFromName(kindName);
    const auto scene = PopupSceneFromName(sceneName);
    if (!kind) {
      error = "unknown popup kind \"" + kindName + "\"";
      return {};
    }
    if (!scene) {
      error = "popup " + kindName + " has an unknown scene \"" + sceneName + "\"";
      return {};
    }
    PopupsManager::EditorPopupConfig entry;
    entry.m_PopupType = *kind;
    entry.m_Config.m_Scene = *scene;
    entry.m_Config.m_DesktopAssetReference = item.value("desktop", std::string());
    entry.m_Config.m_MobileAssetReference = item.value("mobile", std::string());
    entry.m_Config.m_ConsoleAssetReference = item.value("console", std::string());
    entry.m_Config.m_IgnoreBackground = item.value("ignoreBackground", false);
    entry.m_Config.m_CameraSpace = item.value("cameraSpace", false);
    entry.m_Config.m_IsPriorityPopup = item.value("priority", false);
    entry.m_Config.m_LoadOnDemand = item.value("onDemand", false);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<PopupsManager::EditorPopupConfig> RegisteredPopupConfiguration(engine::Engine& engine) {
  struct Placed {
    int stacking;
    PopupsManager::EditorPopupConfig entry;
  };
  std::vector<Placed> placed;
  for (const auto& [kind, registration] : RegisteredPopups(engine)) {
    const PopupOptions& options = registration.options;
    if (options.scene == PopupScene::UNDEFINED) continue;
    PopupsManager::EditorPopupConfig entry;
    entry.m_PopupType = kind;
    entry.m_Config.m_Scene = options.scene;
    entry.m_Config.m_DesktopAssetReference = PopupAddress(kind);
    entry.m_Config.m_MobileAssetReference = PopupAddress(kind);
    entry.m_Config.m_IgnoreBackground = options.ignoreBackground;
    entry.m_Config.m_CameraSpace = options.cameraSpace;
    entry.m_Config.m_IsPriorityPopup = options.priority;
    entry.m_Config.m_LoadOnDemand = options.onDemand;
    for (int i = 0; i < registration.configurations; ++i) placed.push_back({options.stacking, entry});
  }
  // The registry walks the kinds in kind order: a stable sort keeps it
  // among kinds of one place.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return std::tuple(a.entry.m_Config.m_Scene, a.stacking) < std::tuple(b.entry.m_Config.m_Scene, b.stacking);
  });
  std::vector<PopupsManager::EditorPopupConfig> entries;
  entries.reserve(placed.size());
  for (Placed& p : placed) entries.push_back(std::move(p.entry));
  return entries;
}

}  // namespace ui
