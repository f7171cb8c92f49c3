// The shell's set-up after the menus scene loads, its sections loaded at
// set-up and on demand, the after-load task and the refreshes of the
// header and the home screen it runs.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/profile/popup_profile_handler.h"
#include "content/database/release_on_destroy.h"
#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "fight/cards/power_card_3d_handler.h"
#include "menus/badges/todo_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/profile_section.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/home/events_handler.h"
#include "menus/home/home_handler.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/links/section_screen.h"
#include "menus/links/slot_of.h"
#include "menus/playmodes/play_mode_handler.h"
#include "menus/playmodes/playmode_slot.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace menus {

namespace {

// Brings the menus up in a fixed order: it indexes the configured sections, instantiates those not
// marked for on-demand loading, loads the header, caches the screens found on the section objects
// and opens home if no section is open yet. Setup waits for section loads through
// m_PendingSectionLoads, which InstantiateSection raises and its completion callback lowers. It
// ends by starting AfterMenusLoadedTask, which plays queued hero unlocks, then a pending tutorial,
// then popups, and sets m_IsLoaded last. LoadOnDemandSectionTask fills m_SectionObjects later for
// the other sections. A failed load is journaled and leaves its slot empty, which is why later
// steps test their pointers.
constexpr const char* kChannel = "menus";
// The hero whose unlock leads into the team selection's tutorial.
constexpr const char* kSelectHeroTutorialHeroId = "hero_0003";

// Decides which instantiated sections Setup copies into m_SectionObjects. One rejected here stays
// in m_SectionsReferencesList only, so CacheSectionHandlers finds no object for it through that
// copy; the profile gets its entry from LoadOnDemandSectionTask instead.
bool IsSetupSection(SECTIONS section) {
  return section != SECTIONS::UNDEFINED && section != SECTIONS::BATTLEPASS && section != SECTIONS::PROFILE &&
         section != SECTIONS::PROGRESSION;
}

// `slot` holds the screen on `object` behind its links; it is empty when
// the object is none or has no such screen.
template <class Links>
void FillFrom(Slot<Links>& slot, const engine::Object* object) {
  // The assignment runs for a null object too, so whatever the slot held before is replaced.
  slot = SlotOf(object != nullptr ? object->Get<Links>() : nullptr);
}

}  // namespace

