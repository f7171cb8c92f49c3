#include "menus/frame/section_openers.h"

#include <string>
#include <utility>

#include "content/memory/memory_manager.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/virtual_camera.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/section_navigator.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/events_handler.h"
#include "menus/home/home_handler.h"
#include "menus/links/section_screen.h"
#include "menus/links/store_screen_links.h"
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

bool TutorialCompleted() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->IsTutorialCompleted();
}

// The battle pass screen opened over its section. Input stays blocked and the
// loading screen up from the request until the screen has its pictures, its
// set-up and its background. The task is the popups manager's, which
// outlives the menus: the menus are reached through its slot, and the
// pictures through `memory`.
engine::Task OpenBattlepassScreen(ui::PopupsManager& popups, ui::kit::Source<MemoryManager> memorySource) {
  engine::Engine& engine = popups.GetEngine();
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->SendTrackingEvent(net::TrackingService::TrackingEvent::SCREEN_BATTLEPASS);
  }
  GameUtils::BlockInput(true);
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->ShowScreen(false);
  co_await popups.LoadOnDemandPopup(ui::PopupKind::BATTLEPASS);
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = ui::kit::Seated(memorySource);
  if (pass != nullptr && memory != nullptr) co_await memory->OnBattlepassLoad(Model::RewardIdsOf(*pass));
  const ui::PopupKind kind = ui::PopupKind::BATTLEPASS;
  engine::Ref<engine::Object> shown(popups.ShowWith(kind, popups.FormOf(kind), [&popups](engine::Object& popup) {
    if (auto* screen = popup.Get<ui::BattlepassSetup>()) {
      screen->Setup();
      screen->SetBackground();
    }
    if (ui::MenusUiSlot* menus = popups.m_Menus.Get()) menus->AfterBattlepassShown();
  }));
  co_await engine::Until([&shown] {
    const engine::Object* popup = shown.Get();
    const ui::BattlepassSetup* screen = popup != nullptr ? popup->Get<ui::BattlepassSetup>() : nullptr;
    return screen == nullptr || screen->IsBackgroundLoaded();
  });
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->HideScreen();
  GameUtils::BlockInput(false);
}

}  // namespace

void SectionOpeners::SetHomeSection(bool firstEntry) {
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  if (header != nullptr) header->SetHeaderButtonSelected(HB::HOME, true);
  m_Shell.SetCurrentSection(SECTIONS::HOME);
  if (HomeHandler* home = m_Shell.m_HomeManager.Get()) home->Setup(firstEntry);
  if (header != nullptr) {
    header->SetOptionsButtonShown(true);
    header->SetProfileOverviewShown(true);
  }
}

void SectionOpeners::SetCollectionSection() {
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  if (header != nullptr) header->SetHeaderButtonSelected(HB::COLLECTION, true);
  if (m_Shell.m_CurrentSection == SECTIONS::COLLECTION) return;
  m_Shell.ProgressTutorial();
  if (header != nullptr) header->SetOptionsButtonShown(true);
  m_Shell.SetCurrentSection(SECTIONS::COLLECTION);
  if (SectionScreen* screen = m_Navigator.ScreenOf(SECTIONS::COLLECTION)) screen->Setup();
}

void SectionOpeners::SetStoreSection(ShopTab tab) {
  if (m_Shell.m_CurrentSection == SECTIONS::STORE) return;
  auto* shop = dynamic_cast<StoreScreenLinks*>(m_Navigator.ScreenOf(SECTIONS::STORE));
  if (m_Shell.m_CurrentSection == SECTIONS::SHOP_ITEM && m_Navigator.CloseScreen(SECTIONS::SHOP_ITEM)) {
    // Back from a purchase: the shop shows again as it was, and a bought
    // currency flies to the balance.
    m_Shell.SetCurrentSection(SECTIONS::STORE);
    if (shop != nullptr) shop->OnPurchaseSectionClosed();
    return;
  }
  if (shop != nullptr) shop->ShowOnLoading(tab);
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) {
    header->SetHeaderButtonSelected(HB::STORE, true);
    header->SetOptionsButtonShown(false);
    header->SetProfileOverviewShown(false);
  }
  if (!TutorialCompleted()) {
    m_Shell.ShowRefusal(TutorialLockTextId());
    return;
  }
  m_Shell.SetCurrentSection(SECTIONS::STORE);
  if (SectionScreen* screen = m_Navigator.ScreenOf(SECTIONS::STORE)) screen->Setup();
}

