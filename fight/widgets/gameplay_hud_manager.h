// `GameplayHUDManager`: who fights. The two players' names and avatars (or
// the raid's name against the game), the opponent's ELO, one character HUD
// per unit, the lives counters of raids, the kill counters of two-player
// matches with their highlights and the end-of-round skull summary, and the
// power icons given to heroes. The fight screen forwards its HUD calls here.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/hero_overview_panels.h"
#include "fight/scene/skulls_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace Raid {
class Character;
class MatchData;
class SimulatorStateSnapshot;
}  // namespace Raid

class MenusNavigation;

namespace engine {
class Engine;
}

namespace fight {

// What the HUD reads of the fight and asks of it.
class HudFight {
 public:
  virtual ~HudFight() = default;
  virtual const Raid::MatchData& MatchData() const = 0;
  // The board's local side is player 1.
  virtual bool IsLocalPlayer1() const = 0;
  // The text id of the raid's name (raids against the game).
  virtual std::string RaidNameTextId() const = 0;
  virtual bool IsSuddenDeath() const = 0;
  // The playback's current snapshot, or null before the first.
  virtual const Raid::SimulatorStateSnapshot* CurrentSnapshot() const = 0;
  // The playback runs without visuals.
  virtual bool IsNoVisuals() const = 0;
  // Queues the in-fight tutorial's first-kill interruption and has the
  // tutorial show its queue; whether an interruption still shows.
  virtual void AddFirstKillInterruption() = 0;
  virtual bool IsHandlingInterruptions() const = 0;
};

// A character's view as the HUD binds it.
class HudCharacterView {
 public:
  virtual ~HudCharacterView() = default;
  virtual std::shared_ptr<Raid::Character> GetRaidCharacter() const = 0;
  virtual engine::Object* GetFloatingTextSpawnPoint() const = 0;
  // The view's HUD from now on.
  virtual void SetHUD(CharacterHUDHandler* hud) = 0;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct GameplayHUDManagerRefs : ui::kit::Refs<GameplayHUDManagerRefs> {
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Image> m_PlayerAvatar;
  engine::Ref<engine::Object> m_ContainerPlayerAvatar;
  engine::Ref<engine::Object> m_EnemyInfo;
  engine::Ref<engine::Label> m_EnemyName;
  engine::Ref<engine::Label> m_EnemyElo;
  engine::Ref<engine::Image> m_EnemyAvatar;
  engine::Ref<engine::Object> m_ContainerEnemyAvatar;
  engine::Ref<engine::Label> m_RaidName;
  engine::Ref<engine::Object> m_ContainerEnemyHUD;
  engine::Ref<CharacterHUDHandler> m_BossHUD;
  engine::Ref<HeroOverviewHandler> m_HeroOverview;
  engine::Ref<HeroOverviewHandler> m_RaidHeroOverview;
  engine::Ref<HeroOverviewHandler> m_RaidEnemyOverview;
  engine::Ref<engine::Object> m_ContainerPlayerLives;
  engine::Ref<engine::Object> m_ContainerEnemyLives;
  engine::Ref<engine::Label> m_LivesCountPlayer;
  engine::Ref<engine::Label> m_LivesCountEnemy;
  engine::Ref<engine::Object> m_ContainerKills;
  engine::Ref<engine::Canvas> m_KillsCanvas;
  engine::Ref<engine::Object> m_ContainerPlayerKillCount;
  engine::Ref<engine::Object> m_ContainerEnemyKillCount;
  engine::Ref<engine::Label> m_KillCountPlayer;
  engine::Ref<engine::Label> m_KillCountEnemy;
  engine::Ref<ui::UIAnimationHandler> m_PlayerSkullGlow;
  engine::Ref<ui::UIAnimationHandler> m_EnemySkullGlow;
  engine::Ref<engine::Image> m_HighlightPlayer;
  engine::Ref<engine::Image> m_HighlightEnemy;
  engine::Ref<engine::Object> m_SkullSummary;
  engine::Ref<engine::Object> m_SkullSummaryContainer;
  engine::Ref<engine::Object> m_SkullSummaryBackground;
  engine::Ref<engine::Label> m_SkullSummaryPlayerName;
  engine::Ref<engine::Label> m_SkullSummaryEnemyName;
};

// What the raid HUD uses of the rest of the game, handed in where the fight
// screen builds it (`FindGameplayHUDServices`).
struct GameplayHUDServices : ui::kit::Services<GameplayHUDServices> {
  // The menus' navigation, whose header shows the opponent's profile.
  Slot<MenusNavigation>* m_Menus = nullptr;
};

class GameplayHUDManager : public engine::Component,
                           public GameplayHUDManagerRefs,
                           public HeroOverviewPanels,
                           public GameplayHUDServices {
 public:
  static constexpr int kSlotsPerSide = 3;
  static constexpr const char* kFallbackAvatar = "avatar_0015";
  static constexpr int kSummarySortingOrder = 11;
  static constexpr int kRestingKillsSortingOrder = -15;
  static constexpr float kSummaryScaleSeconds = 0.25f;
  static constexpr float kSummaryStepSeconds = 0.25f;
  static constexpr float kSummaryHoldSeconds = 2.0f;

  explicit GameplayHUDManager(const GameplayHUDServices& services = {}) : GameplayHUDServices(services) {}
  GameplayHUDManager(const GameplayHUDManager&) = default;

  std::array<engine::Ref<CharacterHUDHandler>, kSlotsPerSide> m_PlayerHUDs;
  std::array<engine::Ref<CharacterHUDHandler>, kSlotsPerSide> m_EnemyHUDs;
  std::array<engine::Ref<SkullsHandler>, kSlotsPerSide> m_PlayerSkulls;
  std::array<engine::Ref<SkullsHandler>, kSlotsPerSide> m_EnemySkulls;
  Slot<HudFight> m_Fight;

  // Kills shown so far on each counter; they lag the simulator's counts
  // until the death effects reach the counters.
  int m_VisualizationKillCountPlayer = 0;
  int m_VisualizationKillCountEnemy = 0;
  int m_PlayerPowerCounter = 0;
  int m_EnemyPowerCounter = 0;
  bool m_ShowingFirstSkullInterruption = false;
  // A death effect is flying to a counter (the playback sets and clears it).
  bool m_AddingSkullCounter = false;
  bool m_NextSkullHighlightPlayer = false;
  bool m_NextSkullHighlightEnemy = false;

  void Setup();
  void SetupBaseHUDInfo();
  void SetupCharacterHUDs(const std::vector<HudCharacterView*>& players, const std::vector<HudCharacterView*>& enemies);
  void UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot);
  void RecalculateHUDsPositions();
  void ShowHUDs(bool show);
  HeroOverviewHandler* OverviewPanel(bool raid, bool hero) const override;
  void AddPlayerDeathVFX(const std::string& defId);
  void AddEnemyDeathVFX(const std::string& defId);
  void OnDeathVFXEnd(bool localUnitDied);
  engine::Task ShowSkullSummary();
  void StartSuddenDeathSkullsHighlight();
  // Marks the next kill skull of each side for highlighting; nothing reads
  // the marks yet.
  void ActivateNextSkullHighlight(bool playerSide, bool enemySide);
  void AddSkull(bool playerSide, bool epic);
  void AddChosenItem(const std::string& powerId, const std::string& heroDefId, bool localSide);
  void CloseAllOverviews();
  // The profile panel of the menus' header filled with the opponent, shown
  // or hidden.
  void ShowOppenentInfoPanel();
  void ToogleEnemyInfo();

  int SummarySkullsShown(bool playerSide) const { return playerSide ? m_SummaryPlayerSkulls : m_SummaryEnemySkulls; }
  bool IsSuddenDeathHighlightRunning() const { return m_SuddenDeathTask.IsRunning(); }

 private:
  bool IsPvP() const;
  void AddDeathVFX(const std::array<engine::Ref<CharacterHUDHandler>, kSlotsPerSide>& huds, const std::string& defId,
                   const char* side);
  void RefreshHighlights();
  engine::Task FirstKillInterruption();
  engine::Task SuddenDeathHighlight();
  engine::Task ScaleSummary(float from, float to);

  int m_SummaryPlayerSkulls = 0;
  int m_SummaryEnemySkulls = 0;
  engine::TaskHandle m_SuddenDeathTask;
};

// The raid HUD's services as the engine holds them.
GameplayHUDServices FindGameplayHUDServices(engine::Engine& engine);

}  // namespace fight
