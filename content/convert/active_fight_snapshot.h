// `ActiveFightSnapshot`: where the fight client shows the content layer the
// simulator state its playback is showing. The slot of an engine is empty
// outside a fight; the fight client fills it while a fight is shown.
#pragma once

#include "core/slots/slot.h"

namespace Raid {
class SimulatorStateSnapshot;
}
namespace engine {
class Engine;
}

class ActiveFightSnapshot {
 public:
  virtual ~ActiveFightSnapshot() = default;

  // The snapshot the playback shows now; null when there is none.
  virtual const Raid::SimulatorStateSnapshot* CurrentSnapshot() const = 0;
};

Slot<ActiveFightSnapshot>& ActiveFightSnapshotSlot(engine::Engine& engine);