// Suspends for the section loads, the header, the memory manager and the heroes, so the shell is
// only partly filled between those points. Steps that read m_SectionObjects or the cached managers
// have to stay behind the waits that fill them.
engine::Task MenusManager::Setup() {
  engine::Engine& engine = GetEngine();
  engine::Journal& journal = engine.GetJournal();
  m_SetupStartSeconds = engine.GetTime().RealSinceStartupDouble();
  // Without clearing, a second run would find the entries of the first and report each section as
  // configured twice.
  m_SectionsConfiguration.clear();
  m_SectionsReferencesList.clear();
  m_OnDemandSectionsReferencesList.clear();
  for (const SectionEntry& entry : m_EditorSectionConfig) {
    // ConfigOf sees the entries appended so far, which is how a repeat shows: with HOME, STORE,
    // HOME the third entry is journaled and dropped, and the first HOME stays in force.
    if (ConfigOf(entry.m_SectionType) != nullptr) {
      // The first entry holds; the configuration is faulty but the set-up goes on.
      journal.Error(kChannel, "section " + std::string(SectionName(entry.m_SectionType)) + " is configured twice");
      continue;
    }
    m_SectionsConfiguration.emplace_back(entry.m_SectionType, entry.m_Config);
  }
  // Value 0 is left out of the check. A missing section is only reported; it gets no load and the
  // set-up carries on.
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    if (ConfigOf(section) == nullptr) {
      journal.Error(kChannel, "section " + std::string(SectionName(section)) + " is missing from the configuration");
    }
  }
  // The loads are requested in one pass before the wait below, rather than one after another.
  for (const auto& [section, config] : m_SectionsConfiguration) {
    if (!config.m_LoadOnDemand) InstantiateSection(section, config);
  }
  // The counter drops for failed loads as well, so a section that cannot load does not hold the
  // set-up here. With nothing to load the condition is true at once.
  co_await engine::Until([this] { return m_PendingSectionLoads <= 0; });

  for (const auto& [section, ref] : m_SectionsReferencesList) {
    if (IsSetupSection(section)) m_SectionObjects[static_cast<std::size_t>(section)] = ref;
  }
  const std::string& headerAddress = GameUtils::IsMobile() ? m_PrefabMobileHeader : m_PrefabDesktopHeader;
  engine::Handle<engine::Object> headerLoad =
      engine.Facility<engine::Assets>().InstantiateAsync(headerAddress, m_ContainerHeader.Get());
  // An invalid handle counts as finished; it then drops through to the journal line instead of
  // being waited on.
  co_await engine::Until([&headerLoad] { return !headerLoad.IsValid() || headerLoad.IsDone(); });
  if (engine::Object* header = headerLoad.Result(); header != nullptr && headerLoad.Succeeded()) {
    header->Add<ReleaseOnDestroy>();
    m_HeaderManager = header->Get<MainMenuHeaderManager>();
  } else {
    journal.Error(kChannel, "the header " + headerAddress + " failed to load");
  }
  // Has to follow the copy into m_SectionObjects, since the manager slots used from here on are
  // read off those objects.
  CacheSectionHandlers();
  // The team selection's hero list is built once the sections stand.
  if (TeamSelectionLinks* selection = m_CharacterSelectionManager.Get()) selection->ReloadHeroSlots();
  // Phones show the item details' card flat; desktops in the 3D view.
  ui::kit::SetShown(m_3DItemCardContainer, !GameUtils::IsMobile());
  if (PowerCard3DHandler* card = m_3DPowerCardHandler.Get()) card->GetObject().SetActive(false);
  if (CollectionScreenLinks* collection = m_CollectionManager.Get()) collection->SetUp();
  // The home screen's mode tiles take their colours, tickets and pictures.
  if (HomeHandler* home = m_HomeManager.Get()) {
    if (PlayModeHandler* modes = home->m_PlayModes.Get()) {
      for (PlayMode mode : {PlayMode::ARENA, PlayMode::RAIDS, PlayMode::TRAINING, PlayMode::FAKE_PVP,
                            PlayMode::FRIENDLY_PVP, PlayMode::EVENT}) {
        if (PlaymodeSlot* slot = modes->SlotOf(mode)) slot->Setup();
      }
    }
  }

  // The home pictures load for the arena the season's trophies reached, and
  // the home screen shows that arena from its first entry on.
  if (HomeHandler* home = m_HomeManager.Get()) home->SetCurrentArena();
  // With no memory manager there is nothing to await and the set-up goes straight on.
  if (MemoryManager* memory = engine.FindFirst<MemoryManager>()) co_await memory->OnMenusLoad();
  // The waits above span frames, so a section may have been opened meanwhile; in that case it is
  // kept and home is not forced over it.
  if (m_CurrentSection == SECTIONS::UNDEFINED) {
    SetHomeSection(true);
    ShowTolkIdPopupOnce();
  }
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->Setup("", "");
  // Name and profile go through the header manager cached above; if the header failed to load they
  // are skipped and the to-do parts still run.
  RefreshUserdata(true, true, true, true, true);
  if (HomeHandler* home = m_HomeManager.Get()) {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    // At most one of the two buttons shows. Once the tutorial step is COMPLETED, an active battle
    // pass shows the battle pass button and its absence the quest button; before that, or without
    // a player, both are hidden.
    const bool completed = player != nullptr && player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED;
    const bool battlePass = GameUtils::HasActiveBattlepass();
    if (engine::Object* button = home->m_BattlePassButton.Get()) button->SetActive(completed && battlePass);
    if (engine::Object* button = home->m_QuestButton.Get()) button->SetActive(completed && !battlePass);
  }
  // Awaited before the after-load task starts, because that task writes the visor ids into its
  // journal line.
  co_await SpawnHeroes();
  engine::StartTask(*this, AfterMenusLoadedTask());
  // Does not wait for the task started above: cutscenes may still be ahead and m_IsLoaded still
  // unset when listeners run.
  OnMenusLoaded.Invoke();
}

// Starts one load and returns without waiting. The counter goes up before the request, so Setup
// cannot see zero while this load is open, even if the callback were to run immediately.
void MenusManager::InstantiateSection(SECTIONS section, const SectionConfig& config) {
  ++m_PendingSectionLoads;
  // Kept as a local string and captured by value, because the callback can run after this call has
  // returned.
  const std::string reference = GetPlatformAssetReference(config);
  engine::Handle<engine::Object> load =
      GetEngine().Facility<engine::Assets>().InstantiateAsync(reference, GetContainerToInstantiate(config));
  load.OnCompleted(
      engine::WhileAlive(*this, [section, reference](MenusManager& shell, const engine::Handle<engine::Object>& done) {
        // Lowered ahead of the success test, so that the early return of a failed load still
        // counts as finished.
        --shell.m_PendingSectionLoads;
        engine::Object* instance = done.Result();
        if (!done.Succeeded() || instance == nullptr) {
          shell.GetEngine().GetJournal().Error(
              kChannel, "section " + std::string(SectionName(section)) + " failed to load from " + reference);
          return;
        }
        instance->Add<ReleaseOnDestroy>();
        shell.m_SectionsReferencesList[section] = instance;
      }));
}

