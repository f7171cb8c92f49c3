// `GameplayTutorialManager`: the scripted tutorial of a fight. Given a
// tutorial match's script, it runs each round's scripted actions at the
// start of the player's input phase (which card to play on whom, what to
// swap, remove or click, when to press ready, a message to read) with their
// timed help, the tutorial hand and the dimming with lifted elements; it
// shows the round's speech bubbles, the welcome panel and the one-time
// interruptions, and reports every scripted step to the backend's event
// log. Without a script (any other fight) every entry does nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/tutorials/tutorial_highlight_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace ui {
class PopupsManager;
}  // namespace ui

namespace fight {
class FightPlaybackLinks;
struct FightOptions;
class GameManager;
}  // namespace fight

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct GameplayTutorialManagerRefs : ui::kit::Refs<GameplayTutorialManagerRefs> {
  // "Tap to continue", shown with the centre message's highlight.
  engine::Ref<engine::Object> m_ClickToContinue;
  engine::Ref<engine::Object> m_ContainerRanWelcome;
  engine::Ref<engine::Label> m_TextRanWelcome;
  // The dimming and the canvas that carries it.
  engine::Ref<engine::Object> m_HighlightBackground;
  engine::Ref<engine::Canvas> m_HighlightBackgroundCanvas;
};

// What the tutorial uses of the rest of the game, handed in by the fight's
// logic scene.
struct GameplayTutorialManagerServices : ui::kit::Services<GameplayTutorialManagerServices> {
  // The fight's playback: the round it shows, the no-visuals switch.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The popups manager, answered on each use (it comes with the start-up):
  // a shown popup holds the tutorial's taps, the card details take its
  // text.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // How the client runs its fights: whether a tutorial player is at the
  // controls of a fight that plays itself.
  const FightOptions* m_Options = nullptr;
};

