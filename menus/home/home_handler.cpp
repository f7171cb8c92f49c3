/*
 * Draws the home screen from the player's data and the engine-wide HomeProgress, and turns button
 * presses into section changes, popups or matches. Milestones come from comparing the HomeProgress
 * snapshot with the player's present values, so retaking the snapshot also ends them. The last
 * arena index in HomeProgress picks the arena's name, bar range and pictures, and has to be set
 * through SetCurrentArena before these are drawn. Each enabling also starts a task that plays the
 * pending reward flights once the loading screen is gone.
 */
#include "menus/home/home_handler.h"

#include <string>

#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_progress.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/links/home_play_tutorial_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/play_mode.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/match_control.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/camera_backdrop.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/flying/flying_item_type.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

constexpr const char* kTrophySprite = "<sprite name=trophy_icon>";
// The arena pictures are wide screens; away from home the default picture
// goes back to the square fit.
constexpr float kArenaBackgroundRatio = 16.0f / 9.0f;
constexpr float kDefaultBackgroundRatio = 1.0f;

// Points into the game data rather than copying it; null when there is no progression data, which
// callers check along with an empty list.
const std::vector<Arena>* Arenas() {
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  return road != nullptr ? &road->m_Arenas : nullptr;
}

// Null both for an empty reference and for an object without ButtonVisuals, so one check at the
// caller covers both.
ui::ButtonVisuals* VisualsOn(const engine::Ref<engine::Object>& ref) {
  engine::Object* object = ref.Get();
  return object != nullptr ? object->Get<ui::ButtonVisuals>() : nullptr;
}

void SendGameMode(Raid::SimulationType mode) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendScreenGameModeEvent(mode);
}

// Until the tutorial is completed the tutorial chests are counted instead of the ordinary ones. No
// player counts as no loot.
int LootCount(const Model::PlayerData* player) {
  if (player == nullptr) return 0;
  return player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED ? player->GetChestCount()
                                                                            : player->CountTutorialChests();
}

}  // namespace

HomeHandler::HomeHandler(const HomeServices& services) : HomeServices(services) { RegisterCalls(); }

// Binds each handler to a string name. A method renamed without its string keeps answering to the
// old name.
void HomeHandler::RegisterCalls() {
  RegisterCall("OnPlayButtonClicked", &HomeHandler::OnPlayButtonClicked);
  RegisterCall("OnRaidButtonClicked", &HomeHandler::OnRaidButtonClicked);
  RegisterCall("OnProgressionClicked", &HomeHandler::OnProgressionClicked);
  RegisterCall("OnChestRoomClicked", &HomeHandler::OnChestRoomClicked);
  RegisterCall("OnQuestsButtonClicked", &HomeHandler::OnQuestsButtonClicked);
  RegisterCall("OnGuildsButtonClicked", &HomeHandler::OnGuildsButtonClicked);
  RegisterCall("OnBattlepassButtonClicked", &HomeHandler::OnBattlepassButtonClicked);
  RegisterCall("OpenDailyRewards", &HomeHandler::OpenDailyRewards);
}

// Looks the progress up on the engine, so it needs no HomeHandler instance.
int HomeHandler::LastArenaIndex(engine::Engine& engine) { return HomeProgress::Of(engine).m_IndexOfLastArena; }

// Uses the season's highest trophies, not the current ones, so losing trophies does not move the
// player back an arena. Without a player the old index stays.
void HomeHandler::SetCurrentArena() {
  if (const Model::PlayerData* player = ui::kit::Seated(m_Player)) {
    Progress().m_IndexOfLastArena = GameUtils::GetArenaIndex(player->m_StatsSeason.m_PVPMaxTrophies);
  }
}

