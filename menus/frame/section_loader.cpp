/*
 * Turns the shell's section configuration into section objects and hands them, with their screens,
 * to the shell. Configure comes first, since the loads read the table it builds. Set-up sections
 * load asynchronously side by side, and CacheSectionObjects followed by CacheSectionHandlers then
 * registers whatever has arrived. An on-demand section is loaded, placed and registered by a
 * single task. The two kinds are kept in separate maps, and each has its own way of being
 * released.
 */
#include "menus/frame/section_loader.h"

#include <algorithm>
#include <string>

#include "content/database/addressable_manager.h"
#include "content/database/release_on_destroy.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "menus/frame/menus_manager.h"
#include "menus/home/events_handler.h"
#include "menus/home/home_handler.h"
#include "menus/links/section_screen.h"

namespace menus {

namespace {

constexpr const char* kChannel = "menus";

std::size_t Index(SECTIONS section) { return static_cast<std::size_t>(section); }

std::string Named(SECTIONS section) { return "section " + std::string(SectionName(section)); }

// `slot` holds the screen on `object` behind its links when the object
// carries one.
template <class Links>
void TakeFrom(Slot<Links>& slot, const engine::Object& object) {
  if (Links* links = object.Get<Links>()) slot.Fill(*links);
}

template <class Screen>
void TakeFrom(engine::Ref<Screen>& ref, const engine::Object& object) {
  // An object without this kind of screen leaves the reference as it was, so every section can be
  // offered to every reference in turn.
  if (Screen* screen = object.Get<Screen>()) ref = screen;
}

}  // namespace

// Starts from empty tables; otherwise a second call would report each section as configured twice.
void SectionLoader::Configure() {
  engine::Journal& journal = m_Shell.GetEngine().GetJournal();
  m_SectionsConfiguration.clear();
  m_SectionsReferencesList.clear();
  m_OnDemandSectionsReferencesList.clear();
  for (const SectionEntry& entry : m_Shell.m_EditorSectionConfig) {
    if (ConfigOf(entry.m_SectionType) != nullptr) {
      // The first entry holds; the configuration is faulty but the set-up goes on.
      journal.Error(kChannel, Named(entry.m_SectionType) + " is configured twice");
      continue;
    }
    m_SectionsConfiguration.emplace_back(entry.m_SectionType, entry.m_Config);
  }
  // The check starts at 1, so the section with value 0 may be absent. A gap is only logged here,
  // and loading that section on demand logs again and gives up.
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    if (ConfigOf(section) == nullptr) journal.Error(kChannel, Named(section) + " is missing from the configuration");
  }
}

void SectionLoader::InstantiateSetupSections() {
  for (const auto& [section, config] : m_SectionsConfiguration) {
    if (!config.m_LoadOnDemand) InstantiateSection(section, config);
  }
}

void SectionLoader::InstantiateSection(SECTIONS section, const SectionConfig& config) {
  // Counted before the load starts, so the count cannot miss a load that completes at once.
  ++m_PendingSectionLoads;
  // Copied, because the callback names it in its error after this call has returned.
  const std::string reference = GetPlatformAssetReference(config);
  engine::Handle<engine::Object> load =
      m_Shell.GetEngine().Facility<engine::Assets>().InstantiateAsync(reference, GetContainerToInstantiate(config));
  // The loader lives as long as its shell.
  load.OnCompleted(engine::WhileAlive(
      m_Shell, [this, section, reference](MenusManager& shell, const engine::Handle<engine::Object>& done) {
        // Lowered before the result is looked at, so a failed load does not stay pending. Such a
        // section gets no entry in the map, and both caching passes skip it.
        --m_PendingSectionLoads;
        engine::Object* instance = done.Result();
        if (!done.Succeeded() || instance == nullptr) {
          shell.GetEngine().GetJournal().Error(kChannel, Named(section) + " failed to load from " + reference);
          return;
        }
        instance->Add<ReleaseOnDestroy>();
        m_SectionsReferencesList[section] = instance;
      }));
}

void SectionLoader::CacheSectionObjects() {
  for (const auto& [section, ref] : m_SectionsReferencesList) m_Shell.m_SectionObjects[Index(section)] = ref;
}

// Reads the objects back from the shell, so CacheSectionObjects has to run before this.
void SectionLoader::CacheSectionHandlers() {
  for (const auto& [section, ref] : m_SectionsReferencesList) {
    if (engine::Object* object = m_Shell.m_SectionObjects[Index(section)].Get()) CacheSectionHandlers(section, *object);
  }
}

