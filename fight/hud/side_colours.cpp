/*
 * Maps a fight side to a palette id and that id to an interface colour, with white when the game
 * data holds no palette.
 */
#include "fight/hud/side_colours.h"

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"

namespace fight {

engine::Color PaletteColour(TolkColorId id) {
  const TolkColors* palette = GameUtils::GameData().GetTolkColors();
  return (palette != nullptr ? palette->GetColor(id) : TolkColors::kWhite).ToColor();
}

engine::Color SideColour(bool localSide) {
  return PaletteColour(localSide ? TolkColorId::ALLY_COLOR : TolkColorId::ENEMY_COLOR);
}

}  // namespace fight