// The first entry looks for milestones and draws the arena's pictures; later entries set up the
// skull bar and retake the snapshot at once. The loot and raid buttons are brought up to date
// either way.
void HomeHandler::Setup(bool firstEntry) {
  HomeProgress& progress = Progress();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (firstEntry) {
    if (ui::AnimatedFlyingItemsManager* flights = m_Flights) flights->Setup();
    // Without trophies gained since the snapshot it is retaken at once; a
    // gain keeps it so that the milestones below see the crossing.
    if (player != nullptr && progress.m_PlayerELO >= player->m_ELO) SetCurrentProgression(true);
    SetBackgroundImage();
    // Has to come before ShowProgressionHighlight, which retakes the snapshot: in the reverse
    // order the road and league milestones would already look old and their popup would not open.
    ShowNewArena();
    ShowProgressionHighlight();
  } else {
    if (SkullBarHandler* bar = m_SkullBarHandler.Get()) bar->SetupBase(true);
    SetCurrentProgression(true);
  }
  SetLootButtonActive(LootCount(player) > 0);
  SetRaidButton();
}

// Draws either the arena bar or the league's trophy line, after taking the snapshot if there is
// none or a refresh is asked for. The snapshot comes first because the choice below reads its
// seasonal maximum.
void HomeHandler::SetCurrentProgression(bool refreshSnapshot) {
  HomeProgress& progress = Progress();
  if (!progress.HasPlayerELO() || refreshSnapshot) progress.SetPlayerELO(true);
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) return;
  const int league = GameUtils::GetQuillmarLeagueElo();
  // Without a league the trophy line never shows.
  const bool atTop = league != -1 && progress.m_PlayerSeasonalMaxELO >= league;
  // The trophy line and the bar take opposite values of atTop, so one replaces the other.
  ui::kit::SetShown(m_CompletedText, atTop);
  ui::kit::SetText(m_CompletedText, std::to_string(player->m_ELO) + " " + kTrophySprite);
  ui::kit::SetShown(m_ELOProgressBar, !atTop);
  const std::vector<Arena>* arenas = Arenas();
  const int season = player->m_StatsSeason.m_PVPMaxTrophies;
  if (league == -1 || season < league) {
    const int i = progress.m_IndexOfLastArena;
    const int n = arenas != nullptr ? static_cast<int>(arenas->size()) : 0;
    // With an index outside the arenas, the arena name and the bar's values stay as they were.
    if (i < 0 || i >= n) return;
    const Arena& arena = (*arenas)[static_cast<std::size_t>(i)];
    ui::kit::SetText(m_CurrentArenaText, GameUtils::GetTranslation(arena.m_Name));
    // The bar covers the span from this arena's start to the next one's, and in the last arena to
    // the league's trophies. With arenas starting at 0, 300 and 600 and a league at 1000, index 1
    // runs from 300 to 600 and index 2 from 600 to 1000.
    const float minimum = static_cast<float>(arena.m_StartingELO);
    const float maximum =
        static_cast<float>(i == n - 1 ? league : (*arenas)[static_cast<std::size_t>(i + 1)].m_StartingELO);
    if (ui::ImageProgressBarHandler* bar = m_ELOProgressBar.Get()) {
      bar->SetValue(static_cast<float>(player->m_ELO), static_cast<float>(season), maximum,
                    ui::ImageProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "", "%", minimum);
    }
  } else if (arenas != nullptr && !arenas->empty()) {
    // From the league's trophies on, the last arena's name is used whatever the stored index says,
    // and the bar gets no new value.
    ui::kit::SetText(m_CurrentArenaText, GameUtils::GetTranslation(arenas->back().m_Name));
  }
}

// True while the snapshot's all-time maximum is below the last arena's start and the player's has
// reached it. With a start of 5000, a snapshot of 4980 and a player at 5010 give true; once the
// snapshot holds 5010 the answer is false.
bool HomeHandler::FirstTimeReachingQuillmarRoad() const {
  const HomeProgress& progress = Progress();
  const std::vector<Arena>* arenas = Arenas();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // Without arenas the threshold is -1, which a snapshot of 0 or more has already passed, so no
  // milestone is reported.
  const int road = arenas == nullptr || arenas->empty() ? -1 : arenas->back().m_StartingELO;
  if (!progress.HasPlayerELO() || player == nullptr || progress.m_PlayerMaxELO >= road) return false;
  return player->m_MaxELO >= road;
}

