// The fight screen's layout at the 1920 x 1080 reference: the root canvas
// with its layers (the whole interface, the in-game widgets, the hands),
// the dimming background, the widgets of the round tracker, the raid HUD,
// the combat log, the emotes and the mana ball (desktop or phone through
// the layout instantiator), and the screen's own banners, titles, buttons,
// card-played views and summary tab, the three hands of cards and the
// timeline's pool of played cards.
#pragma once

#include "engine/core/object.h"
#include "fight/hud/raid_modifier_icon_layout.h"

namespace fight {

class RaidUIManager;
struct RaidScreenServices;

struct RaidScreenControls {
  static constexpr const char* kCanvas = "RaidCanvas";
  static constexpr const char* kInterface = "Interface";
  static constexpr const char* kGameplayMain = "GameplayMain";
  static constexpr const char* kInGame = "InGame";
  static constexpr const char* kHands = "Hands";
  static constexpr const char* kTimelineArea = "Timeline";
  static constexpr const char* kTimeline = "ChosenCards";
  static constexpr const char* kTimelinePanel = "ChosenCardsPanel";
  static constexpr const char* kTimelineLayout = "ChosenCardsLayout";
  static constexpr const char* kInstantCards = "InstantCards";
  static constexpr const char* kNormalCards = "NormalCards";
  static constexpr const char* k3DUI = "Container3DUI";
  static constexpr const char* kPowerCard3D = "PowerCard3D";  // followed by its slot from 0
  static constexpr const char* kBackground = "Background";
  static constexpr const char* kManaBall = "ManaBallLayout";
  static constexpr const char* kSettingsButton = "SettingsButton";
  static constexpr const char* kTabButton = "TabButton";
  static constexpr const char* kPredictionButton = "PredictionButton";
  static constexpr const char* kPredictionCross = "Cross";  // on the prediction button, while the mode is off
  static constexpr const char* kPve = "ContainerPVE";
  static constexpr const char* kStageMarkers = "StageMarkers";
  static constexpr const char* kModifiers = "RaidModifiers";
  static constexpr const char* kPlayerModifier = RaidModifierIconControls::kPlayer;
  static constexpr const char* kEnemyModifier = RaidModifierIconControls::kEnemy;
  static constexpr const char* kGenericMessage = "GenericMessage";
  static constexpr const char* kGenericMessageText = "GenericMessageText";
  static constexpr const char* kAlteration = "Alteration";
  static constexpr const char* kAlterationText = "AlterationText";
  static constexpr const char* kPressAnyKey = "PressAnyKey";
  static constexpr const char* kRaidTitle = "RaidTitle";
  static constexpr const char* kBossTitle = "BossTitle";
  static constexpr const char* kCardPlayed = "CardPlayed";  // followed by its index from 0
  static constexpr const char* kPowers = "PowersBackground";
  static constexpr const char* kMulligan = "Mulligan";
  static constexpr const char* kMulliganCard = "MulliganCard";  // followed by its option from 0
  static constexpr const char* kDebugButtons = "DebugButtons";
  static constexpr const char* kDropTarget = "DropTarget";
  static constexpr const char* kDeathEffects = "DeathEffects";
  static constexpr const char* kCenterAnchor = "CenterAnchor";
  static constexpr const char* kTabSummary = "TabSummary";
  static constexpr const char* kSpeedButton = "SpeedButton";
  static constexpr const char* kNoVisualsButton = "NoVisualsButton";
  static constexpr const char* kAutoButton = "AutoButton";
  static constexpr const char* kNextStageButton = "NextStageButton";
  static constexpr const char* kBubble = "BubbleText";
  static constexpr const char* kHand = "Hand";          // followed by the hero slot, 1 to 3
  static constexpr const char* kHandCard = "Card";      // followed by its index from 0
  static constexpr const char* kChosenCard = "Chosen";  // followed by its pool index from 0
  static constexpr const char* kGhostCard = "Ghost";    // followed by its card's pool index
  static constexpr const char* kInstantSlot = "InstantSlot";

  // The screen's calls.
  static constexpr const char* kShowSettings = "ShowSettings";
  static constexpr const char* kToggleTab = "ToggleTabSummary";
  static constexpr const char* kToggleLog = "ToggleCombatLog";
  static constexpr const char* kSpeedClicked = "OnSpeedClicked";
  static constexpr const char* kNoVisualsClicked = "OnDebugNoVisualsClicked";
  static constexpr const char* kAutoClicked = "OnAutoClicked";
  static constexpr const char* kNextStageClicked = "OnNextStageClicked";
  static constexpr const char* kReadyClicked = "OnReadyClicked";
};

inline constexpr int kCardPlayedViews = 3;
// Cards a hero's hand shows, and the timeline's pool: one instant slot and
// the four other cards a round allows.
inline constexpr int kHandCards = 4;
inline constexpr int kNormalChosenCards = 4;

// Builds the screen under `root` (which gets the `RaidUIManager`) and
// returns the screen, not yet set up; the screen, its links and the
// starter power step take `services`.
fight::RaidUIManager& BuildRaidScreenLayout(engine::Object& root, const RaidScreenServices& services);
// The same with the engine's own seats (`FindRaidScreenServices`).
fight::RaidUIManager& BuildRaidScreenLayout(engine::Object& root);

}  // namespace fight
