/*
 * Brings the menus from a bare scene to a usable home screen, then keeps the header and the to-do
 * badges in step with the player's data. Setup runs in a fixed order: sections, header, cached
 * handlers, first section, heroes on their pedestals. It then starts a second task, which it does
 * not wait for, that plays queued hero unlocks and goes on to either the tutorial or the queued
 * popups. Both tasks work on the shell's state and handles, and nearly every handle is tested
 * before use, so a screen that is absent is passed over.
 */
#include "menus/frame/menus_loading.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/database/release_on_destroy.h"
#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/cards/power_card_3d_handler.h"
#include "menus/badges/todo_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/scene_wait.h"
#include "menus/frame/section_loader.h"
#include "menus/frame/section_navigator.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/home/home_handler.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/playmodes/play_mode_handler.h"
#include "menus/playmodes/playmode_slot.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

constexpr const char* kChannel = "menus";
// The hero whose unlock leads into the team selection's tutorial.
constexpr const char* kSelectHeroTutorialHeroId = "hero_0003";

}  // namespace

engine::Task MenusLoading::Setup() {
  engine::Engine& engine = m_Shell.GetEngine();
  // Kept in a member because the after-load task, which ends later than this one, measures the
  // whole loading time from it.
  m_SetupStartSeconds = engine.GetTime().RealSinceStartupDouble();
  m_Loader.Configure();
  m_Loader.InstantiateSetupSections();
  // The sections load asynchronously, and the caching below needs their objects to exist.
  co_await engine::Until([this] { return !m_Loader.HasPendingSectionLoads(); });

  m_Loader.CacheSectionObjects();
  co_await LoadHeader();
  m_Loader.CacheSectionHandlers();
  // The team selection's hero list is built once the sections stand.
  if (TeamSelectionLinks* selection = m_Shell.m_CharacterSelectionManager.Get()) selection->ReloadHeroSlots();
  // Phones show the item details' card flat; desktops in the 3D view.
  ui::kit::SetShown(m_Shell.m_3DItemCardContainer, !GameUtils::IsMobile());
  if (fight::PowerCard3DHandler* card = m_Shell.m_3DPowerCardHandler.Get()) card->GetObject().SetActive(false);
  if (CollectionScreenLinks* collection = m_Shell.m_CollectionManager.Get()) collection->SetUp();
  // The home screen's mode tiles take their colours, tickets and pictures.
  if (HomeHandler* home = m_Shell.m_HomeManager.Get()) {
    if (PlayModeHandler* modes = home->m_PlayModes.Get()) {
      for (PlayMode mode : {PlayMode::ARENA, PlayMode::RAIDS, PlayMode::TRAINING, PlayMode::FAKE_PVP,
                            PlayMode::FRIENDLY_PVP, PlayMode::EVENT}) {
        // A mode without a tile on the home screen is passed over.
        if (PlaymodeSlot* slot = modes->SlotOf(mode)) slot->Setup();
      }
    }
  }

  // The home pictures load for the arena the season's trophies reached, and
  // the home screen shows that arena from its first entry on.
  if (HomeHandler* home = m_Shell.m_HomeManager.Get()) home->SetCurrentArena();
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) co_await memory->OnMenusLoad();
  // A section that was already opened while the loads above ran is kept; only an untouched shell
  // goes to the home screen.
  if (m_Shell.m_CurrentSection == SECTIONS::UNDEFINED) {
    m_Shell.SetHomeSection(true);
    m_Navigator.ShowTolkIdPopupOnce();
  }
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) header->Setup("", "");
  RefreshUserdata(true, true, true, true, true);
  if (HomeHandler* home = m_Shell.m_HomeManager.Get()) {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    const bool completed = player != nullptr && player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED;
    const bool battlePass = GameUtils::HasActiveBattlepass();
    // The battle pass and quest buttons exclude each other: with the tutorial completed, an active
    // battle pass shows the first and its absence the second. Until the tutorial is completed, or
    // without player data, both stay hidden.
    if (engine::Object* button = home->m_BattlePassButton.Get()) button->SetActive(completed && battlePass);
    if (engine::Object* button = home->m_QuestButton.Get()) button->SetActive(completed && !battlePass);
  }
  co_await m_Shell.SpawnHeroes();
  // Started, not awaited, so this task ends without waiting for cutscenes or popups. Listeners of
  // OnMenusLoaded must not take it to mean that m_IsLoaded is set: the after-load task sets that
  // near its own end.
  engine::StartTask(m_Shell, AfterMenusLoadedTask());
  m_Shell.OnMenusLoaded.Invoke();
}

engine::Task MenusLoading::LoadHeader() {
  engine::Engine& engine = m_Shell.GetEngine();
  const std::string& headerAddress =
      GameUtils::IsMobile() ? m_Shell.m_PrefabMobileHeader : m_Shell.m_PrefabDesktopHeader;
  engine::Handle<engine::Object> headerLoad =
      engine.Facility<engine::Assets>().InstantiateAsync(headerAddress, m_Shell.m_ContainerHeader.Get());
  // An invalid handle ends the wait too, as it would never report that it is done.
  co_await engine::Until([&headerLoad] { return !headerLoad.IsValid() || headerLoad.IsDone(); });
  if (engine::Object* header = headerLoad.Result(); header != nullptr && headerLoad.Succeeded()) {
    header->Add<ReleaseOnDestroy>();
    m_Shell.m_HeaderManager = header->Get<MainMenuHeaderManager>();
  } else {
    // A failed header does not stop the set-up: m_HeaderManager is left as it was, and the users
    // of the header check it for null.
    engine.GetJournal().Error(kChannel, "the header " + headerAddress + " failed to load");
  }
}

