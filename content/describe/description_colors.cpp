/*
 * Turns colours into hexadecimal text in two steps: an id is resolved through the colour table,
 * then its red, green and blue are printed.
 */
#include "content/describe/description_colors.h"

#include <cstdio>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"

namespace DescriptionColors {

std::string HexOf(const engine::Color32& color) {
  // Six digits and the terminating zero; red 255, green 128, blue 0 gives "FF8000".
  char code[7];
  std::snprintf(code, sizeof code, "%02X%02X%02X", static_cast<unsigned>(color.r), static_cast<unsigned>(color.g),
                static_cast<unsigned>(color.b));
  return code;
}

engine::Color32 ColorOf(TolkColorId id) {
  const TolkColors* table = GameUtils::GameData().GetTolkColors();
  // Without a colour table every id reads as opaque white.
  return table != nullptr ? table->GetColor(id) : TolkColors::kWhite;
}

std::string HexOf(TolkColorId id) { return HexOf(ColorOf(id)); }

}  // namespace DescriptionColors
