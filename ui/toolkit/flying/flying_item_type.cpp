/*
 * Maps a reward kind to its icon count, sound and journal name. The switches have no default, so a
 * value outside the enum falls through to 0, NONE or UNKNOWN, and the manager's SpawnItems makes
 * nothing for a count of 0.
 */
#include "ui/toolkit/flying/flying_item_type.h"

namespace ui::flying {

namespace {

// Icons by the first threshold the amount is below; the last count beyond.
int ByThresholds(int amount, const int (&below)[5]) {
  static constexpr int kCounts[6] = {4, 6, 8, 12, 16, 20};
  for (int i = 0; i < 5; ++i) {
    // Strictly below, so a threshold itself belongs to the next count: 99 runestones give 4 icons,
    // 100 give 6 and 50000 give 20. Zero and negative amounts give 4.
    if (amount < below[i]) return kCounts[i];
  }
  return kCounts[5];
}

}  // namespace

int IconCount(FlyingItemType type, int amount) {
  switch (type) {
    case FlyingItemType::RUNESTONES:
    case FlyingItemType::HERO_ORBS:
      return ByThresholds(amount, {100, 1000, 5000, 10000, 50000});
    case FlyingItemType::CRYSTALS:
      return ByThresholds(amount, {50, 100, 500, 1000, 5000});
    case FlyingItemType::EXPERIENCE:
    case FlyingItemType::BP_EXPERIENCE:
      // Here the limits are inclusive, unlike in ByThresholds: 50 gives 2 icons, 51 gives 3 and
      // 201 gives 5.
      return amount <= 50 ? 2 : amount <= 100 ? 3 : amount <= 200 ? 4 : 5;
  }
  return 0;
}

SoundId SoundOf(FlyingItemType type) {
  switch (type) {
    case FlyingItemType::RUNESTONES:
      return SoundId::FLYING_RUNESTONES;
    case FlyingItemType::CRYSTALS:
      return SoundId::FLYING_CRYSTALS;
    case FlyingItemType::EXPERIENCE:
    case FlyingItemType::BP_EXPERIENCE:
      return SoundId::FLYING_EXP;
    case FlyingItemType::HERO_ORBS:
      return SoundId::FLYING_HERO_ORBS;
  }
  return SoundId::NONE;
}

std::string_view NameOf(FlyingItemType type) {
  switch (type) {
    case FlyingItemType::RUNESTONES:
      return "RUNESTONES";
    case FlyingItemType::CRYSTALS:
      return "CRYSTALS";
    case FlyingItemType::EXPERIENCE:
      return "EXPERIENCE";
    case FlyingItemType::HERO_ORBS:
      return "HERO_ORBS";
    case FlyingItemType::BP_EXPERIENCE:
      return "BP_EXPERIENCE";
  }
  return "UNKNOWN";
}

}  // namespace ui::flying
