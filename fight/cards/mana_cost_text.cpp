/*
 * Compares after the clamp, not before: a cost of -3 against a skill cost of 0 gives "0" in
 * equalColor.
 */
#include "fight/cards/mana_cost_text.h"

namespace fight {

std::optional<ManaCostText> CurrentManaCostText(int cost, int skillCost, engine::Color equalColor) {
  if (cost == kNoCurrentCost) return std::nullopt;
  const int shown = cost >= 1 ? cost : 0;
  const engine::Color color = shown < skillCost ? kCheaperCostColor : shown > skillCost ? kDearerCostColor : equalColor;
  return ManaCostText{std::to_string(shown), color};
}

}  // namespace fight
