// The match start: the opening of the fight screen, the reminders of an
// online match, the intro with its versus screen and the characters'
// entry, the priority coin and the gameplay alteration.
#include "fight/playback/playback_start.h"

#include <string>

#include "content/defs/map_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/ui_notifications.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

// Seconds paused after each view in the entry of a raid against the environment. The pause follows
// the last view too, so three heroes and three enemies take 6 × 0.15 = 0.9 s.
constexpr float kEntryInterval = 0.15f;

// The name a versus panel shows, for the journal.
std::string ShownName(const engine::Ref<VersusPanelHandler>& panel) {
  // The panel and its label may each be gone. Either case gives an empty name, so the journal line
  // is still written.
  const VersusPanelHandler* shown = panel.Get();
  const engine::Label* name = shown != nullptr ? shown->m_PlayerName.Get() : nullptr;
  return name != nullptr ? name->Text() : std::string();
}
// The LL makes the product with a number of days 64-bit: one day is 86,400,000 ms, and 25 of them
// would already overflow a 32-bit int.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
// The two reminders an online match (re)schedules: id, text, days ahead.
struct Reminder {
  int id;
  const char* text;
  int days;
};
// The texts are translation keys, resolved when the reminder is scheduled, so they come out in the
// language set at that moment.
constexpr Reminder kReminders[] = {{40, "NOTIFICATIONS/TID_PND_0004", 3}, {50, "NOTIFICATIONS/TID_PND_0005", 7}};

// Null without tutorial data, so a caller must check the result before reading a switch from it.
const TutorialData::TutorialConfig* TutorialConfigOf(const std::string& raidId) {
  const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
  return tutorials != nullptr ? tutorials->GetTutorialConfig(raidId) : nullptr;
}

// A raid against the environment shows the week's two modifiers, both at the
// local player's level; any other match, or one without a player modifier,
// hides their holder.
void ShowRaidModifiers(fight::RaidUIManager& screen, const Raid::SimConfig& config, const Raid::SimBoard& board,
                       const Raid::MatchData* data) {
  // A missing id and an empty one are treated alike from here on.
  const std::string player = board.m_PlayerModifierPowerId.value_or("");
  const bool shown = config.IsRaidPvE() && !player.empty();
  // Set both ways, so a holder left on by an earlier match is switched off as well.
  if (engine::Object* modifiers = screen.m_ContainerModifiers.Get()) modifiers->SetActive(shown);
  if (!shown) return;
  // Without match data or the first player's info the level falls back to 1.
  const int level = data != nullptr && data->m_Player1Info ? data->m_Player1Info->m_Level : 1;
  if (RaidModifierIconHandler* icon = screen.RaidModifier(true)) icon->Setup(player, level, true);
  const std::string enemy = board.m_EnemyModifierPowerId.value_or("");
  // An empty enemy id skips this icon alone; the holder and the player's icon stay as set above.
  if (RaidModifierIconHandler* icon = screen.RaidModifier(false); icon != nullptr && !enemy.empty()) {
    icon->Setup(enemy, level, false);
  }
}

}  // namespace

// Finds the definition whose id equals that of the map in the scene and returns its switch.
// Without a game, a map or a map id the answer is false, so the match start works without
// cutscenes.
bool PlaybackStart::ShowTimelinesOfMap() const {
  fight::GameManager* game = face_->GetGameManager();
  const MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr;
  if (map == nullptr || map->m_MapId.empty()) return false;
  for (const MapDef* def : GameUtils::GameData().GetAllMaps()) {
    if (def != nullptr && def->m_Id == map->m_MapId) return def->m_ShowTimelines;
  }
  // A map id without a definition counts as a map without cutscenes.
  return false;
}

bool PlaybackStart::PlaysTimelines() const { return !face_->m_DebugNoVisuals && ShowTimelinesOfMap(); }