void SectionOpeners::OpenStoreTab(ShopTab tab) { engine::StartTask(m_Shell, StoreTabTask(tab)); }

engine::Task SectionOpeners::StoreTabTask(ShopTab tab) {
  if (m_Shell.IsTutorialRunning()) co_return;
  // Overlays close first: every popup, then the hero details.
  GameUtils::BlockInput(true);
  ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups);
  if (popups != nullptr) popups->CloseAllPopups();
  co_await engine::Until([this] {
    const ui::PopupsManager* shown = ui::kit::Seated(m_Services.m_Popups);
    return shown == nullptr || !shown->IsAnyPopupShown();
  });
  while (m_Shell.m_CurrentSection == SECTIONS::CHARACTER_DETAILS) {
    if (m_Navigator.CloseScreen(SECTIONS::CHARACTER_DETAILS)) m_Shell.SetHomeSection(false);
    co_await engine::NextFrame();
  }
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) header->GetObject().SetActive(true);
  GameUtils::BlockInput(false);
  m_Shell.SetStoreSection(tab);
  // The store shows the tab asked for, also when it was open already or
  // came back from a purchase, which keep the tab they had.
  if (m_Shell.m_CurrentSection != SECTIONS::STORE) co_return;
  if (auto* shop = dynamic_cast<StoreScreenLinks*>(m_Navigator.ScreenOf(SECTIONS::STORE))) shop->ShowStoreTab(tab);
}

engine::Task SectionOpeners::SetEventsSection() {
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) header->SetHeaderButtonSelected(HB::EVENTS, true);
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) co_await memory->OnRaidEntryLoad();
  if (EventsHandler* events = m_Shell.m_EventsManager.Get()) events->Setup();
  m_Shell.SetCurrentSection(SECTIONS::EVENTS);
}

void SectionOpeners::SetGuildSection() {
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) header->SetHeaderButtonSelected(HB::GUILD, true);
  m_Shell.SetCurrentSection(SECTIONS::GUILD);
  if (SectionScreen* screen = m_Navigator.ScreenOf(SECTIONS::GUILD)) screen->Setup();
}

engine::Task SectionOpeners::SetRaidEntrySection() {
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) co_await memory->OnRaidEntryLoad();
  if (SectionScreen* screen = m_Navigator.ScreenOf(SECTIONS::RAID_ENTRY)) screen->Setup();
  m_Shell.SetCurrentSection(SECTIONS::RAID_ENTRY);
}

void SectionOpeners::SetCharacterSelectionSection(PlayMode mode) {
  m_Shell.Handle3DHeroesVisualization(false, true);
  m_Shell.SetCurrentSection(SECTIONS::CHARACTER_SELECTION);
  if (TeamSelectionLinks* selection = m_Shell.m_CharacterSelectionManager.Get()) selection->Setup(mode);
}

engine::Task SectionOpeners::SetProfileSectionTask() {
  co_await m_Shell.LoadOnDemandSectionTask(SECTIONS::PROFILE);
  if (!m_Shell.IsOnDemandLoaded(SECTIONS::PROFILE)) co_return;
  m_Shell.SetCurrentSection(SECTIONS::PROFILE);
  if (ProfileSection* profile = m_Shell.ProfileManager()) profile->Setup();
}

void SectionOpeners::SetProgressionSection() { engine::StartTask(m_Shell, ProgressionSectionTask()); }

engine::Task SectionOpeners::ProgressionSectionTask() {
  // The road's pictures first, then the section.
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) co_await memory->OnProgressionLoad();
  co_await m_Shell.LoadOnDemandSectionTask(SECTIONS::PROGRESSION);
  if (!m_Shell.IsOnDemandLoaded(SECTIONS::PROGRESSION)) co_return;
  // A newly reached arena is announced before the road sets up. The
  // index is taken from the player at once: the popup may take frames to
  // load, and the player document is not held across them.
  ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups);
  if (Model::PlayerData* player = GameUtils::GetPlayerData(); popups != nullptr && player != nullptr) {
    int unlocked = std::exchange(player->m_ArenaUnlockedIndex, -1);
    co_await popups->AttemptShowNewArenaPopup(unlocked);
  }
  if (!m_Shell.IsOnDemandLoaded(SECTIONS::PROGRESSION)) co_return;
  if (SectionScreen* screen = m_Navigator.ScreenOf(SECTIONS::PROGRESSION)) screen->Setup();
  m_Shell.SetCurrentSection(SECTIONS::PROGRESSION);
  GameUtils::BlockInput(false);
}

