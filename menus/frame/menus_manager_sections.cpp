// The shell's openers, one per section, the store's tab openers, the chest
// room and the back action.
#include <string>
#include <utility>

#include "content/memory/memory_manager.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/virtual_camera.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/home/events_handler.h"
#include "menus/home/home_handler.h"
#include "menus/links/section_screen.h"
#include "menus/links/store_screen_links.h"
#include "menus/playmodes/training_grounds_view.h"
#include "model/battle_pass/battle_pass_reward_ids.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/loading_screen_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using HB = MainMenuHeaderManager::HeaderButton;

// Moves the menus from section to section: an opener marks its header button where it has one,
// loads what the section needs, makes it current and sets up its screen. `OnGoBack` runs the other
// way, asking the current screen to close and then picking the opener for where to return, partly
// from `m_PreviousSection`. Openers that must wait for loading or popups run as tasks, so the
// current section can change some frames after the call. `m_CurrentSection` and
// `m_CurrentSubsectionGO` are the state these paths share.
bool TutorialCompleted() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->IsTutorialCompleted();
}

// The index is not range-checked here, unlike in `SectionScreenOf`, so callers must pass a section
// that has an entry in the table. The entry itself may be empty, which gives null.
SectionScreen* ScreenOf(const MenusManager& shell, SECTIONS section) {
  return shell.m_SectionScreens[static_cast<std::size_t>(section)].Get();
}

// The battle pass screen opened over its section. Input stays blocked and the
// loading screen up from the request until the screen has its pictures, its
// set-up and its background. The task is the popups manager's, which
// outlives the menus: the menus are reached through its slot.
engine::Task OpenBattlepassScreen(ui::PopupsManager& popups) {
  engine::Engine& engine = popups.GetEngine();
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->SendTrackingEvent(net::TrackingService::TrackingEvent::SCREEN_BATTLEPASS);
  }
  GameUtils::BlockInput(true);
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->ShowScreen(false);
  co_await popups.LoadOnDemandPopup(ui::PopupKind::BATTLEPASS);
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = engine.FindFirst<MemoryManager>();
  // The reward pictures are requested before the popup is shown, since its set-up runs inside the
  // `ShowWith` call below. Without pass data or a memory manager this step is skipped and the
  // screen still opens.
  if (pass != nullptr && memory != nullptr) co_await memory->OnBattlepassLoad(Model::RewardIdsOf(*pass));
  const ui::PopupKind kind = ui::PopupKind::BATTLEPASS;
  // Held as a reference and not as a bare pointer, because the wait below spans frames and looks
  // the popup up again each time.
  engine::Ref<engine::Object> shown(
      popups.ShowWith(kind, ui::PopupsManager::FormOf(kind), [&popups](engine::Object& popup) {
        if (auto* screen = popup.Get<ui::BattlepassSetup>()) {
          screen->Setup();
          screen->SetBackground();
        }
        if (ui::MenusUiSlot* menus = popups.m_Menus.Get()) menus->AfterBattlepassShown();
      }));
  // A popup that is gone or has no battle pass screen also ends the wait. Otherwise the loading
  // screen and the input block would stay up for a background that cannot arrive.
  co_await engine::Until([&shown] {
    const engine::Object* popup = shown.Get();
    const ui::BattlepassSetup* screen = popup != nullptr ? popup->Get<ui::BattlepassSetup>() : nullptr;
    return screen == nullptr || screen->IsBackgroundLoaded();
  });
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->HideScreen();
  GameUtils::BlockInput(false);
}

// A section's close operation; a section without a screen closes.
bool CloseScreen(const MenusManager& shell, SECTIONS section) {
  // The battle pass is closed through its own manager, not through the section table. A false
  // result from either way means the screen refuses to close, and `OnGoBack` then stays where it
  // is.
  if (section == SECTIONS::BATTLEPASS) {
    BattlePassScreenLinks* battlePass = shell.m_BattlepassManager.Get();
    return battlePass == nullptr || battlePass->CloseBattlepass();
  }
  SectionScreen* screen = ScreenOf(shell, section);
  return screen == nullptr || screen->Close();
}

}  // namespace

void MenusManager::SetHomeSection(bool firstEntry) {
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header != nullptr) header->SetHeaderButtonSelected(HB::HOME, true);
  SetCurrentSection(SECTIONS::HOME);
  if (HomeHandler* home = m_HomeManager.Get()) home->Setup(firstEntry);
  // The store hides the options button and the profile overview, so coming home has to show both
  // again.
  if (header != nullptr) {
    header->SetOptionsButtonShown(true);
    header->SetProfileOverviewShown(true);
  }
}

