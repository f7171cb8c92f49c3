// `CombatResultsManager`: the panel that closes every online fight before
// its end-of-match popup. It shows one summary per side (the opponent's
// only between two players; against the environment the raid result on the
// player's side), the arena's or the weekly raid's background, and the
// perks the match unlocked for the player's heroes. Between two players
// with unlocked perks the first click swaps the perks panel for the
// opponent's side and the second closes; otherwise one click closes. The
// fight controller waits while `m_IsOpen` holds. What it uses of the
// fight and the session is handed in (`CombatResultsServices`).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "fight/controller/combat_results_panel.h"
#include "fight/results/combat_result_summary_handler.h"
#include "fight/screen/combat_results_services.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

struct CombatResultsControls {
  static constexpr const char* kPanel = "CombatResults";
  static constexpr const char* kBackground = "Background";
  static constexpr const char* kPlayerSide = "PlayerSide";
  static constexpr const char* kEnemySide = "EnemySide";
  static constexpr const char* kEnemyBackground = "EnemyBackground";
  static constexpr const char* kPerks = "Perks";
  static constexpr const char* kPerksContent = "Content";
  static constexpr const char* kContinue = "Continue";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CombatResultsManagerRefs : ui::kit::Refs<CombatResultsManagerRefs> {
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<CombatResultSummaryHandler> m_PlayerSummary;
  engine::Ref<CombatResultSummaryHandler> m_EnemySummary;
  engine::Ref<ui::UIAnimationHandler> m_ShowEnemyAnimatorHandler;
  engine::Ref<engine::Image> m_EnemyBackground;
  engine::Ref<engine::Object> m_QuestsContainer;
  engine::Ref<engine::Object> m_QuestsContent;
  engine::Ref<ui::UIAnimationHandler> m_ShowQuestAnimatorHandler;
  engine::Ref<ui::UIAnimationHandler> m_CloseQuestAnimatorHandler;
};

class CombatResultsManager : public engine::Component,
                             public CombatResultsPanel,
                             public CombatResultsManagerRefs,
                             public CombatResultsServices {
 public:
  static constexpr const char* kChannel = "fight.results";

  explicit CombatResultsManager(const CombatResultsServices& services = {});

  // Shows the panel (open) or ends it: closing keeps the panel shown, hides
  // the map's end-of-match stage, brings the interface camera back and
  // stops the Tab key from toggling the summary tab.
  void Show(bool open);
  // Fills the panel from the running fight; a match against the
  // environment shows the raid result instead of the opponent.
  void Setup(Raid::MatchResult result);
  void SetupPVE(Raid::MatchResult result);
  // The continue control.
  void ClickToContinue() override;

  // ---- what the fight controller asks of it ----
  void Open(Raid::MatchResult result, bool betweenPlayers) override;
  bool IsOpen() const override { return m_IsOpen; }
  std::string ContinuePath() const override;
  // Ends the perks step: the opponent's side comes in.
  void OnPerkAnimationContinue();
  // Lists the perks the match unlocked (the player record's pre-match list
  // against its current one).
  void SetupUnlockedQuests();
  void DesactivateCameras();

  void OnStart() override;

  Raid::MatchResult m_MatchResult = Raid::MatchResult::VICTORY;
  bool m_IsOpen = false;
  bool m_PerkAnimationActive = true;
  bool m_HasUnlockedPerks = false;
  // The number of perk entries listed.
  int m_UnlockedPerkCount = 0;

 private:
  void SetupRaidBackground();
  void SetupPVPLayout();
  bool IsPvE() const;
  void JournalSide(const char* side, const CombatResultSummaryHandler& summary);

  int clicks_ = 0;
};

}  // namespace fight