// The steps are ordered so that they do not cover each other: the scene finishes loading, the
// unlock cutscenes play, and only then does a tutorial or a popup appear.
engine::Task MenusLoading::AfterMenusLoadedTask() {
  engine::Engine& engine = m_Shell.GetEngine();
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  co_await PlayQueuedHeroUnlocks();
  // Read after the unlocks, since they may have just flagged the team selection's tutorial on the
  // player.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (TutorialMenusManager* tutorial = m_Shell.m_TutorialManager.Get();
      tutorial != nullptr && player != nullptr && player->HasPendingMenusTutorial()) {
    co_await tutorial->LoadDialogues();
    tutorial->LaunchTutorial();
  }
  // The popups are for players past the tutorial, with none pending or running. Both are queued
  // before the queue is opened.
  if (player != nullptr && !player->HasPendingMenusTutorial() && !m_Shell.IsTutorialRunning() &&
      player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED) {
    if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) {
      popups->EnqueueDailyRewardsPopup();
      popups->EnqueuePatchNotesPopup();
      popups->OpenQueuedPopup(true);
    }
  }
  if (HomeHandler* home = m_Shell.m_HomeManager.Get()) {
    if (SkullBarHandler* bar = home->m_SkullBarHandler.Get()) bar->SetupBase(true);
    home->SetCurrentProgression(false);
  }
  m_Shell.m_IsLoaded = true;
  std::string visors;
  // The comma goes in front of each id but the first, so the ids a, - and b become "a,-,b".
  for (const std::string& id : m_Shell.VisorVariantIds()) visors += (visors.empty() ? "" : ",") + id;
  // Seconds become whole milliseconds, the fraction cut off: a start at 12.5 and an end at 14.75
  // give 2250.
  const double ms = (engine.GetTime().RealSinceStartupDouble() - m_SetupStartSeconds) * 1000.0;
  engine.GetJournal().Info(kChannel, "loaded section=" + std::string(SectionName(m_Shell.m_CurrentSection)),
                           {{"visors", visors}, {"ms", std::to_string(static_cast<long long>(ms))}});
}

engine::Task MenusLoading::PlayQueuedHeroUnlocks() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Leaving before the header is touched avoids hiding and showing it again when nothing is
  // queued.
  if (player == nullptr || !player->HasPendingHeroUnlock()) co_return;
  m_Shell.SetHeaderVisibility(false);
  // The player data is fetched again on every pass, as it may change or go while a cutscene is
  // awaited.
  while (Model::PlayerData* current = GameUtils::GetPlayerData()) {
    // The id leaves the queue before its hero is looked up, so an unknown hero is logged once and
    // cannot hold the loop.
    const std::optional<std::string> id = current->DequeuePendingHeroUnlock();
    if (!id) break;
    const std::vector<const HeroDef*> heroes = GameUtils::GameData().GetAllHeroes();
    const auto found = std::find_if(heroes.begin(), heroes.end(),
                                    [&id](const HeroDef* hero) { return hero != nullptr && hero->m_Id == *id; });
    const HeroDef* hero = found != heroes.end() ? *found : nullptr;
    if (hero == nullptr) {
      m_Shell.GetEngine().GetJournal().Error(kChannel, "unlocked hero " + *id + " is unknown: no cutscene");
      continue;
    }
    co_await m_Shell.PlayHeroUnlockedCutscene(*hero);
    co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
    if (*id == kSelectHeroTutorialHeroId) {
      // The team selection's tutorial follows this hero; the heroes still
      // queued wait for a later load. The pending-tutorial step right after
      // launches it, once.
      if (Model::PlayerData* after = GameUtils::GetPlayerData()) after->m_ShowMenusSelectHeroTutorial = true;
      break;
    }
  }
  // Reached from every way out of the loop: an empty queue, vanished player data or the break for
  // the tutorial.
  m_Shell.SetHeaderVisibility(true);
}

// Each flag picks one part. Name and profile need the header's overview and do nothing without it,
// while the badges are refreshed with or without a header.
void MenusLoading::RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo) {
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  ProfileOverviewHandler* overview = header != nullptr ? header->m_ProfileOverview.Get() : nullptr;
  if (name && overview != nullptr) overview->SetupName(nullptr);
  if (profile && overview != nullptr) overview->Setup();
  if (currencies) UpdateCurrencies();
  if (treasureRoom) ToDoHandler::Refresh(ToDoType::TREASURE_ROOM);
  if (toDo) UpdateToDoFlags();
}

void MenusLoading::UpdateCurrencies() {
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) header->UpdateCurrencies(nullptr);
}

// TREASURE_ROOM is left out here; RefreshUserdata refreshes it under a flag of its own.
void MenusLoading::UpdateToDoFlags() {
  ToDoHandler::Refresh(ToDoType::COLLECTION);
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
  ToDoHandler::Refresh(ToDoType::PROGRESSION);
}

// Sets up the whole profile overview again, the same step as the profile part of RefreshUserdata.
void MenusLoading::UpdateNumberAvatarsToClaim() {
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  if (ProfileOverviewHandler* overview = header != nullptr ? header->m_ProfileOverview.Get() : nullptr) {
    overview->Setup();
  }
}

}  // namespace menus
