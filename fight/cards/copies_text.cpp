/*
 * Formats copy counts and the bar's fill from plain integers, without state.
 */
#include "fight/cards/copies_text.h"

#include <cstdint>

#include "core/text_ids/text_ids.h"
#include "engine/text/culture.h"

namespace fight {

std::string CopiesAgainstNeededText(int copies, int needed) {
  return std::to_string(copies) + "/" + std::to_string(needed);
}

std::string SurplusCopiesText(int copies) {
  std::string text = "+";
  text += engine::FormatNumber(static_cast<std::int64_t>(copies), "N0");
  text += " ";
  text += TextIds::Misc::TidCopies();
  return text;
}

float CopiesFill(int copies, int needed) {
  // Guards the division; above it the share is not capped, so 15 copies of 10 needed give 1.5.
  if (needed <= 0) return 1.0f;
  return static_cast<float>(copies) / static_cast<float>(needed);
}

}  // namespace fight
