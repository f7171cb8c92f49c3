// `PopupRaidEntryHandler`: the menu section from which the player enters the
// weekly raid. It shows the raid (art, title in its element's colour, the
// element), the player's raid league with its medal, the run in progress
// (stage, progress, area path, gold, score), the tickets left with each past
// ticket's score, the week's modifier of each side and the fight button;
// a first visit shows an explanation overlay once per account.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

class RaidDef;

namespace ui {
class ButtonVisuals;
class InfoTooltipProvider;
}  // namespace ui

namespace fight {

class RaidModifierIconHandler;
class RaidPathHandler;

struct RaidEntryControls {
  static constexpr const char* kBackground = "RaidEntryBackground";
  static constexpr const char* kTitle = "RaidEntryTitle";
  static constexpr const char* kElement = "RaidEntryElement";
  static constexpr const char* kLeague = "RaidEntryLeague";
  static constexpr const char* kMedal = "RaidEntryMedal";
  static constexpr const char* kScore = "RaidEntryScore";
  static constexpr const char* kGold = "RaidEntryGold";
  static constexpr const char* kStage = "RaidEntryStage";
  static constexpr const char* kAreas = "RaidEntryAreas";
  static constexpr const char* kTickets = "RaidEntryTickets";
  static constexpr const char* kProgress = "RaidEntryProgress";
  static constexpr const char* kBoss = "RaidEntryBoss";
  static constexpr const char* kPlayerModifier = "RaidEntryPlayerModifier";
  static constexpr const char* kEnemyModifier = "RaidEntryEnemyModifier";
  static constexpr const char* kFight = "RaidEntryFight";
  static constexpr const char* kInfo = "RaidEntryInfo";
  static constexpr const char* kLore = "RaidEntryLore";
  static constexpr const char* kRanking = "RaidEntryRanking";
  static constexpr const char* kTutorial = "RaidEntryTutorial";
  static constexpr const char* kTutorialOk = "RaidEntryTutorialOk";
};

class PopupRaidEntryHandler : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.results";

  PopupRaidEntryHandler();

  void Setup();
  void StartButton();
  // The section's back action: false while it only closed the overlay.
  bool CloseRaidEntry();
  void RaidInfo();
  void RaidInfoLore();
  void OnRankingButtonClicked();
  void CloseTutorial();

  const RaidDef* m_Raid = nullptr;
  engine::Ref<engine::Image> m_BackgroundImage;
  engine::Ref<engine::Label> m_RaidTitle;
  engine::Ref<engine::Image> m_RaidElement;
  engine::Ref<engine::Label> m_League;
  // The place of the league medal.
  engine::Ref<engine::Object> m_Medal;
  engine::Ref<engine::Label> m_ScoreNum;
  engine::Ref<engine::Label> m_TextGold;
  engine::Ref<engine::Label> m_StageNum;
  engine::Ref<engine::Label> m_TextAreas;
  engine::Ref<engine::Label> m_RemainingTickets;
  int m_MaxTickets = 7;
  engine::Ref<ui::InfoTooltipProvider> m_RaidTicketsTooltip;
  engine::Ref<engine::Slider> m_ProgressBar;
  engine::Ref<engine::Image> m_RaidBossIcon;
  engine::Ref<RaidModifierIconHandler> m_ModifierPlayer;
  engine::Ref<RaidModifierIconHandler> m_ModifierEnemy;
  engine::Ref<ui::ButtonVisuals> m_FightButton;
  engine::Ref<RaidPathHandler> m_RaidPathHandler;
  engine::Ref<engine::Object> m_ContainerTutorial;
};

// The screen's layout on `root` (1920 x 1080).
PopupRaidEntryHandler& BuildRaidEntryScreen(engine::Object& root);

}  // namespace fight