void MenusManager::SetCollectionSection() {
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header != nullptr) header->SetHeaderButtonSelected(HB::COLLECTION, true);
  // The header button is marked before this test, so a repeated call still corrects the header but
  // does not advance the tutorial or set the screen up twice.
  if (m_CurrentSection == SECTIONS::COLLECTION) return;
  ProgressTutorial();
  if (header != nullptr) header->SetOptionsButtonShown(true);
  SetCurrentSection(SECTIONS::COLLECTION);
  if (SectionScreen* screen = ScreenOf(*this, SECTIONS::COLLECTION)) screen->Setup();
}

// The number is cast unchecked, so it must be the value of a `ShopTab` entry.
void MenusManager::SetStoreSection(int tab) { SetStoreSection(static_cast<ShopTab>(tab)); }

void MenusManager::SetStoreSection(ShopTab tab) {
  if (m_CurrentSection == SECTIONS::STORE) return;
  auto* shop = dynamic_cast<StoreScreenLinks*>(ScreenOf(*this, SECTIONS::STORE));
  // `CloseScreen` acts on the screen, so the order of this condition matters: it runs only when
  // the item page is the current section. If the page refuses to close, the normal opening below
  // goes on.
  if (m_CurrentSection == SECTIONS::SHOP_ITEM && CloseScreen(*this, SECTIONS::SHOP_ITEM)) {
    // Back from a purchase: the shop shows again as it was, and a bought
    // currency flies to the balance.
    SetCurrentSection(SECTIONS::STORE);
    if (shop != nullptr) shop->OnPurchaseSectionClosed();
    return;
  }
  if (shop != nullptr) shop->ShowOnLoading(tab);
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) {
    header->SetHeaderButtonSelected(HB::STORE, true);
    header->SetOptionsButtonShown(false);
    header->SetProfileOverviewShown(false);
  }
  // A missing player counts as an unfinished tutorial, so the store is refused until player data
  // is there.
  if (!TutorialCompleted()) {
    ShowRefusal(TutorialLockTextId());
    return;
  }
  SetCurrentSection(SECTIONS::STORE);
  if (SectionScreen* screen = ScreenOf(*this, SECTIONS::STORE)) screen->Setup();
}

engine::Task MenusManager::StoreTabTask(ShopTab tab) {
  // This test comes before input is blocked, so leaving here needs no unblocking.
  if (IsTutorialRunning()) co_return;
  // Overlays close first: every popup, then the hero details.
  GameUtils::BlockInput(true);
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (popups != nullptr) popups->CloseAllPopups();
  // The popups manager is looked up again on each check instead of being held across frames. If it
  // is gone, the wait ends.
  co_await engine::Until([this] {
    const ui::PopupsManager* shown = ui::PopupsManager::Find(GetEngine());
    return shown == nullptr || !shown->IsAnyPopupShown();
  });
  // Going home changes the current section and so ends the loop. A details screen that refuses to
  // close is asked again on the next frame, with input still blocked.
  while (m_CurrentSection == SECTIONS::CHARACTER_DETAILS) {
    if (CloseScreen(*this, SECTIONS::CHARACTER_DETAILS)) SetHomeSection(false);
    co_await engine::NextFrame();
  }
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->GetObject().SetActive(true);
  GameUtils::BlockInput(false);
  // With the store already open on another tab, `SetRuneStore` gets here with RUNESTONES and this
  // call returns at its first test; `ShowStoreTab` below then makes the switch. If the tutorial
  // lock refuses the store, the section is not STORE and the task ends before that.
  SetStoreSection(tab);
  // The store shows the tab asked for, also when it was open already or
  // came back from a purchase, which keep the tab they had.
  if (m_CurrentSection != SECTIONS::STORE) co_return;
  if (auto* shop = dynamic_cast<StoreScreenLinks*>(ScreenOf(*this, SECTIONS::STORE))) shop->ShowStoreTab(tab);
}

// These openers only start the task, so the store may not be showing yet when they return.
void MenusManager::SetStore() { engine::StartTask(*this, StoreTabTask(ShopTab::FEATURED)); }
void MenusManager::SetRuneStore() { engine::StartTask(*this, StoreTabTask(ShopTab::RUNESTONES)); }
void MenusManager::SetECStore() { engine::StartTask(*this, StoreTabTask(ShopTab::ELEMENTAL_CRYSTALS)); }
void MenusManager::SetHeroesStore() { engine::StartTask(*this, StoreTabTask(ShopTab::SKINS)); }