// Looks up the components once and keeps them in members. Sections without an object at this
// point, such as those loaded on demand, are passed over; LoadOnDemandSectionTask stores their
// screen when they arrive.
void MenusManager::CacheSectionHandlers() {
  for (std::size_t i = 1; i < m_SectionObjects.size(); ++i) {
    engine::Object* object = m_SectionObjects[i].Get();
    // A missing object leaves its m_SectionScreens entry as it was, whereas the named managers
    // below are overwritten with an empty value.
    if (object == nullptr) continue;
    m_SectionScreens[i] = object->Get<SectionScreen>();
  }
  engine::Object* home = m_SectionObjects[static_cast<std::size_t>(SECTIONS::HOME)].Get();
  m_HomeManager = home != nullptr ? home->Get<HomeHandler>() : nullptr;
  engine::Object* events = m_SectionObjects[static_cast<std::size_t>(SECTIONS::EVENTS)].Get();
  m_EventsManager = events != nullptr ? events->Get<EventsHandler>() : nullptr;
  engine::Object* selection = m_SectionObjects[static_cast<std::size_t>(SECTIONS::CHARACTER_SELECTION)].Get();
  FillFrom(m_CharacterSelectionManager, selection);
  engine::Object* collection = m_SectionObjects[static_cast<std::size_t>(SECTIONS::COLLECTION)].Get();
  FillFrom(m_CollectionManager, collection);
  engine::Object* ranking = m_SectionObjects[static_cast<std::size_t>(SECTIONS::BATTLE_TO_MASTER)].Get();
  FillFrom(m_BattleToMasterManager, ranking);
}

// Returns at once if the section is already loaded. The failure paths leave before the lists are
// written, so a later call can try again.
engine::Task MenusManager::LoadOnDemandSectionTask(SECTIONS section) {
  if (IsOnDemandLoaded(section)) co_return;
  const SectionConfig* config = ConfigOf(section);
  if (config == nullptr) {
    GetEngine().GetJournal().Error(kChannel, "section " + std::string(SectionName(section)) + " is not configured");
    co_return;
  }
  // Parent and config are both used again after the wait, so what they point to must stay in place
  // until the load ends.
  engine::Object* parent = GetContainerToInstantiate(*config);
  engine::Handle<engine::Object> load =
      GetEngine().Facility<engine::Assets>().InstantiateAsync(GetPlatformAssetReference(*config), parent);
  co_await engine::Until([&load] { return !load.IsValid() || load.IsDone(); });
  engine::Object* instance = load.Result();
  if (!load.Succeeded() || instance == nullptr) {
    GetEngine().GetJournal().Error(kChannel, "section " + std::string(SectionName(section)) + " failed to load from " +
                                                 GetPlatformAssetReference(*config));
    co_return;
  }
  // The new instance is itself among the children by now. With 5 children it gets index min(1, 4)
  // = 1; as the only child it gets min(1, 0) = 0.
  if (parent != nullptr) instance->SetSiblingIndex(std::min<int>(1, static_cast<int>(parent->ChildCount()) - 1));
  m_OnDemandSectionsReferencesList[section] = instance;
  m_SectionObjects[static_cast<std::size_t>(section)] = instance;
  // The profile is kept through its popup handler in two members, and no m_SectionScreens entry is
  // written for it here.
  if (section == SECTIONS::PROFILE) {
    ::PopupProfileHandler* profile = PlugProfileSection(*instance);
    m_ProfileComponent = profile;
    m_ProfileManager = profile;
  } else {
    m_SectionScreens[static_cast<std::size_t>(section)] = instance->Get<SectionScreen>();
  }
}

