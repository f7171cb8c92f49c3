// `RaidScreenLinks`: what the fight screen's widgets read of the fight and
// ask of the screen around them, answered from the fight controller, its
// simulator and playback, and the fight screen. It sits on the screen's
// object; the screen's set-up hands it to every widget.
// `RaidUIManager` adds it and seats it in `RaidWidgetSlot`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "fight/widgets/round_tracker.h"

namespace fight {

class RaidScreenLinks : public engine::Component,
                        public fight::HudFight,
                        public fight::EmotesFight,
                        public fight::CombatLogScreen,
                        public fight::RoundTrackerFight,
                        public fight::RaidWidgetLinks {
 public:
  RaidScreenLinks() = default;
  RaidScreenLinks(const RaidScreenLinks&) = default;

  // Shared by the log and the emotes.
  Raid::SimulationType MatchType() const override;
  // Shared by the HUD and the round tracker: a two-player match past its
  // last regular round.
  bool IsSuddenDeath() const override;

  // ---- the raid HUD ----
  const Raid::MatchData& MatchData() const override;
  bool IsLocalPlayer1() const override;
  std::string RaidNameTextId() const override;
  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override;
  bool IsNoVisuals() const override;
  void AddFirstKillInterruption() override;
  bool IsHandlingInterruptions() const override;

  // ---- the emotes ----
  bool IsControllingPlayer2() const override;
  bool IsAgainstPlayer() const override;
  std::vector<std::optional<Raid::EmoteInstanceData>> EquippedEmotes() const override;
  void ShowInvalidActionBanner(const std::string& text, float seconds) override;

  // ---- the combat log ----
  bool IsPlayerChoosingPower() const override;
  void ShowPowersUI(bool show) override;
  void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool isPlayer) override;
  void SetupLastCardPlayedCustom(fight::CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) override;
  void IncreaseLastCardPlayed() override;

  // ---- the round tracker ----
  const Raid::SimConfig& MatchConfig() const override;
  int CurrentRound() const override;
  int LastRoundPvp() const override;
  int CurrentStage() const override;
  bool IsInputPhaseActive() const override;
  bool CheckIgnoreTimer() const override;
  void ClearShowingTimer() override;
  void RebindNotificationListener() override;

  // ---- the raid widgets ----
  const Raid::SimConfig& RunningConfig() const override { return MatchConfig(); }
  Raid::Simulator* RunningSimulator() const override;
  float PlaySpeed() const override;
  int MaxManaAvailable() const override;
  std::vector<Raid::SkillPtr> OrderedChosenSkills() const override;
  int ManaBallAmount() const override;
  void DiscountManaBall(int amount) override;
  void ResetManaBall() override;
  bool SimulatorPlayerHasPriority() const override;
  bool ScreenPlayerActsFirst() const override;
  void ShowReadyButton(bool show) override;
  void ShowManaBar(bool show) override;
  void ShowManaBall(bool show) override;
  void UpdateGold(int gold) override;
};

}  // namespace fight