// The section becomes current last, after the load and the set-up, so the earlier section stays
// current while the pictures load. Callers have to start the returned task, as `OnGoBack` does.
engine::Task MenusManager::SetEventsSection() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->SetHeaderButtonSelected(HB::EVENTS, true);
  if (MemoryManager* memory = GetEngine().FindFirst<MemoryManager>()) co_await memory->OnRaidEntryLoad();
  if (EventsHandler* events = m_EventsManager.Get()) events->Setup();
  SetCurrentSection(SECTIONS::EVENTS);
}

// There is no test for the guild being current already, so each call sets the screen up again.
void MenusManager::SetGuildSection() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->SetHeaderButtonSelected(HB::GUILD, true);
  SetCurrentSection(SECTIONS::GUILD);
  if (SectionScreen* screen = ScreenOf(*this, SECTIONS::GUILD)) screen->Setup();
}

// Uses the same picture load as the events section, but leaves the header's selected button alone.
engine::Task MenusManager::SetRaidEntrySection() {
  if (MemoryManager* memory = GetEngine().FindFirst<MemoryManager>()) co_await memory->OnRaidEntryLoad();
  if (SectionScreen* screen = ScreenOf(*this, SECTIONS::RAID_ENTRY)) screen->Setup();
  SetCurrentSection(SECTIONS::RAID_ENTRY);
}

void MenusManager::OpenTrainingGrounds() {
  engine::Object* home = m_SectionObjects[static_cast<std::size_t>(SECTIONS::HOME)].Get();
  if (m_CurrentSection != SECTIONS::HOME || home == nullptr) return;
  engine::Object* view = home->FindChild(TrainingGroundsViewControls::kView);
  if (view == nullptr) return;
  // The section stays HOME while this view is open. Remembering the view here is what makes
  // `IsHomeSection` answer false and `OnGoBack` close the view before anything else.
  m_CurrentSubsectionGO = view;
  view->SetActive(true);
  GetEngine().GetJournal().Info("menus", "training grounds");
}

void MenusManager::SetCharacterSelectionSection(PlayMode mode) {
  Handle3DHeroesVisualization(false, true);
  SetCurrentSection(SECTIONS::CHARACTER_SELECTION);
  // `OnGoBack` asks this same manager for its play mode when it returns here from the hero
  // details.
  if (TeamSelectionLinks* selection = m_CharacterSelectionManager.Get()) selection->Setup(mode);
}

void MenusManager::SetCharacterSelectionSection(int playMode) {
  SetCharacterSelectionSection(static_cast<PlayMode>(playMode));
}

void MenusManager::SetProfileSection() { engine::StartTask(*this, SetProfileSectionTask()); }

engine::Task MenusManager::SetProfileSectionTask() {
  co_await LoadOnDemandSectionTask(SECTIONS::PROFILE);
  // The wait can end without the section being loaded. The section shown before then stays
  // current.
  if (!IsOnDemandLoaded(SECTIONS::PROFILE)) co_return;
  SetCurrentSection(SECTIONS::PROFILE);
  if (ProfileSection* profile = ProfileManager()) profile->Setup();
}

void MenusManager::SetProgressionSection() {
  // The shell is passed as a parameter and not captured: a coroutine keeps its parameters in its
  // own frame, while captures live in the lambda object, which is gone once this statement ends.
  engine::StartTask(*this, [](MenusManager& shell) -> engine::Task {
    // The road's pictures first, then the section.
    if (MemoryManager* memory = shell.GetEngine().FindFirst<MemoryManager>()) co_await memory->OnProgressionLoad();
    co_await shell.LoadOnDemandSectionTask(SECTIONS::PROGRESSION);
    if (!shell.IsOnDemandLoaded(SECTIONS::PROGRESSION)) co_return;
    // A newly reached arena is announced before the road sets up. The
    // index is taken from the player at once: the popup may take frames to
    // load, and the player document is not held across them.
    ui::PopupsManager* popups = ui::PopupsManager::Find(shell.GetEngine());
    // Both pointers are tested before the index is taken, so it is not used up when no popups
    // manager could announce it. With an index of 4, the popup gets 4 and the player keeps -1,
    // which is what the next opening passes on.
    if (Model::PlayerData* player = GameUtils::GetPlayerData(); popups != nullptr && player != nullptr) {
      int unlocked = std::exchange(player->m_ArenaUnlockedIndex, -1);
      co_await popups->AttemptShowNewArenaPopup(unlocked);
    }
    // Checked a second time because the popup wait may span frames, in which the section can be
    // destroyed.
    if (!shell.IsOnDemandLoaded(SECTIONS::PROGRESSION)) co_return;
    if (SectionScreen* screen = ScreenOf(shell, SECTIONS::PROGRESSION)) screen->Setup();
    shell.SetCurrentSection(SECTIONS::PROGRESSION);
    GameUtils::BlockInput(false);
  }(*this));
}

