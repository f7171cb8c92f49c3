// `FlyingItemType`: the kinds of reward that fly to a header counter, and
// the per-kind icon counts and sounds.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/audio/sound_id.h"

namespace ui {

enum class FlyingItemType : std::int32_t {
  RUNESTONES = 0,
  CRYSTALS = 1,
  EXPERIENCE = 2,
  HERO_ORBS = 3,
  BP_EXPERIENCE = 4
};

namespace flying {

// Icons of one request of that kind and amount (0 for an unknown kind).
int IconCount(FlyingItemType type, int amount);
SoundId SoundOf(FlyingItemType type);
std::string_view NameOf(FlyingItemType type);

}  // namespace flying

}  // namespace ui
