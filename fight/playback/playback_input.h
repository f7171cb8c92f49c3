// `PlaybackInput`: the input phases: the shop, the mulligan, the powers and
// the round's choices.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackInput : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task RaidShop();
  engine::Task Mulligan();
  engine::Task PlayerGetPowerInput();
  engine::Task PlayerGetInputs();
  engine::Task PlayerGetInputsTutorial();
  engine::Task EquipNewItems();

 private:
  // The fight screen opened for the round's choices.
  void OpenRoundInput();
};

}  // namespace fight