// Runs in phases: wait for the loading screen, prepare the HUD, register the intro's callbacks,
// bring in the characters, then the coin and the alteration banner. Both ways out call
// VisualizationCompleteCallback, and a new early return must do so too.
engine::Task PlaybackStart::StartRaid() {
  // A start while the loading screen shows waits for it to go.
  co_await engine::Until([this] {
    // Looked up again at each poll, and a loading screen that is absent counts as gone, so the
    // wait can't hang on a missing one.
    const ui::LoadingScreenManager* loading = ui::kit::Seated(services_->m_LoadingScreen);
    return loading == nullptr || !loading->IsLoadingScreenActive();
  });
  // Reset before RefreshPlaySpeed below, so the refresh starts from the base speed and not from
  // the last match's.
  face_->m_PlaySpeed = VisualizationManager::BASE_SPEED;
  if (ui::PopupsManager* popups = ui::kit::Seated(services_->m_Popups))
    popups->SetPopupBackgroundVisibility(false, false);
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  // These references are held across the waits below, and the board is read again for the
  // alteration banner at the end. The simulator must therefore stay in place until this routine
  // finishes.
  const Raid::SimConfig& config = game->m_Simulator->Config();
  const Raid::SimBoard& board = *game->m_Simulator->m_SimBoard;
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    screen->IgnoreTab(true);
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) {
      tab->UpdateSpeedToken(game->m_Simulator->PlayerHasPriority(), true);
    }
    if (engine::Object* alteration = screen->m_ContainerAlteration.Get()) {
      alteration->SetActive(board.m_GameplayAlteration != nullptr);
    }
    ShowRaidModifiers(*screen, config, board, game->m_Simulator->m_MatchData.get());
  }
  RememberHomeValues();
  if (screen != nullptr) screen->UpdateRounds();
  if (config.IsOnlinePvP()) {
    if (shell::UiNotifications* notifications = ui::kit::Seated(services_->m_Notifications)) {
      // Days from the device's clock, as the phone fires them.
      const std::int64_t now = face_->GetEngine().GetClock().UtcNowMs();
      for (const Reminder& reminder : kReminders) {
        // The date is now plus whole days: the first reminder falls 3 × 86,400,000 = 259,200,000
        // ms ahead, the second 604,800,000 ms. Both share one title and differ in text and id.
        notifications->ScheduleSingleNotification(GameUtils::GetTranslation("NOTIFICATIONS/TID_PN_0004"),
                                                  GameUtils::GetTranslation(reminder.text),
                                                  TolkDate(now + reminder.days * kDayMs, false), reminder.id);
      }
    }
  }
  if (screen != nullptr) {
    // The controls are hidden before the entry starts, so the intro plays without them; the ready
    // button comes at the very end.
    screen->HideAllSkillButtons();
    screen->ShowUI(false);
    if (PriorityTokenHandler* token = screen->PriorityToken()) token->Show(false, false);
  }
  face_->RefreshPlaySpeed();
  face_->CopyHealthToHeroViews();
  if (screen != nullptr) {
    screen->UpdateGold(face_->Shown().m_Gold);
    screen->SetupTab();
  }
  // A raid against the environment brings its characters in directly below, so it needs no
  // timeline callbacks. The other matches must register theirs here, before StartTimeline runs.
  if (config.IsRaidPvE()) {
    GameUtils::PlaySound(SoundId::RAID_TITLE_APPEARS);
  } else {
    face_->SetupTimelineCallbacks(TimelineKind::INTRO);
  }
  face_->SetupBubbleTextData();
  if (MapSetupHandler* map = game->m_MapSetupHandler.Get()) {
    if (engine::Object* spirit = map->m_EventSpirit.Get()) {
      // Both figures compare the same field, so at most one is on, and both are switched off for
      // another modification type.
      spirit->SetActive(board.m_PowerModificationType == Raid::ModificationType::SPIRIT);
    }
    if (engine::Object* mech = map->m_EventMech.Get()) {
      mech->SetActive(board.m_PowerModificationType == Raid::ModificationType::MECH);
    }
  }
  if (config.IsRaidPvE()) {
    // Both sides appear instantly, one view after another; the interval alone gives the entry its
    // rhythm.
    co_await ActivateCharactersOneByOne(true, true, kEntryInterval, true, true);
  } else if (MapSetupHandler* map = game->m_MapSetupHandler.Get();
             map != nullptr && map->m_TimelineController.Get() != nullptr) {
    // The versus screen and the entry are run by the callbacks registered above. The second
    // argument says whether the cutscene is really played.
    co_await map->m_TimelineController.Get()->StartTimeline(TimelineKind::INTRO, PlaysTimelines(), true);
  } else {
    // Without a timeline nothing would call the entry callback, so the characters are switched on
    // directly.
    co_await ActivateCharactersAtOnce(true, true);
  }
  // Fetched again, since the screen may have gone while the entry was awaited.
  screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    // The coin's intro is awaited before the alteration banner starts, so the two don't overlap.
    if (PriorityTokenHandler* token = screen->PriorityToken()) co_await token->InitializeCoin();
    screen->UpdateRounds();
    // The alteration's banner only holds the screen: without visuals it is
    // passed over.
    if (board.m_GameplayAlteration != nullptr && !face_->m_DebugNoVisuals) co_await screen->ShowAlteration();
  }
  // Offered once the intro is over, so the player can't press ready while the characters are still
  // arriving.
  game->ShowReadyButton();
  face_->VisualizationCompleteCallback();
}