// The section is the full-screen frame behind the battle pass screen (the
// BATTLEPASS popup), loaded, set up and shown once the section is.
void MenusManager::SetBattlepassSection() {
  engine::StartTask(*this, [](MenusManager& shell) -> engine::Task {
    co_await shell.LoadOnDemandSectionTask(SECTIONS::BATTLEPASS);
    if (!shell.IsOnDemandLoaded(SECTIONS::BATTLEPASS)) co_return;
    shell.SetCurrentSection(SECTIONS::BATTLEPASS);
    if (ui::PopupsManager* popups = ui::PopupsManager::Find(shell.GetEngine())) {
      // The popup task is started, not awaited, so the section is already current while its screen
      // is still loading.
      engine::StartTask(*popups, OpenBattlepassScreen(*popups));
    }
  }(*this));
}

void MenusManager::SetBattleToMasterSection(const std::string& skinId) {
  // `OnGoBack` sets this priority back to 0 when the ranking is left.
  if (engine::VirtualCamera* camera = m_CameraBattleToMaster.Get()) camera->priority = kBattleToMasterCameraPriority;
  if (auto* persistent = GetEngine().FindFirst<ui::PersistentUIManager>()) persistent->SetShopCameraBackgroundImage();
  SetCurrentSection(SECTIONS::BATTLE_TO_MASTER);
  // Reads the section back, so the battle pass popup is closed and the ranking filled only if the
  // change took effect.
  if (m_CurrentSection != SECTIONS::BATTLE_TO_MASTER) return;
  // The battle pass screen is a popup above the sections: it would cover
  // the ranking, and the back key would close it rather than the ranking.
  // Loaded on demand, it is closed as an object: its kind never counts as
  // shown.
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (engine::Object* pass = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::BATTLEPASS) : nullptr;
      pass != nullptr && pass->ActiveSelf()) {
    popups->ClosePopup(pass);
  }
  if (LeaderboardLinks* ranking = m_BattleToMasterManager.Get()) ranking->SetupSkin(skinId);
}

void MenusManager::LeaveBattlePassSection() {
  // The move home comes before the section's object is destroyed, so the current section does not
  // point at a destroyed screen.
  if (m_CurrentSection == SECTIONS::BATTLEPASS) SetHomeSection(false);
  // The screen's pictures go with it.
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = GetEngine().FindFirst<MemoryManager>();
  // The ids are built from the pass data just as for the load. The manager test ties the unload to
  // a section still held: a second call finds the manager cleared and skips it.
  if (m_BattlepassManager.Get() != nullptr && pass != nullptr && memory != nullptr) {
    memory->OnBattlepassUnload(Model::RewardIdsOf(*pass));
  }
  m_BattlepassManager.Clear();
  DestroyOnDemandSection(static_cast<int>(SECTIONS::BATTLEPASS));
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) popups->DestroyBattlepassPopup();
}

void MenusManager::SetChestSection() {
  // The answer is ignored, so a selection screen that refuses to close does not stop the chest
  // room from opening.
  if (m_CurrentSection == SECTIONS::CHARACTER_SELECTION) CloseScreen(*this, SECTIONS::CHARACTER_SELECTION);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  int chests = 0;
  if (player != nullptr) {
    // Until the tutorial is completed only its own chests count: a player holding 5 chests, none
    // of them a tutorial chest, gets 0 here and is refused. A missing player also leaves the count
    // at 0.
    chests = player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED ? player->GetChestCount()
                                                                                : player->CountTutorialChests();
  }
  if (chests < 1) {
    ShowRefusal("MAIN_MENU/TID_DONT_HAVE_ANY_CHESTS");
    return;
  }
  ProgressTutorial();
  if (auto* scenes = GetEngine().FindFirst<shell::GameSceneManager>()) {
    // The load runs on the scene manager and not on this shell, so it does not hang on the menus
    // while the scene changes.
    engine::StartTask(*scenes, scenes->LoadTreasureRoomScene(false));
  }
}

void MenusManager::ShowTolkIdPopupOnce() {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  if (prefs.GetInt("Show_TolkID_Popup") != 1) return;
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) popups->ShowTolkIdRewardPopup();
  // Clearing the flag keeps later returns home from showing the popup again.
  prefs.SetInt("Show_TolkID_Popup", 0);
}

