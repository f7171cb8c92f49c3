// `HudFixture`: the character HUD's test bench: the cards' bench (sample
// content, 1920 x 1080 screen, canvas, recording slots, a desktop device) with the fight HUD's
// templates registered, recorded settings in the settings slot, and helpers
// that read what the HUD's widgets draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/testing/recording_settings.h"
#include "fight/testing/cards_fixture.h"
#include "sim/combat/character_fwd.h"

namespace fight {

class CharacterHUDHandler;

}  // namespace fight

namespace fight_testing {

class HudFixture : public CardsFixture {
 protected:
  HudFixture();
  ~HudFixture() override;

  // The sound ids played since the last call, by name.
  std::vector<std::string> TakeSounds();
  // The draw list's colour of a graphic as the dump writes it ("#FF0000FF").
  static std::string Hex(engine::Color colour);
  // A HUD made from its template under the canvas at `at`.
  fight::CharacterHUDHandler& MakeHud(engine::Vec2 at = {});
  // A character of `health` with an ultimate of `ultimateCost` (none for 0).
  static Raid::CharacterPtr Character(const std::string& id, int health, bool hero, bool player, int ultimateCost = 0);
  // The lines journalled on "fight.hud" since the last call, in
  // `Journal::Format`'s form without the frame.
  std::vector<std::string> TakeHudLines();

  core_testing::RecordingSettings settings;

 private:
  std::size_t hudLinesSeen_ = 0;
};

}  // namespace fight_testing
