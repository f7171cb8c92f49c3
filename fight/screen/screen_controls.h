// `ScreenControls`: the fight screen's buttons and round tracker as the
// playback and the fight controller drive them: the ready button's press
// and looks, the speed and debug buttons, the round markers and timer, and
// the power offer's cards it forwards to the offer's display.
#pragma once

#include "fight/screen/screen_part.h"

namespace fight {

class PowerCard3DHandler;

class ScreenControls : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // ---- buttons and playback speed ----
  // The ready button was pressed: the fight controller decides.
  void OnReadyClicked();
  void OnSpeedClicked();
  void OnNextStageFinished();
  void OnDebugNoVisualsClicked();
  // "x" and the playback's speed on the speed button.
  void RefreshSpeedText();
  void SetReadyButtonClickable(bool clickable);
  void SetReadyButtonDone(bool done);

  // ---- the round tracker and timer ----
  void UpdateRounds();
  void UpdateTimer(float secondsLeft, bool updateRing);
  void ShowTimer(bool show);
  void StartBlinkText();
  void StopBlinkText();

  // ---- the power choice ----
  void HidePowerCards();
  void SetPowerCardsInteractability(bool interactable);
  void Stop3DPowersHovering(const fight::PowerCard3DHandler* except);
  void Stop3DPowersSelecting();
};

}  // namespace fight
