// `ColorId`: the colour ids of the colour table, which definitions store
// instead of colour values (a quest's icon tint, an enemy's shader colour).
// Stored by number; the colour table resolves them.
#pragma once

#include <cstdint>

enum class ColorId : int32_t {
  NO_COLOR = 0,
  WHITE = 1,
  BLACK = 2,
  RED = 3,
  GREEN = 4,
  BLUE = 5,
  CYAN = 6,
  MAGENTA = 7,
  YELLOW = 8,
  ORANGE = 9,
  GRAY = 10,
  PINK = 11,
  BRONZE = 12,
  SILVER = 13,
  GOLD = 14,
  ENEMY_COLOR = 15,
  ALLY_COLOR = 16,
  RED_ATTACK = 17,
  YELOW_CRIT = 18,
  MASTERED_SPELL = 19,
};
