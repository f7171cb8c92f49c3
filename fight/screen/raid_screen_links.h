// `RaidScreenLinks`: what the fight screen's widgets read of the fight and
// ask of the screen around them, answered from the fight controller, its
// simulator and playback, and the fight screen. It sits on the screen's
// object; the screen's set-up hands it to every widget.
// `RaidUIManager` adds it and seats it in `RaidWidgetSlot`; the screen's
// build hands it its services.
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
#include "ui/kit/services.h"

namespace Raid {
class SimBoard;
class Simulator;
}  // namespace Raid

namespace net {
class DatabaseManager;
}

namespace fight {

class ChosenCardsLinks;
class FightControllerLinks;
class FightPlaybackLinks;
class InputPhaseLinks;

// What the screen's links (`RaidScreenLinks`) use of the fight, handed on
// by the screen's build.
struct RaidScreenLinksServices : ui::kit::Services<RaidScreenLinksServices> {
  // The fight controller while a fight runs: its simulator, raid and
  // tutorial.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The playback while it lives: the shown snapshot, its speed and the
  // no-visuals switch.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The round input: the power choice, the timer and the ready button.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  // The controller's timeline of chosen cards: the mana and the chosen
  // skills.
  Slot<ChosenCardsLinks>* m_Timeline = nullptr;
  // The session's database, answered on each use: the round tracker
  // rebinds the player's notifications through it.
  ui::kit::Source<net::DatabaseManager> m_Database;
};

class RaidScreenLinks : public engine::Component,
                        public RaidScreenLinksServices,
                        public fight::HudFight,
                        public fight::EmotesFight,
                        public fight::CombatLogScreen,
                        public fight::RoundTrackerFight,
                        public fight::RaidWidgetLinks {
 public:
  explicit RaidScreenLinks(const RaidScreenLinksServices& services = {}) : RaidScreenLinksServices(services) {}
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

 private:
  fight::FightControllerLinks* Game() const;
  fight::InputPhaseLinks* InputPhase() const;
  fight::ChosenCardsLinks* ChosenCards() const;
  // The running fight's playback: none without a fight.
  fight::FightPlaybackLinks* Playback() const;
  const Raid::Simulator* Simulator() const;
  const Raid::SimBoard* Board() const;
};

}  // namespace fight