// The scripted counterpart of StartRaid. It doesn't wait for the loading screen, schedules no
// reminders and shows neither alteration nor modifiers, but it ends with the same ready button and
// completion callback.
engine::Task PlaybackStart::StartRaidTutorial() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  // Tracked after the check above, so a start without a simulator isn't counted as a tutorial
  // begun.
  game->TrackTutorialStartOrEnd("TutorialStarted", true, false);
  face_->m_PlaySpeed = VisualizationManager::BASE_SPEED;
  if (ui::PopupsManager* popups = ui::kit::Seated(services_->m_Popups))
    popups->SetPopupBackgroundVisibility(false, false);
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    screen->HideAllSkillButtons();
    screen->ShowUI(false);
    if (PriorityTokenHandler* token = screen->PriorityToken()) {
      token->Show(false, false);
      // Without a configuration for this raid the coin is hidden just for the opening, by the Show
      // call above.
      const TutorialData::TutorialConfig* tutorial = TutorialConfigOf(face_->RaidId());
      if (tutorial != nullptr && tutorial->m_HidePriorityCoin) token->PermanentHide();
    }
    if (engine::Object* alteration = screen->m_ContainerAlteration.Get()) alteration->SetActive(false);
    if (engine::Object* modifiers = screen->m_ContainerModifiers.Get()) modifiers->SetActive(false);
  }
  face_->CopyHealthToHeroViews();
  // The scripted raids open with some heroes fallen.
  const std::string raid = face_->RaidId();
  const std::vector<CharacterHandler*> heroes = face_->HeroViews();
  // The indices are positions in the hero views: raid_0008 opens with the first and third hero
  // fallen, raid_0013 with the first alone. UpdateCharactersHUD has its own exceptions for these
  // raids, so a change here should be checked there.
  if ((raid == "raid_0008" || raid == "raid_0013") && !heroes.empty() && heroes[0] != nullptr)
    heroes[0]->m_IsDead = true;
  if (raid == "raid_0008" && heroes.size() > 2 && heroes[2] != nullptr) heroes[2]->m_IsDead = true;
  // Set up after the fallen heroes are marked and the health is copied, so the views already hold
  // the opening state.
  if (screen != nullptr) screen->SetupTab();
  // Must come before StartTimeline below, which relies on these callbacks for the characters'
  // entry.
  face_->SetupTimelineCallbacks(TimelineKind::INTRO);
  RememberHomeValues();
  face_->SetupBubbleTextData();
  if (MapSetupHandler* map = game->m_MapSetupHandler.Get(); map != nullptr && map->m_TimelineController.Get()) {
    co_await map->m_TimelineController.Get()->StartTimeline(TimelineKind::INTRO, PlaysTimelines(), true);
  } else {
    co_await ActivateCharactersAtOnce(true, true);
  }
  if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) shown->UpdateRounds();
  game->ShowReadyButton();
  face_->VisualizationCompleteCallback();
}

// Missing player data is logged as a warning, while missing home values are passed over silently;
// the match start goes on in both cases.
void PlaybackStart::RememberHomeValues() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) {
    face_->GetEngine().GetJournal().Warning(VisualizationManager::kChannel,
                                            "a match start without player data: no skulls nor ELO kept");
    return;
  }
  ui::HomeValues* home = ui::kit::Seated(services_->m_HomeValues);
  if (home == nullptr) return;
  home->SetPlayerSkulls(player->m_SkullData.m_Skulls);
  home->SetPlayerELO(true);
}

