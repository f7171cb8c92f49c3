#include "content/convert/active_fight_snapshot.h"

#include "engine/core/engine.h"

namespace {

struct ActiveFightSnapshotHolder {
  explicit ActiveFightSnapshotHolder(engine::Engine& /*engine*/) {}
  Slot<ActiveFightSnapshot> slot;
};

}  // namespace

Slot<ActiveFightSnapshot>& ActiveFightSnapshotSlot(engine::Engine& engine) {
  return engine.Facility<ActiveFightSnapshotHolder>().slot;
}
