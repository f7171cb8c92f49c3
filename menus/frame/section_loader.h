// `SectionLoader`: the menu shell's sections as assets: the configuration
// read from the scene's editor list once at set-up, the set-up sections
// instantiated under their containers (and counted until they are in), the
// sections loaded on demand and released when they close, the release of
// the set-up sections before a fight, and the screens the shell takes from
// each section's object.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/links/sections.h"
#include "ui/kit/services.h"

class AddressableManager;

namespace engine {
class Object;
}  // namespace engine

namespace menus {

class MenusManager;

// What the loader uses besides its shell.
struct SectionLoaderServices {
  // Releases the sections' instances; without one the engine's assets do.
  ui::kit::Source<AddressableManager> m_Addressables;
};

class SectionLoader {
 public:
  SectionLoader(MenusManager& shell, const SectionLoaderServices& services) : m_Shell(shell), m_Services(services) {}

  // The configuration afresh from the scene's editor list: a section listed
  // twice keeps its first entry, and each fault is journalled.
  void Configure();
  // Starts the set-up sections' loads; the set-up waits while some are due.
  void InstantiateSetupSections();
  bool HasPendingSectionLoads() const { return m_PendingSectionLoads > 0; }
  // The set-up sections' objects go to the shell, then their screens.
  void CacheSectionObjects();
  void CacheSectionHandlers();

  const SectionConfig* ConfigOf(SECTIONS section) const;
  engine::Object* GetContainerToInstantiate(const SectionConfig& config) const;
  bool IsOnDemandLoaded(SECTIONS section) const { return m_OnDemandSectionsReferencesList.count(section) != 0; }
  engine::Task LoadOnDemandSectionTask(SECTIONS section);
  void DestroyOnDemandSection(SECTIONS section);
  void UnloadMenusAssets();

 private:
  void InstantiateSection(SECTIONS section, const SectionConfig& config);
  static const std::string& GetPlatformAssetReference(const SectionConfig& config);
  // The screens on a section's object, held by the shell.
  void CacheSectionHandlers(SECTIONS section, engine::Object& object);
  void ReleaseSection(engine::Object& object);

  MenusManager& m_Shell;
  // The shell's, filled as it is created.
  const SectionLoaderServices& m_Services;
  std::vector<std::pair<SECTIONS, SectionConfig>> m_SectionsConfiguration;
  std::map<SECTIONS, engine::Ref<engine::Object>> m_SectionsReferencesList;
  std::map<SECTIONS, engine::Ref<engine::Object>> m_OnDemandSectionsReferencesList;
  int m_PendingSectionLoads = 0;
};

}  // namespace menus
