// The colours of the description texts: a colour id of the colour table as
// the six upper-case hexadecimal digits (red, green, blue) of a rich-text
// colour tag; opaque white while there is no table or it has no entry.
#pragma once

#include <string>

#include "content/defs/tolk_color_id.h"
#include "engine/core/color.h"

namespace DescriptionColors {

// "RRGGBB" of an 8-bit colour, alpha left out.
std::string HexOf(const engine::Color32& color);
// The table's colour of the id.
engine::Color32 ColorOf(TolkColorId id);
std::string HexOf(TolkColorId id);

}  // namespace DescriptionColors