// The section is the full-screen frame behind the battle pass screen (the
// BATTLEPASS popup), loaded, set up and shown once the section is.
void SectionOpeners::SetBattlepassSection() { engine::StartTask(m_Shell, BattlepassSectionTask()); }

engine::Task SectionOpeners::BattlepassSectionTask() {
  co_await m_Shell.LoadOnDemandSectionTask(SECTIONS::BATTLEPASS);
  if (!m_Shell.IsOnDemandLoaded(SECTIONS::BATTLEPASS)) co_return;
  m_Shell.SetCurrentSection(SECTIONS::BATTLEPASS);
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) {
    engine::StartTask(*popups, OpenBattlepassScreen(*popups, m_Services.m_Memory));
  }
}

void SectionOpeners::SetBattleToMasterSection(const std::string& skinId) {
  if (engine::VirtualCamera* camera = m_Shell.m_CameraBattleToMaster.Get()) {
    camera->priority = kBattleToMasterCameraPriority;
  }
  if (ui::PersistentUIManager* persistent = ui::kit::Seated(m_Services.m_PersistentUi)) {
    persistent->SetShopCameraBackgroundImage();
  }
  m_Shell.SetCurrentSection(SECTIONS::BATTLE_TO_MASTER);
  if (m_Shell.m_CurrentSection != SECTIONS::BATTLE_TO_MASTER) return;
  // The battle pass screen is a popup above the sections: it would cover
  // the ranking, and the back key would close it rather than the ranking.
  // Loaded on demand, it is closed as an object: its kind never counts as
  // shown.
  ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups);
  if (engine::Object* pass = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::BATTLEPASS) : nullptr;
      pass != nullptr && pass->ActiveSelf()) {
    popups->ClosePopup(pass);
  }
  if (LeaderboardLinks* ranking = m_Shell.m_BattleToMasterManager.Get()) ranking->SetupSkin(skinId);
}

void SectionOpeners::LeaveBattleToMasterSection() {
  if (engine::VirtualCamera* camera = m_Shell.m_CameraBattleToMaster.Get()) camera->priority = 0;
  if (LeaderboardLinks* ranking = m_Shell.m_BattleToMasterManager.Get()) ranking->UnloadSkin();
}

void SectionOpeners::LeaveBattlePassSection() {
  if (m_Shell.m_CurrentSection == SECTIONS::BATTLEPASS) m_Shell.SetHomeSection(false);
  // The screen's pictures go with it.
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory);
  if (m_Shell.m_BattlepassManager.Get() != nullptr && pass != nullptr && memory != nullptr) {
    memory->OnBattlepassUnload(Model::RewardIdsOf(*pass));
  }
  m_Shell.m_BattlepassManager.Clear();
  m_Shell.DestroyOnDemandSection(static_cast<int>(SECTIONS::BATTLEPASS));
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) popups->DestroyBattlepassPopup();
}

void SectionOpeners::SetChestSection() {
  if (m_Shell.m_CurrentSection == SECTIONS::CHARACTER_SELECTION) m_Navigator.CloseScreen(SECTIONS::CHARACTER_SELECTION);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  int chests = 0;
  if (player != nullptr) {
    chests = player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED ? player->GetChestCount()
                                                                                : player->CountTutorialChests();
  }
  if (chests < 1) {
    m_Shell.ShowRefusal("MAIN_MENU/TID_DONT_HAVE_ANY_CHESTS");
    return;
  }
  m_Shell.ProgressTutorial();
  if (shell::GameSceneManager* scenes = ui::kit::Seated(m_Services.m_Scenes)) {
    engine::StartTask(*scenes, scenes->LoadTreasureRoomScene(false));
  }
}

}  // namespace menus