// Returning from the collection, store, events or team selection can bring up the reward popup.
// Paths that call `SetHomeSection` directly skip it.
void MenusManager::GoHome() {
  SetHomeSection(false);
  ShowTolkIdPopupOnce();
}

bool MenusManager::IsHomeSection() const {
  // Closing a sub-view only deactivates it and leaves the reference set, so its active state has
  // to be tested as well as its presence.
  const engine::Object* sub = m_CurrentSubsectionGO.Get();
  return m_CurrentSection == SECTIONS::HOME && (sub == nullptr || !sub->ActiveSelf());
}

void MenusManager::OnGoBack() {
  // Kept in a local because the openers below change the current section, while the journal still
  // needs the one being left.
  const SECTIONS from = m_CurrentSection;
  // An open sub-view of the section (the home's training grounds) closes
  // first.
  if (engine::Object* sub = m_CurrentSubsectionGO.Get(); sub != nullptr && sub->ActiveSelf()) {
    sub->SetActive(false);
    GetEngine().GetJournal().Info("menus", "back " + std::string(SectionName(from)) + " closed " + sub->Name());
    return;
  }
  // The first two tests keep `CloseScreen` from being called for HOME and UNDEFINED, where back is
  // refused. The profile closes through its own `CloseProfile`, and a missing profile counts as
  // closed.
  const bool closes = from != SECTIONS::UNDEFINED && from != SECTIONS::HOME &&
                      (from == SECTIONS::PROFILE ? (ProfileManager() == nullptr || ProfileManager()->CloseProfile())
                                                 : CloseScreen(*this, from));
  if (!closes) {
    GetEngine().GetJournal().Info("menus", "back " + std::string(SectionName(from)) + " refused");
    return;
  }
  switch (from) {
    case SECTIONS::COLLECTION:
    case SECTIONS::STORE:
    case SECTIONS::EVENTS:
      GoHome();
      break;
    case SECTIONS::GUILD:
    case SECTIONS::BATTLEPASS:
    case SECTIONS::PROGRESSION:
      SetHomeSection(false);
      break;
    case SECTIONS::PROFILE:
      // The profile returns to where it was opened from only for the collection and the store.
      // From the guild, for example, back leads home.
      if (m_PreviousSection == SECTIONS::COLLECTION) {
        SetCollectionSection();
      } else if (m_PreviousSection == SECTIONS::STORE) {
        SetStoreSection(ShopTab::FEATURED);
      } else {
        SetHomeSection(false);
      }
      break;
    case SECTIONS::CHARACTER_DETAILS:
      if (m_PreviousSection == SECTIONS::CHARACTER_SELECTION) {
        const TeamSelectionLinks* selection = m_CharacterSelectionManager.Get();
        // The selection is set up again with the play mode it had, or with ARENA if its manager is
        // gone.
        SetCharacterSelectionSection(selection != nullptr ? selection->GetPlayMode() : PlayMode::ARENA);
      } else {
        SetCollectionSection();
      }
      break;
    case SECTIONS::RAID_ENTRY:
      engine::StartTask(*this, SetEventsSection());
      break;
    case SECTIONS::CHARACTER_SELECTION:
      if (m_PreviousSection == SECTIONS::RAID_ENTRY) {
        engine::StartTask(*this, SetRaidEntrySection());
      } else {
        GoHome();
      }
      break;
    case SECTIONS::SHOP_ITEM:
      // While the section is still SHOP_ITEM, `SetStoreSection` takes its return-from-purchase
      // branch, which ignores the tab and shows the shop as it was.
      SetStoreSection(ShopTab::FEATURED);
      break;
    case SECTIONS::BATTLE_TO_MASTER:
      if (engine::VirtualCamera* camera = m_CameraBattleToMaster.Get()) camera->priority = 0;
      // Pairs with the `SetupSkin` call made when the ranking opened.
      if (LeaderboardLinks* ranking = m_BattleToMasterManager.Get()) ranking->UnloadSkin();
      // The battle pass screen closed when the ranking opened: it opens
      // again as from its button.
      SetBattlepassSection();
      break;
    // Never reached, since `closes` is false for both.
    case SECTIONS::UNDEFINED:
    case SECTIONS::HOME:
      break;
  }
  // Openers started as tasks may still be loading at this point, so the entry can name the section
  // being left as its own target.
  GetEngine().GetJournal().Info(
      "menus", "back " + std::string(SectionName(from)) + " -> " + std::string(SectionName(m_CurrentSection)));
}

}  // namespace menus