// Compares season maxima, unlike the road check, which uses all-time ones. A snapshot of -1 holds
// no season value and gives false. A league of -1 gives false as well, since a snapshot from 0 up
// is already past it.
bool HomeHandler::FirstTimeReachingQuillmarLeagueSeasonal() const {
  const HomeProgress& progress = Progress();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const int league = GameUtils::GetQuillmarLeagueElo();
  if (player == nullptr || progress.m_PlayerSeasonalMaxELO == -1 || progress.m_PlayerSeasonalMaxELO >= league) {
    return false;
  }
  return player->m_StatsSeason.m_PVPMaxTrophies >= league;
}

// An arena is new when its start lies above the snapshot's maximum and not above the player's.
// With a start at 300, going from 290 to 300 counts, while going from 300 to 590 does not.
// Reaching the league counts too, although no arena needs to start there.
bool HomeHandler::FirstTimeReacheingNewArena() const {
  const HomeProgress& progress = Progress();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const std::vector<Arena>* arenas = Arenas();
  if (!progress.HasPlayerELO() || player == nullptr) return false;
  if (arenas != nullptr) {
    for (const Arena& arena : *arenas) {
      if (progress.m_PlayerMaxELO < arena.m_StartingELO && arena.m_StartingELO <= player->m_MaxELO) return true;
    }
  }
  return FirstTimeReachingQuillmarLeagueSeasonal();
}

// Reaching the last arena or the league opens the road popup; an arena before those gets the
// button highlight alone. This leaves the snapshot untouched.
void HomeHandler::ShowNewArena() {
  if (!FirstTimeReachingQuillmarRoad() && !FirstTimeReachingQuillmarLeagueSeasonal()) return;
  if (ui::PopupsManager* popups = m_Popups) {
    engine::StartTask(*this, popups->AttemptToShowQuillmarRoadInfo());
  }
}

void HomeHandler::ShowProgressionHighlight() {
  if (!FirstTimeReacheingNewArena()) return;
  // Retaking the snapshot makes the check above false next time, so the OnEnabled that follows a
  // Setup, or the reverse, does not announce the same crossing twice. It happens even when the
  // button has no visuals to highlight.
  Progress().SetPlayerELO(true);
  if (ui::ButtonVisuals* visuals = VisualsOn(m_ProgressionButton))
    ui::kit::SetShown(visuals->m_TutorialHighlight, true);
}

// An index outside the arenas, -1 included, leaves the backdrop and the diorama as they are.
void HomeHandler::SetBackgroundImage() {
  const int index = Progress().m_IndexOfLastArena;
  const std::vector<Arena>* arenas = Arenas();
  if (arenas == nullptr || index < 0 || index >= static_cast<int>(arenas->size())) return;
  const Arena& arena = (*arenas)[static_cast<std::size_t>(index)];
  if (ui::CameraBackdrop* backdrop = m_Backdrop)
    backdrop->ShowCameraBackground(arena.m_Background, kArenaBackgroundRatio);
  ui::kit::SetSprite(m_DioramaImage, arena.m_Diorama);
}

void HomeHandler::SetLootButtonActive(bool active) {
  // The call takes the opposite sense: an active loot button must not be forced into the
  // non-interactable look.
  if (ui::ButtonVisuals* visuals = VisualsOn(m_LootButton)) visuals->ForceNonInteractableVisuals(!active);
  if (engine::Image* chest = m_ChestImageLootButton.Get()) {
    chest->SetMaterial(active ? nullptr : GameUtils::GetDesaturateMaterial());
  }
}

void HomeHandler::SetRaidButton() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (ui::ButtonVisuals* visuals = VisualsOn(m_RaidButton)) {
    // Level 4 is the first that opens raids. OnRaidButtonClicked refuses at level 3 and below, so
    // the two limits have to change together or the look and the click disagree.
    visuals->ForceNonInteractableVisuals(player == nullptr || player->m_Level < 4);
  }
}

// The raid button is not among the three, though ShowButtons does include it.
void HomeHandler::BlockButtons(bool block) {
  for (const auto* ref : {&m_TreasureRoomButton, &m_PlayButton, &m_ProgressionButton}) {
    if (engine::Object* object = ref->Get()) {
      if (auto* button = object->Get<engine::Button>()) button->SetInteractable(!block);
    }
  }
}