class GameplayTutorialManager : public engine::Component,
                                public fight::FightTutorialLinks,
                                public GameplayTutorialManagerRefs,
                                public GameplayTutorialManagerServices {
 public:
  using RoundActions = TutorialData::RoundActions;
  using ActionType = RoundActions::ActionType;
  using HelpType = RoundActions::HelpType;
  using HelpData = RoundActions::HelpData;
  using HighlightType = HelpData::HighlightType;
  using InterruptionType = TutorialData::TutorialConfig::InterruptionType;
  using Interruption = InterruptionType;

  // The card whose first play stops the fight until its details were read.
  static constexpr const char* kVinesSkillId = "skill_0071";
  // The sorting order of the dimming canvas while it shows.
  static constexpr int kDimmingSortingOrder = 11;

  explicit GameplayTutorialManager(const GameplayTutorialManagerServices& services = {})
      : GameplayTutorialManagerServices(services) {}
  GameplayTutorialManager(const GameplayTutorialManager&) = default;

  void OnCreate() override;
  void OnDestroyed() override;

  // ---- scene objects ----
  // The elements the tutorial may highlight, by kind.
  std::map<HighlightType, engine::Ref<TutorialHighlightHandler>> m_HighlightReferences;

  // ---- run-time state ----
  // The scripted round action the tutorial waits for; none between actions
  // and outside tutorial matches.
  std::optional<RoundActions> m_CurrentAction;
  // An interruption is showing.
  bool m_Interruption = false;
  // The fight's tutorial step counter: one per counted scripted action and
  // per ready press (the ready button adds those). Not reset by Setup.
  int m_StepCount = 0;
  // Interruptions waiting to be shown, first in first out, and every kind
  // raised in this fight (each is shown once).
  std::deque<InterruptionType> m_PendingInterruptions;
  std::vector<InterruptionType> m_RaisedInterruptions;

  // Keeps the match's script; the interruptions and counters start afresh.
  void Setup(const TutorialData::TutorialConfig& config) override;
  const TutorialData::TutorialConfig* GetConfig() const override { return config_ ? &*config_ : nullptr; }
  const std::optional<RoundActions>& CurrentAction() const override { return m_CurrentAction; }
  bool IsInterrupting() const override { return m_Interruption; }
  int StepCount() const override { return m_StepCount; }
  void CountStep() override { ++m_StepCount; }

  // The player's input phase of `round` opens: the previous round's tasks
  // stop and that round's actions and dialogue start side by side.
  void StartRound(int round);
  // The player did what the current action or interruption waits for.
  void NextAction() override;
  // The ready button was pressed during a ready or optional action: the
  // round's remaining actions are dropped.
  void ReadyClicked() override;
  // The player tried something the current action does not allow; the
  // fight refuses it and nothing changes.
  void Refused(ActionType kind) override;
  // Queues an interruption once per fight, after Setup only.
  void AddInterruption(InterruptionType kind) override;
  // Shows the queued interruptions one after another.
  engine::Task HandleInterruptions() override;
  void ShowInterruptionsNow() override;
  // The welcome panel of the script, until a tap.
  engine::Task ShowRanWelcome();

  // Waiting for the player's action or tap.
  bool IsWaitingForAction() const override { return waiting_; }
  // A message, an interruption or the welcome panel waits for a tap (it
  // asked for one this frame or the last).
  bool IsWaitingForTap() const;
  // The round-actions task runs.
  bool IsRunningRound() const override { return roundTask_.IsRunning(); }

  // ---- help display ----
  void ShowHelp(const HelpData* help);
  void ShowHelpMessage(const HelpData& help);
  void HideHelpMessage();
  void ShowHand(bool show);
  void HighlightFightElement(HighlightType kind);
  void UnhighlightFightElement(HighlightType kind);
  void UnhighlightAllFightElements();
  void ShowHighlightBackground(bool show, bool canvasOnly);
  // The battle map's marker under the enemy team.
  void ShowEnemyTeamArea(bool show);
  // The ready button's highlight on or off.
  void ShowReadyHighlight(bool show) override;

  // ---- names of the tracked steps ----
  // "T_RR_SS_": the tutorial number, the round and the step, the last two
  // with two digits at least.
  static std::string EventPrefix(int tutorial, int round, int step);
  // The first three words of an English message, upper-cased and reduced
  // to word characters, joined by "_"; "Message_Unknown" for fewer words.
  static std::string MessageWords(std::string_view englishText);
  // The event name of a scripted action after its prefix; empty for an
  // action that sends nothing.
  std::string RoundActionEventName(const RoundActions& action) const;

 private:
  engine::Task RoundActionsTask(std::vector<RoundActions> actions, int round);
  engine::Task RoundDialogueTask(std::vector<TutorialData::Dialogue> dialogue);
  engine::Task ActionTask(bool optional);
  engine::Task PlaySkillWait(bool optional);
  engine::Task ReadyWait(bool optional);
  engine::Task ClickWait();
  engine::Task MessageWait();
  engine::Task PredictionWait();
  engine::Task ShowInterruption(InterruptionType kind);
  void EndAction();

  bool IsPlayable(const RoundActions& action) const;
  bool PopupShown() const;
  bool PopupShownLastFrame() const;
  bool SkillDetailsShown() const;
  bool ClickedToContinue() const;
  const HelpData* Help(HelpType kind) const;
  void TrackRoundAction(const RoundActions& action, bool start);
  std::string MessageTrackingWords(const RoundActions& action) const;
  fight::GameManager* Game() const;
  // The round of the snapshot shown, for the tracked names.
  int RoundShown() const;
  void JournalAction(const RoundActions& action);

  std::optional<TutorialData::TutorialConfig> config_;
  // The frame a wait last asked whether the player tapped.
  mutable std::int64_t tapAskedFrame_ = -2;
  engine::TaskHandle roundTask_;
  engine::TaskHandle dialogueTask_;
  bool waiting_ = true;
  bool handShown_ = false;
  bool readyClicked_ = false;
  int playerActionCounter_ = 0;
  int messageCounter_ = 0;
  // The current action's place, for the journal: round and 1-based index.
  int actionRound_ = 0;
  int actionIndex_ = 0;
  // The help records of the running action.
  std::map<HelpType, HelpData> help_;
};

// The tutorial's services: the engine's seat of the playback, its popups
// manager and its fight options.
GameplayTutorialManagerServices FindGameplayTutorialServices(engine::Engine& engine);

}  // namespace fight
