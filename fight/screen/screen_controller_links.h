// `ScreenControllerLinks`: what the fight screen, its links, its power
// assignment and the prediction ask of the fight controller besides the
// hand's play: the playback and the visualisation it runs, the screen it
// drives, the input phase's state, the free timeline slots, and the
// ready, speed and timer controls. The controller answers it and fills the
// engine's slot while it lives, so the screen reaches the running fight
// without naming the controller; an empty slot is "no fight".
// Filled by `GameManager` (`fight/controller/`).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "fight/cards/hand_play_links.h"

namespace fight {
class VisualizationManager;
}  // namespace fight

namespace fight {

class FightPlaybackLinks;
class RaidUIManager;

class ScreenControllerLinks : public HandPlayLinks {
 public:
  // The playback in the engine's slot, or null.
  virtual FightPlaybackLinks* FightPlayback() const = 0;
  // The visualisation of the match's states (a handle: its class lives
  // with the playback).
  virtual const engine::Ref<VisualizationManager>& FightVisualization() const = 0;
  // The fight screen the controller drives, or null.
  virtual fight::RaidUIManager* RaidScreen() const = 0;

  // ---- the input phase ----
  virtual bool IsInputPhaseActive() const = 0;
  // The local player gave the match up.
  virtual bool IsSurrendering() const = 0;
  // Whether the timeline has room for one more instant card, or for one
  // more of the others.
  virtual bool IsInstantSlotFree() const = 0;
  virtual bool IsNonInstantSlotFree() const = 0;

  // ---- the screen's controls ----
  // The ready button's press: the controller decides.
  virtual void OnReadyButtonClicked() = 0;
  // The speed button: the playback steps its speed cycle.
  virtual void OnSpeedIncreased() = 0;
  // The ready button shows again: the controller sets its look.
  virtual void ShowReadyButton() = 0;
  // The round tracker stopped showing the round timer.
  virtual void ClearShowingTimer() = 0;
};

Slot<ScreenControllerLinks>& ScreenControllerSlot(engine::Engine& engine);

// The controller of the current engine's fight screen, or null.
ScreenControllerLinks* CurrentScreenController();

}  // namespace fight
