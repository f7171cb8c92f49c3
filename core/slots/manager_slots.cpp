/*
 * Ties one ManagerSlots to each engine through its facilities, and reports a missing manager in
 * that same engine's journal. Callers of CurrentSlots must handle null, the answer without a
 * current engine.
 */
#include "core/slots/manager_slots.h"

#include <string>

#include "engine/core/engine.h"

void ManagerSlots::WarnMissing(std::string_view manager, std::string_view caller) {
  engine_.GetJournal().Warning("core", "No " + std::string(manager) + " for " + std::string(caller),
                               {{"manager", std::string(manager)}, {"caller", std::string(caller)}});
}

ManagerSlots& SlotsOf(engine::Engine& engine) { return engine.Facility<ManagerSlots>(); }

ManagerSlots* CurrentSlots() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &SlotsOf(*engine) : nullptr;
}
