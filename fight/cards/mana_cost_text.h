// The current mana cost a card shows, against the skill's own cost: the
// cost raised to 0, green when below the skill's cost, red when above it,
// and the "equal" colour (white unless a card has a base colour of its own)
// when they agree. A cost of -1 is no current cost: the card keeps the text
// it has.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"

namespace fight {

inline constexpr int kNoCurrentCost = -1;
inline constexpr engine::Color kCheaperCostColor{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kDearerCostColor{1.0f, 0.0f, 0.0f, 1.0f};

struct ManaCostText {
  std::string text;
  engine::Color color;
};

// None for kNoCurrentCost.
std::optional<ManaCostText> CurrentManaCostText(int cost, int skillCost,
                                                engine::Color equalColor = engine::Color::White());

}  // namespace fight