// The order carries meaning: an unlock may raise the flag for the team selection's tutorial, so
// unlocks come before the tutorial check, and popups come after both.
engine::Task MenusManager::AfterMenusLoadedTask() {
  co_await engine::Until([this] {
    // Without a scene manager the wait ends immediately.
    const auto* scenes = GetEngine().FindFirst<shell::GameSceneManager>();
    return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
  });
  co_await PlayQueuedHeroUnlocks();
  // Read after the unlocks, which can span many frames and change the player's tutorial flags.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (TutorialMenusManager* tutorial = m_TutorialManager.Get();
      tutorial != nullptr && player != nullptr && player->HasPendingMenusTutorial()) {
    co_await tutorial->LoadDialogues();
    tutorial->LaunchTutorial();
  }
  // Launching a tutorial may already have cleared its pending state, hence the separate question
  // whether one is running.
  if (player != nullptr && !player->HasPendingMenusTutorial() && !IsTutorialRunning() &&
      player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED) {
    if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) {
      popups->EnqueueDailyRewardsPopup();
      popups->EnqueuePatchNotesPopup();
      popups->OpenQueuedPopup(true);
    }
  }
  if (HomeHandler* home = m_HomeManager.Get()) {
    if (SkullBarHandler* bar = home->m_SkullBarHandler.Get()) bar->SetupBase(true);
    home->SetCurrentProgression(false);
  }
  m_IsLoaded = true;
  std::string visors;
  // The comma goes in front of each id but the first, so "-" and "hero_0002_variant_01" become
  // "-,hero_0002_variant_01".
  for (const std::string& id : VisorVariantIds()) visors += (visors.empty() ? "" : ",") + id;
  // Counted from the start of Setup, so time spent in cutscenes is included. From 12.5 s to 14.75
  // s gives 2250; the cast cuts off fractions.
  const double ms = (GetEngine().GetTime().RealSinceStartupDouble() - m_SetupStartSeconds) * 1000.0;
  GetEngine().GetJournal().Info(kChannel, "loaded section=" + std::string(SectionName(m_CurrentSection)),
                                {{"visors", visors}, {"ms", std::to_string(static_cast<long long>(ms))}});
}

// Plays one cutscene after another with the header hidden throughout. If nothing is queued it
// returns before touching the header. With hero_0007, hero_0003 and hero_0008 queued, the first
// two play and the third stays in the queue.
engine::Task MenusManager::PlayQueuedHeroUnlocks() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !player->HasPendingHeroUnlock()) co_return;
  SetHeaderVisibility(false);
  // The player is fetched anew on each pass, since a cutscene spans frames. Leaving the loop by a
  // missing player, an empty queue or the break still reaches the line that shows the header
  // again.
  while (Model::PlayerData* current = GameUtils::GetPlayerData()) {
    // The id leaves the queue before it is looked up, so an unknown hero is dropped rather than
    // tried again on the next load.
    const std::optional<std::string> id = current->DequeuePendingHeroUnlock();
    if (!id) break;
    const std::vector<const HeroDef*> heroes = GameUtils::GameData().GetAllHeroes();
    const auto found = std::find_if(heroes.begin(), heroes.end(),
                                    [&id](const HeroDef* hero) { return hero != nullptr && hero->m_Id == *id; });
    const HeroDef* hero = found != heroes.end() ? *found : nullptr;
    if (hero == nullptr) {
      GetEngine().GetJournal().Error(kChannel, "unlocked hero " + *id + " is unknown: no cutscene");
      continue;
    }
    co_await PlayHeroUnlockedCutscene(*hero);
    co_await WaitForFullyLoadedScene();
    if (*id == kSelectHeroTutorialHeroId) {
      // The team selection's tutorial follows this hero; the heroes still
      // queued wait for a later load. The pending-tutorial step right after
      // launches it, once.
      if (Model::PlayerData* after = GameUtils::GetPlayerData()) after->m_ShowMenusSelectHeroTutorial = true;
      break;
    }
  }
  SetHeaderVisibility(true);
}

// The flags pick the parts to refresh. Name and profile are silently skipped while the header or
// its overview is missing.
void MenusManager::RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo) {
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  ProfileOverviewHandler* overview = header != nullptr ? header->m_ProfileOverview.Get() : nullptr;
  if (name && overview != nullptr) overview->SetupName(nullptr);
  if (profile && overview != nullptr) overview->Setup();
  if (currencies) UpdateCurrencies();
  if (treasureRoom) ToDoHandler::Refresh(ToDoType::TREASURE_ROOM);
  if (toDo) UpdateToDoFlags();
}

void MenusManager::UpdateCurrencies() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->UpdateCurrencies(nullptr);
}

// The treasure room is not covered here; it has its own flag in RefreshUserdata.
void MenusManager::UpdateToDoFlags() {
  ToDoHandler::Refresh(ToDoType::COLLECTION);
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
  ToDoHandler::Refresh(ToDoType::PROGRESSION);
}

// Runs the overview's whole Setup, the same call as the profile part of RefreshUserdata.
void MenusManager::UpdateNumberAvatarsToClaim() {
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (ProfileOverviewHandler* overview = header != nullptr ? header->m_ProfileOverview.Get() : nullptr) {
    overview->Setup();
  }
}

// Goes through a static function of HomeHandler, so it does not depend on m_HomeManager being
// cached.
int MenusManager::GetLastArena() const { return HomeHandler::LastArenaIndex(GetEngine()); }

// Null before CacheSectionHandlers has run, and null again once the screen is destroyed.
CollectionScreenLinks* MenusManager::CollectionScreen() const { return m_CollectionManager.Get(); }

}  // namespace menus
