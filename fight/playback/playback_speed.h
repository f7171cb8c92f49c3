// `PlaybackSpeed`: the playback's speed, the forced skip of a stage and the
// no-visuals switch.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackSpeed : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  // -1 steps the speed button's cycle; any other value becomes the speed.
  // Then every view follows.
  void OnPlaySpeedModified(float speed);
  // Every view of the player's side, then of the current enemies, gets the
  // play speed on its animation controller.
  void RefreshPlaySpeed();
  // The rest of the stage at speed 10, without visuals and with the fight
  // screen's interface hidden (`RaidUIManager::ShowUI`); its end returns to
  // speed 1 with visuals and the interface.
  void OnForceNextStage();
  void OnForceNextStageEnded();
  void OnDebugNoVisuals();

 private:
  void ShowRaidUi(bool show);
  void JournalSpeed();
};

}  // namespace fight
