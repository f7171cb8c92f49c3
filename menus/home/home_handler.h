// `HomeHandler`: the home section: the play button (into team selection for
// the arena), the raid button, the trophy road button with the arena bar or
// the league's trophy line, the loot, chest room, battle pass, quests and
// guild buttons, the skull bar, and the reward flights that follow a fight.
// The trophy snapshot and the flights are engine-wide (`HomeProgress`): the
// fight writes them and the next home screen reads them.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/badges/todo_handler.h"
#include "menus/links/home_screen_links.h"
#include "menus/playmodes/play_mode_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Engine;
class Image;
class Label;
class Object;
}  // namespace engine

namespace Model {
class PlayerData;
}

namespace shell {
class MatchControl;
}

namespace ui {
class AnimatedFlyingItemsManager;
class CameraBackdrop;
class ImageProgressBarHandler;
class LoadingScreenManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;
class PlayModeHandler;
class SkullBarHandler;
struct HomeProgress;

// What the home screen uses of the rest of the game, handed in by its
// registration (`RegisterHome`).
struct HomeServices : ui::kit::Services<HomeServices> {
  // The quests, daily rewards and road popups, the battle pass warning,
  // and the notification popup a button press closes.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus shell while the menus are loaded: its header, its sections,
  // its banner, its tutorial and the 3D arena.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The arena's picture behind the menus; none once the persistent UI is
  // gone (a teardown may take it before the menus).
  ui::kit::Source<ui::CameraBackdrop> m_Backdrop;
  // The loading screen the reward flights wait out.
  const ui::LoadingScreenManager* m_LoadingScreen = nullptr;
  // The reward flights after a fight.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
  // The trophy snapshot and the pending flights the fight leaves.
  HomeProgress* m_Progress = nullptr;
  // The next tutorial match the Play button starts.
  ui::kit::Source<shell::MatchControl> m_Match;
  // The player whose trophies, level and chests the screen shows.
  ui::kit::Source<Model::PlayerData> m_Player;
  // What the layout hands on to the play-mode picker and its tiles.
  PlayModeServices m_PlayModePicker;
  // What the layout hands on to the buttons' badges.
  ToDoServices m_Badges;
};

// The handles the home layout fills, in one value: the handler's copy (a
// template's instance) copies every one of them.
struct HomeRefs : ui::kit::Refs<HomeRefs> {
  engine::Ref<engine::Object> m_TreasureRoomButton;
  engine::Ref<engine::Object> m_PlayButton;
  engine::Ref<engine::Object> m_BattlePassButton;
  engine::Ref<engine::Object> m_QuestButton;
  engine::Ref<engine::Image> m_DioramaImage;
  engine::Ref<engine::Object> m_ProgressionButton;
  engine::Ref<engine::Object> m_RaidButton;
  engine::Ref<ui::ImageProgressBarHandler> m_ELOProgressBar;
  engine::Ref<engine::Object> m_LootButton;
  engine::Ref<engine::Image> m_ChestImageLootButton;
  engine::Ref<engine::Label> m_CurrentArenaText;
  engine::Ref<engine::Label> m_CompletedText;
  engine::Ref<engine::Object> m_TrophiesIcon;
  engine::Ref<engine::Object> m_SkullIcon;
  engine::Ref<SkullBarHandler> m_SkullBarHandler;
  engine::Ref<PlayModeHandler> m_PlayModes;
  // The dimming layers the menus tutorial shows over the home screen.
  engine::Ref<engine::Object> m_TutorialForeground;
  engine::Ref<engine::Object> m_TutorialForeground2;
};

class HomeHandler : public engine::Component, public HomeRefs, public HomeServices, public HomeScreenLinks {
 public:
  explicit HomeHandler(const HomeServices& services = {});

  void Setup(bool firstEntry);
  void SetCurrentProgression(bool refreshSnapshot);
  void SetLootButtonActive(bool active) override;
  engine::Object* ProgressionButton() const override { return m_ProgressionButton.Get(); }
  engine::Object* TreasureRoomButton() const override { return m_TreasureRoomButton.Get(); }
  engine::Object* BattlePassButton() const override { return m_BattlePassButton.Get(); }
  void SetRaidButton();
  void BlockButtons(bool block);
  void ShowButtons(bool show);
  // The arena the season's trophies reached, kept engine-wide.
  void SetCurrentArena();
  static int LastArenaIndex(engine::Engine& engine);

  // The buttons' calls.
  void OnPlayButtonClicked();
  void OnRaidButtonClicked();
  void OnProgressionClicked();
  void OnChestRoomClicked();
  void OnQuestsButtonClicked();
  void OnGuildsButtonClicked();
  void OnBattlepassButtonClicked();
  void OpenDailyRewards();

  void OnEnabled() override;
  void OnDisabled() override;

  // The milestones the snapshot and the player's values tell.
  bool FirstTimeReachingQuillmarRoad() const;
  bool FirstTimeReachingQuillmarLeagueSeasonal() const;
  bool FirstTimeReacheingNewArena() const;

 private:
  // The engine-wide state handed in: its registration hands in every
  // service (the table test fails on one left out).
  HomeProgress& Progress() const { return *m_Progress; }
  void RegisterCalls();
  void CloseNotificationPopup();
  void SetBackgroundImage();
  void ShowNewArena();
  void ShowProgressionHighlight();
  engine::Task PlayPendingRewardAnimations();
};

}  // namespace menus
