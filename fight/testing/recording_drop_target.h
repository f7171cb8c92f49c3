// A drop target for the fight's tests: a component that records the rarity
// of every soul that reached it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "fight/hud/soul_drop_target.h"

namespace fight_testing {

class RecordingDropTarget : public engine::Component, public fight::SoulDropTarget {
 public:
  RecordingDropTarget() = default;
  RecordingDropTarget(const RecordingDropTarget&) = default;

  std::vector<Raid::RarityType> arrived;

  void DropReachTarget(Raid::RarityType rarity) override { arrived.push_back(rarity); }
};

}  // namespace fight_testing
