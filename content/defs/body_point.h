// The body points of a character's model where effects spawn and
// projectiles start or land, as effect records store them.
#pragma once

#include <cstdint>

enum class BodyPoint : int32_t {
  DEFAULT = 0,
  HEAD = 1,
  RIGHT_HAND = 2,
  LEFT_HAND = 3,
  RIGHT_FOOT = 4,
  LEFT_FOOT = 5,
  WEAPON = 6,
  THROWABLE = 7,
  WAIST = 8,
};
