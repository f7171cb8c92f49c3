// `FightTutorialLinks`: what the fight's cards, scene and controller read of
// the scripted tutorial of a training match (its script, the action it
// waits for, a showing interruption, its step count) and ask of it (the
// player's action done or refused, the ready press, an interruption, the
// ready button's highlight). The tutorial fills the engine's slot while it
// lives, so these rooms reach it without naming its class; without a
// script every entry does nothing, and an empty slot is "no tutorial".
// Filled by `GameplayTutorialManager` (`fight/tutorials/`).
#pragma once

#include <optional>

#include "content/tutorial/tutorial_data.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class FightTutorialLinks {
 public:
  using RoundActions = TutorialData::RoundActions;
  using ActionType = RoundActions::ActionType;
  using Interruption = TutorialData::TutorialConfig::InterruptionType;

  virtual ~FightTutorialLinks() = default;

  // The match's script, or null outside tutorial matches.
  virtual const TutorialData::TutorialConfig* GetConfig() const = 0;
  // The scripted round action the tutorial waits for; none between actions.
  virtual const std::optional<RoundActions>& CurrentAction() const = 0;
  // An interruption is showing.
  virtual bool IsInterrupting() const = 0;
  // The fight's tutorial step counter, and one step more (a ready press).
  virtual int StepCount() const = 0;
  virtual void CountStep() = 0;
  virtual bool IsWaitingForAction() const = 0;
  // The round-actions task runs.
  virtual bool IsRunningRound() const = 0;

  // Keeps the match's script; the interruptions and counters start afresh.
  virtual void Setup(const TutorialData::TutorialConfig& config) = 0;
  // The player did what the current action or interruption waits for.
  virtual void NextAction() = 0;
  // The ready button was pressed during a ready or optional action.
  virtual void ReadyClicked() = 0;
  // The player tried something the current action does not allow.
  virtual void Refused(ActionType kind) = 0;
  // Queues an interruption once per fight.
  virtual void AddInterruption(Interruption kind) = 0;
  // Shows the queued interruptions one after another.
  virtual engine::Task HandleInterruptions() = 0;
  // Starts showing the queued interruptions unless one is showing already.
  virtual void ShowInterruptionsNow() = 0;
  // The ready button's highlight on or off.
  virtual void ShowReadyHighlight(bool show) = 0;

 protected:
  FightTutorialLinks() = default;
  FightTutorialLinks(const FightTutorialLinks&) = default;
  FightTutorialLinks& operator=(const FightTutorialLinks&) = default;
};

// A play or ready step the player may leave out.
bool RoundActionIsOptional(const TutorialData::RoundActions& action);

Slot<FightTutorialLinks>& FightTutorialSlot(engine::Engine& engine);

}  // namespace fight
