// `RoundInput`: the fight controller's round input phase. The phase opened
// for each round the playback asks for, the wait for ready, autoplay, the
// time-out or a surrender (a sandbox's first ready handing control to the
// second team), its close and the hand-over of the chosen actions to the
// local match server or the backend; the ready button's press, glow, title
// and look; and the input phases' state the cards and the screen read.
#pragma once

#include "engine/core/task.h"
#include "fight/controller/controller_part.h"
#include "fight/links/input_phase_links.h"

namespace fight {

class RoundInput : public ControllerPart, public InputPhaseLinks {
 public:
  using ControllerPart::ControllerPart;

  // ---- the input phases' state ----
  bool IsWaitingForPlayerInput() const override;
  bool IsInputPhaseActive() const override;
  bool IsSurrendering() const override;
  bool IsPlayerChoosingPower() const override;
  bool IsControllingPlayer2() const override;
  void ClearShowingTimer() override;

  // The round input phase; ends once the round is handed over.
  engine::Task RequestPlayerInputs();

  // ---- the ready button ----
  // The playback's start of the raid: the button shows.
  void ShowReadyButton() override;
  // The ready button's press: ignored in the first round until a mulligan
  // choice exists (training aside), asks for a confirmation when nothing is
  // chosen though a card is affordable (never in a sandbox).
  void OnReadyButtonClicked() override;
  // Ends the local side's input: in a sandbox the first call hands control
  // to the second team.
  void OnReadyCommonBehaviour();
  void SetReadyButtonGlow(bool glow);
  // The button's title (ready or combat) and its look for the shown round.
  void SetReadyButtonStatus(bool ready);
  // The last regular round: the board's in two-player matches, else the
  // configuration's number of rounds.
  int GetLastRound() const;
  bool IsSuddenDeath() const;

 private:
  void HandOver(int round);
  // The phase closes with the end-without-a-card question still open: the
  // question goes with it.
  void TakeDownEndWithoutSkillQuestion();
  // The cards pointer targeting holds and the predictions go.
  void ClearChoicesInProgress();
};

}  // namespace fight