// With false it just hides the container; with true it fills the panels, plays the animation and
// returns when that ends or a press cuts it short. SetupTimelineCallbacks registers both forms for
// the intro.
engine::Task PlaybackStart::SetVersusAnimation(bool value) {
  MatchVersusHandler* versus = face_->m_VersusAnimationContainer.Get();
  if (!value) {
    if (versus != nullptr) versus->GetObject().SetActive(false);
    co_return;
  }
  const Raid::SimConfig* config = face_->Config();
  // Without visuals the versus screen is passed over as if tapped away.
  if (versus == nullptr || face_->m_DebugNoVisuals || (config != nullptr && config->IsRaidPvE())) co_return;
  fight::GameManager* game = face_->GetGameManager();
  const Raid::MatchData* data =
      game != nullptr && game->m_Simulator != nullptr ? game->m_Simulator->m_MatchData.get() : nullptr;
  // A side played by the game itself (an endless run's) comes with no
  // player info: its panel shows an empty one rather than the whole intro
  // showing nothing.
  if (data != nullptr && (data->m_Player1Info || data->m_Player2Info) && data->m_HeroLineUp) {
    versus->Setup(data->m_Player1Info.value_or(Raid::PlayerInfo{}), data->m_Player2Info.value_or(Raid::PlayerInfo{}),
                  *data->m_HeroLineUp);
  }
  // Reached even when Setup was skipped for lack of a line-up or of both players' info; the panels
  // then keep what they held.
  versus->GetObject().SetActive(true);
  versus->PlayAnimation();
  // Written after Setup, because the names are read back from the panels' labels.
  face_->Journal("versus", {{"player", ShownName(versus->m_PlayerPanel)}, {"enemy", ShownName(versus->m_EnemyPanel)}});
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen != nullptr) screen->ShowBackground(true);
  // The versus screen waits for a press: autoplay taps it.
  if (game != nullptr) game->m_WaitingForAnyPress = true;
  while (face_->IsVersusAnimationPlaying()) co_await engine::NextFrame();
  // Cleared however the loop ended, since a flag left set would still announce a press nobody
  // waits for. The game is fetched again because the wait may have outlasted it.
  if (fight::GameManager* still = face_->GetGameManager()) still->m_WaitingForAnyPress = false;
  if (fight::RaidUIManager* shown = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
    shown->ShowBackground(false);
  if (MatchVersusHandler* container = face_->m_VersusAnimationContainer.Get()) container->GetObject().SetActive(false);
}

// Heroes come first, then enemies, with a pause of the given seconds after each view. Pause
// returns at once for a time of 0, so the intro timeline's entry runs through without waiting.
engine::Task PlaybackStart::ActivateCharactersOneByOne(bool activateHeroes, bool activateEnemies, float time,
                                                       bool instantHeroes, bool instantEnemies) {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_CharacterManager.Get() == nullptr) co_return;
  // Views kept by reference: one may go while the entry pauses.
  std::vector<engine::Ref<CharacterHandler>> heroes;
  // A side that isn't asked for leaves its list empty, and the loop below passes over it.
  std::vector<engine::Ref<CharacterHandler>> enemies;
  if (activateHeroes) {
    for (CharacterHandler* view : face_->HeroViews()) heroes.emplace_back(view);
  }
  if (activateEnemies) {
    for (CharacterHandler* view : face_->EnemyViews()) enemies.emplace_back(view);
  }
  for (int side = 0; side < 2; ++side) {
    const std::vector<engine::Ref<CharacterHandler>>& views = side == 0 ? heroes : enemies;
    const bool instant = side == 0 ? instantHeroes : instantEnemies;
    for (std::size_t i = 0; i < views.size(); ++i) {
      // Fetched for each view, as the manager may have gone during the previous pause.
      CharacterManager* characters = game->m_CharacterManager.Get();
      if (characters != nullptr && views[i].Get() != nullptr)
        characters->SetCharacterActive(views[i].Get(), true, instant);
      // Outside the check above, so a missing view still takes its time slot.
      co_await face_->Pause(time);
    }
  }
}

// No wait lies between fetching the views and using them, so plain pointers are enough here,
// unlike in the one-by-one entry.
engine::Task PlaybackStart::ActivateCharactersAtOnce(bool activateHeroes, bool activateEnemies) {
  fight::GameManager* game = face_->GetGameManager();
  CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters != nullptr) {
    if (activateHeroes) {
      for (CharacterHandler* view : face_->HeroViews()) characters->SetCharacterActive(view, true, true);
    }
    if (activateEnemies) {
      for (CharacterHandler* view : face_->EnemyViews()) characters->SetCharacterActive(view, true, true);
    }
  }
  // Awaited even when nothing was switched on, so the caller resumes a frame later at the
  // earliest.
  co_await engine::NextFrame();
}

}  // namespace fight
