// Where a dropped chest's soul reports its arrival: the fight's interface,
// which counts the chest and plays its dropped animation for the rarity.
#pragma once

#include "sim/records/enums.h"

namespace fight {

class SoulDropTarget {
 public:
  virtual ~SoulDropTarget() = default;

  virtual void DropReachTarget(Raid::RarityType rarity) = 0;

 protected:
  SoulDropTarget() = default;
  SoulDropTarget(const SoulDropTarget&) = default;
  SoulDropTarget& operator=(const SoulDropTarget&) = default;
};

}  // namespace fight
