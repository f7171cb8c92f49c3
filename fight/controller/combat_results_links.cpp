/*
 * Keeps one slot per engine, inside a seat `Facility` hands out, so panel and controller reach the
 * same one.
 */
#include "fight/controller/combat_results_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct CombatResultsSeat {
  explicit CombatResultsSeat(engine::Engine& /*engine*/) {}
  Slot<CombatResultsLinks> slot;
};

}  // namespace

Slot<CombatResultsLinks>& CombatResultsSlot(engine::Engine& engine) {
  return engine.Facility<CombatResultsSeat>().slot;
}

}  // namespace fight