void HomeHandler::ShowButtons(bool show) {
  for (const auto* ref : {&m_TreasureRoomButton, &m_PlayButton, &m_ProgressionButton, &m_RaidButton})
    ui::kit::SetShown(*ref, show);
  if (SkullBarHandler* bar = m_SkullBarHandler.Get()) {
    bar->GetObject().SetActive(show);
    // The skull bar is set up again only when it comes back, after its object has been made
    // active.
    if (show) bar->SetupBase(true);
  }
}

void HomeHandler::OnEnabled() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) header->ShowOptions(false);
  }
  const int index = Progress().m_IndexOfLastArena;
  // An index of -1 means no arena is known yet, so there is no picture to draw and the milestones
  // wait for a later call.
  if (index != -1) {
    SetBackgroundImage();
    ShowNewArena();
    ShowProgressionHighlight();
  }
  // The two shop badges are refreshed here only while the player's last arena is the first one.
  if (index == 0) {
    ToDoHandler::Refresh(ToDoType::SHOP);
    ToDoHandler::Refresh(ToDoType::SHOP_FREE_OFFER);
  }
  engine::StartTask(*this, PlayPendingRewardAnimations());
}

void HomeHandler::OnDisabled() {
  // Away from the home screen neither its background nor the arena shows.
  if (ui::CameraBackdrop* backdrop = m_Backdrop) backdrop->ResetCameraBackground(kDefaultBackgroundRatio);
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->Show3DArena(false);
}

// Waits for the loading screen to go, then queues one flight for each pending reward and shows the
// balance. A missing loading screen counts as gone, so the wait ends at once.
engine::Task HomeHandler::PlayPendingRewardAnimations() {
  co_await engine::Until([this] {
    const ui::LoadingScreenManager* loading = m_LoadingScreen;
    return loading == nullptr || !loading->IsLoadingScreenActive();
  });
  ui::AnimatedFlyingItemsManager* flights = m_Flights;
  HomeProgress& progress = Progress();
  // Flag and amount are pointers into HomeProgress, so that the loop clears the shared values and
  // not copies of them.
  struct Pending {
    ui::FlyingItemType kind;
    bool* flag;
    std::int32_t* amount;
  };
  const Pending pending[] = {
      {ui::FlyingItemType::RUNESTONES, &progress.m_PlayRunestonesAnim, &progress.m_DeltaRunestonesBalance},
      {ui::FlyingItemType::CRYSTALS, &progress.m_PlayCrystalsAnim, &progress.m_DeltaCrystalsBalance},
      {ui::FlyingItemType::EXPERIENCE, &progress.m_PlayExperienceAnim, &progress.m_DeltaExperienceBalance},
      {ui::FlyingItemType::HERO_ORBS, &progress.m_PlayHeroFragmentsAnim, &progress.m_DeltaHeroFragmentsBalance},
      {ui::FlyingItemType::BP_EXPERIENCE, &progress.m_PlayBattlePassExperienceAnim, &progress.m_DeltaBattlePassBalance},
  };
  const engine::Object* play = m_PlayButton.Get();
  // All flights leave from the play button; without one they start at a default position.
  const engine::Vec3 start = play != nullptr ? play->GetTransform().Position() : engine::Vec3{};
  for (const Pending& each : pending) {
    if (!*each.flag) continue;
    // Without a flights manager nothing is queued, yet the flag and the amount below are still
    // cleared, so the reward is not played later.
    if (flights != nullptr) flights->EnqueueItem(each.kind, *each.amount, start);
    *each.flag = false;
    // A later flight starts from nothing: quest claims add to the amount.
    *each.amount = 0;
  }
  if (flights != nullptr) flights->ShowBalance();
}

// Called by the handlers that change section, so that neither the header's options nor the last
// popup stays open over the new one. The quests and daily rewards buttons open popups themselves
// and skip it.
void HomeHandler::CloseNotificationPopup() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) header->CloseMenusOptions();
  }
  if (ui::PopupsManager* popups = m_Popups) popups->CloseLastShownPopup();
}

