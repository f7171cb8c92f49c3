// `RaidPathHandler`: the row of area markers that shows how far the player
// has come through the weekly raid. Every six stages make one area; the
// areas the player's raid progress has passed are cleared. Each set-up
// redraws every marker.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "fight/modes/raid_area_slot_handler.h"

class RaidDef;

namespace fight {

struct RaidPathControls {
  static constexpr const char* kPath = "RaidPath";
  static constexpr int kAreas = 7;
  static constexpr int kStagesPerArea = 6;
};

class RaidPathHandler : public engine::Component {
 public:
  static constexpr const char* kChannel = "fight.results";

  // Without a raid the uncleared markers show no icon; without the
  // player's data nothing counts as cleared (one log line each).
  void Setup(const RaidDef* raid);

  // The number of markers shown cleared.
  int ClearedCount() const;

  std::vector<engine::Ref<RaidAreaSlotHandler>> m_RaidAreaSlots;
};

// The path of seven markers joined by a line, centred at `at` of `parent`.
RaidPathHandler& BuildRaidPath(engine::Object& parent, engine::Vec2 at);

}  // namespace fight
