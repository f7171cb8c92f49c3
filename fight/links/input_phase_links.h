// `InputPhaseLinks`: what the hand's cards, the prediction, the fight
// screen and its widgets read of the local player's input phases (the round
// waits for cards, an input phase with a timer is open, a surrender, the
// power offer open, the second team of a sandbox controlled) and ask of
// them (the ready button's press and its look, the round timer no longer
// shown). The controller's round input answers it and fills the engine's
// slot while the controller lives; an empty slot is "no fight".
// Answered by `RoundInput`, a part of `GameManager` (`fight/controller/`).
#pragma once

namespace fight {

class InputPhaseLinks {
 public:
  virtual ~InputPhaseLinks() = default;

  // The round waits for the local player's cards.
  virtual bool IsWaitingForPlayerInput() const = 0;
  // An input phase with a running timer is open.
  virtual bool IsInputPhaseActive() const = 0;
  // The local player gave the match up.
  virtual bool IsSurrendering() const = 0;
  // The power offer is open: the player must choose a power first.
  virtual bool IsPlayerChoosingPower() const = 0;
  // A sandbox's second team is controlled, or this client is player 2.
  virtual bool IsControllingPlayer2() const = 0;

  // The ready button's press: the controller decides.
  virtual void OnReadyButtonClicked() = 0;
  // The ready button shows again: the controller sets its look.
  virtual void ShowReadyButton() = 0;
  // The round tracker stopped showing the round timer.
  virtual void ClearShowingTimer() = 0;

 protected:
  InputPhaseLinks() = default;
  InputPhaseLinks(const InputPhaseLinks&) = default;
  InputPhaseLinks& operator=(const InputPhaseLinks&) = default;
};

}  // namespace fight