void SectionLoader::CacheSectionHandlers(SECTIONS section, engine::Object& object) {
  SectionScreen* screen = object.Get<SectionScreen>();
  // A section without a SectionScreen stores null here, replacing any earlier screen.
  m_Shell.m_SectionScreens[Index(section)] = screen;
  // Lets the screen finish its own wiring first, as the profile section does when it fills its
  // widget slots, before the shell's references below are set.
  if (screen != nullptr) screen->OnSectionLoaded();
  // The screens the shell holds by their kind, from the section that
  // carries each.
  TakeFrom(m_Shell.m_HomeManager, object);
  TakeFrom(m_Shell.m_EventsManager, object);
  TakeFrom(m_Shell.m_CharacterSelectionManager, object);
  TakeFrom(m_Shell.m_CollectionManager, object);
  TakeFrom(m_Shell.m_BattleToMasterManager, object);
  TakeFrom(m_Shell.m_ProfileManager, object);
}

// The pointer leads into m_SectionsConfiguration, so it holds only until Configure rebuilds that
// list.
const SectionConfig* SectionLoader::ConfigOf(SECTIONS section) const {
  for (const auto& [type, config] : m_SectionsConfiguration) {
    if (type == section) return &config;
  }
  return nullptr;
}

engine::Object* SectionLoader::GetContainerToInstantiate(const SectionConfig& config) const {
  // Having no bar decides the container by itself; the header setting matters only for sections
  // with a bar.
  if (!config.m_HasBar) return m_Shell.m_ContainerSectionsNoBar.Get();
  return config.m_HasHeader ? m_Shell.m_ContainerSections.Get() : m_Shell.m_ContainerSectionsNoHeader.Get();
}

const std::string& SectionLoader::GetPlatformAssetReference(const SectionConfig& config) {
  return GameUtils::IsMobile() ? config.m_MobileAssetReference : config.m_DesktopAssetReference;
}

engine::Task SectionLoader::LoadOnDemandSectionTask(SECTIONS section) {
  // A section that is already loaded ends the task at once, so no second copy is made.
  if (IsOnDemandLoaded(section)) co_return;
  engine::Engine& engine = m_Shell.GetEngine();
  const SectionConfig* config = ConfigOf(section);
  if (config == nullptr) {
    engine.GetJournal().Error(kChannel, Named(section) + " is not configured");
    co_return;
  }
  engine::Object* parent = GetContainerToInstantiate(*config);
  engine::Handle<engine::Object> load =
      engine.Facility<engine::Assets>().InstantiateAsync(GetPlatformAssetReference(*config), parent);
  // The wait also ends when the handle is no longer valid, since such a load might never report
  // itself done.
  co_await engine::Until([&load] { return !load.IsValid() || load.IsDone(); });
  engine::Object* instance = load.Result();
  if (!load.Succeeded() || instance == nullptr) {
    engine.GetJournal().Error(kChannel, Named(section) + " failed to load from " + GetPlatformAssetReference(*config));
    co_return;
  }
  // Places the section second among its siblings, or first when it is alone: with 4 children the
  // index is min(1, 3) = 1, with 1 child it is min(1, 0) = 0.
  if (parent != nullptr) instance->SetSiblingIndex(std::min<int>(1, static_cast<int>(parent->ChildCount()) - 1));
  m_OnDemandSectionsReferencesList[section] = instance;
  // Registered right here, because the caching passes walk only the map of set-up sections.
  m_Shell.m_SectionObjects[Index(section)] = instance;
  CacheSectionHandlers(section, *instance);
}

void SectionLoader::ReleaseSection(engine::Object& object) {
  // The addressable manager does the release when there is one; otherwise the engine's assets do
  // it directly.
  if (AddressableManager* addressables = ui::kit::Seated(m_Services.m_Addressables)) {
    addressables->ReleaseInstance(object);
  } else {
    m_Shell.GetEngine().Facility<engine::Assets>().ReleaseInstance(object);
  }
}

void SectionLoader::DestroyOnDemandSection(SECTIONS section) {
  const auto it = m_OnDemandSectionsReferencesList.find(section);
  if (it == m_OnDemandSectionsReferencesList.end()) return;
  // The object may already be gone; its entry is erased either way.
  if (engine::Object* object = it->second.Get()) ReleaseSection(*object);
  m_OnDemandSectionsReferencesList.erase(it);
}

// Covers the set-up sections only; on-demand ones go one by one through DestroyOnDemandSection.
void SectionLoader::UnloadMenusAssets() {
  for (auto& [section, ref] : m_SectionsReferencesList) {
    if (engine::Object* object = ref.Get()) ReleaseSection(*object);
  }
  m_SectionsReferencesList.clear();
}

}  // namespace menus
