// `HudFixture`: the character HUD's test bench: the cards' bench (sample
// content, 1920 x 1080 screen, canvas, recording slots, a desktop device) with the fight HUD's
// templates registered, recorded settings in the settings slot, and helpers
// that read what the HUD's widgets draw.
#pragma once

#include <string>

#include "core/testing/recording_settings.h"
#include "fight/testing/cards_fixture.h"

namespace fight_testing {

class HudFixture : public CardsFixture {
 protected:
  HudFixture();
  ~HudFixture() override;

  // The sound ids played since the last call, by name.
  std::vector<std::string> TakeSounds();
  // The draw list's colour of a graphic as the dump writes it ("#FF0000FF").
  static std::string Hex(engine::Color colour);

  core_testing::RecordingSettings settings;
};

}  // namespace fight_testing