// Leads a player past the tutorial to the arena's team selection, and anyone else to the
// tutorial's next step. A missing player counts as not having completed it.
void HomeHandler::OnPlayButtonClicked() {
  CloseNotificationPopup();
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  HomePlayTutorialLinks* menusTutorial = shell != nullptr ? shell->HomePlayTutorial() : nullptr;
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const bool tutorial = menusTutorial != nullptr && menusTutorial->TutorialInProgress();
  const bool completed = player != nullptr && player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED;
  if (tutorial && menusTutorial->WaitsForPlay()) menusTutorial->StopWaitingForPlay();
  if (!completed || tutorial) {
    // Unless the menus tutorial leads to hero selection, it is ended and the next tutorial match
    // starts. If it does lead there, stage 1 opens the selection and moves the tutorial on; at
    // another stage the press only plays its sound.
    if (menusTutorial == nullptr || !menusTutorial->LeadsToHeroSelection()) {
      if (menusTutorial != nullptr) menusTutorial->ForceEndTutorial();
      if (shell::MatchControl* match = ui::kit::Seated(m_Match)) match->StartNextTutorialMatch();
    } else if (menusTutorial->GetTutorialStage() == 1) {
      // The shell needs no null check here: menusTutorial came from it and is not null in this
      // branch.
      shell->SetCharacterSelectionSection(PlayMode::ARENA);
      menusTutorial->ProgressTutorial();
    }
  } else {
    if (shell != nullptr) shell->SetCharacterSelectionSection(PlayMode::ARENA);
    SendGameMode(Raid::SimulationType::PVP);
  }
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void HomeHandler::OnRaidButtonClicked() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // Tested before anything is closed, so a refused press leaves an open popup where it was. A
  // missing player is refused in the same way.
  if (player == nullptr || player->m_Level <= 3) {
    if (shell != nullptr) shell->ShowRefusal("MAIN_MENU/TID_UNLOCKS_LEVEL");
    return;
  }
  CloseNotificationPopup();
  // The events section is opened by a task, unlike the other sections, so it has to be started and
  // not merely called.
  if (shell != nullptr) engine::StartTask(*this, shell->SetEventsSection());
  SendGameMode(Raid::SimulationType::RAID_PVE);
}

void HomeHandler::OnProgressionClicked() {
  CloseNotificationPopup();
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetProgressionSection();
  // Opening the trophy road takes away the highlight that ShowProgressionHighlight put on its
  // button.
  if (ui::ButtonVisuals* visuals = VisualsOn(m_ProgressionButton))
    ui::kit::SetShown(visuals->m_TutorialHighlight, false);
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void HomeHandler::OnChestRoomClicked() {
  CloseNotificationPopup();
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetChestSection();
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void HomeHandler::OnQuestsButtonClicked() {
  if (ui::PopupsManager* popups = m_Popups) popups->Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, false);
}

void HomeHandler::OnGuildsButtonClicked() {
  CloseNotificationPopup();
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetGuildSection();
}

void HomeHandler::OpenDailyRewards() {
  if (ui::PopupsManager* popups = m_Popups) popups->Show<ui::PlainPopupSetup>(ui::PopupKind::DAILY_REWARDS);
}

void HomeHandler::OnBattlepassButtonClicked() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  // The section opens only when the player has a battle pass state. Otherwise a warning popup is
  // shown and the home screen stays, with nothing closed beforehand.
  if (player != nullptr && player->GetCurrentBattlePassState() != nullptr) {
    CloseNotificationPopup();
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetBattlepassSection();
    return;
  }
  if (ui::PopupsManager* popups = m_Popups) {
    ui::PopupConfirmationOptions options;
    options.title = GameUtils::TextId{"POPUPS/TID_TEXT_WARNING"};
    options.text = GameUtils::TextId{"BATTLEPASS/TID_INITIALIZATION_ERROR"};
    options.confirmText = GameUtils::TextId{"POPUPS/TID_BUTTON_ACCEPT"};
    popups->ShowPopupConfirmation(std::move(options));
  }
}

}  // namespace menus
