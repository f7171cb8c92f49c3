/*
 * Turns the popup registrations into the list of entries the popups manager is set up with. It
 * walks the registry, builds an entry for each kind that has a scene, sorts the entries by scene
 * and stacking place, and returns them without the sort key.
 */
#include "ui/popups/popup_configuration.h"

#include <algorithm>
#include <tuple>

#include "ui/popups/popup_registry.h"

namespace ui {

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
    entry.m_Config.m_Form = options.form;
    // The count is kept as it is: with two configurations the same entry is placed twice, and
    // merging them would hide the duplicate from the set-up.
    for (int i = 0; i < registration.configurations; ++i) placed.push_back({options.stacking, entry});
  }
  // The registry walks the kinds in kind order: a stable sort keeps it
  // among kinds of one place.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    // The scene decides first. Within one scene, places 30, 10, 10 come out as 10, 10, 30.
    return std::tuple(a.entry.m_Config.m_Scene, a.stacking) < std::tuple(b.entry.m_Config.m_Scene, b.stacking);
  });
  std::vector<PopupsManager::EditorPopupConfig> entries;
  entries.reserve(placed.size());
  for (Placed& p : placed) entries.push_back(std::move(p.entry));
  return entries;
}

}  // namespace ui
