/*
 * Ties the targeting-effects interface to the slot held by the given engine.
 */
#include "fight/links/targeting_effects_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<TargetingEffectsLinks>& TargetingEffectsSlot(engine::Engine& engine) {
  return EngineSlot<TargetingEffectsLinks>(engine);
}

}  // namespace fight
