// `PopupRaidEntryHandler`: the menu section from which the player enters the
// weekly raid. It shows the raid (art, title in its element's colour, the
// element), the player's raid league with its medal, the run in progress
// (stage, progress, area path, gold, score), the tickets left with each past
// ticket's score, the week's modifier of each side and the fight button;
// a first visit shows an explanation overlay once per account.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class MemoryManager;

namespace engine {
class Engine;
}  // namespace engine

class RaidDef;

namespace net {
class ServerDataManager;
}  // namespace net

namespace ui {
class ButtonVisuals;
class PopupsManager;
class InfoTooltipProvider;
}  // namespace ui

namespace fight {

class ModeSections;
class RaidModifierIconHandler;
class RaidPathHandler;

// What the screen uses of the rest of the game, handed in by the menus'
// registration of its section (`RaidEntryServices`).
struct PopupRaidEntryServices : ui::kit::Services<PopupRaidEntryServices> {
  // The server configuration: the week's raid and its modifiers.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The menus' sections, whose character selection the fight button opens.
  Slot<ModeSections>* m_Sections = nullptr;
  // The information, lore, ranking and no-ticket popups.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The raid entry's assets, unloaded when the screen is left.
  ui::kit::Source<MemoryManager> m_Memory;
};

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

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupRaidEntryRefs : ui::kit::Refs<PopupRaidEntryRefs> {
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
  engine::Ref<ui::InfoTooltipProvider> m_RaidTicketsTooltip;
  engine::Ref<engine::Slider> m_ProgressBar;
  engine::Ref<engine::Image> m_RaidBossIcon;
  engine::Ref<RaidModifierIconHandler> m_ModifierPlayer;
  engine::Ref<RaidModifierIconHandler> m_ModifierEnemy;
  engine::Ref<ui::ButtonVisuals> m_FightButton;
  engine::Ref<RaidPathHandler> m_RaidPathHandler;
  engine::Ref<engine::Object> m_ContainerTutorial;
};

class PopupRaidEntryHandler : public engine::Component, public PopupRaidEntryRefs, public PopupRaidEntryServices {
 public:
  static constexpr const char* kChannel = "fight.results";

  explicit PopupRaidEntryHandler(const PopupRaidEntryServices& services = {});

  void Setup();
  void StartButton();
  // The section's back action: false while it only closed the overlay.
  bool CloseRaidEntry();
  void RaidInfo();
  void RaidInfoLore();
  void OnRankingButtonClicked();
  void CloseTutorial();

  const RaidDef* m_Raid = nullptr;
  int m_MaxTickets = 7;
};

// The screen's layout on `root` (1920 x 1080).
PopupRaidEntryHandler& BuildRaidEntryScreen(engine::Object& root, const PopupRaidEntryServices& services);
// The screen's services as the engine's managers and seats answer them, for
// the registration of the section that shows it (`register_mode_popups.cpp`).
PopupRaidEntryServices RaidEntryServices(engine::Engine& engine);

}  // namespace fight
