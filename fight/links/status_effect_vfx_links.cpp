/*
 * Ties the status-effect interface to the slot held by the given engine.
 */
#include "fight/links/status_effect_vfx_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<StatusEffectVfxLinks>& StatusEffectVfxSlot(engine::Engine& engine) {
  return EngineSlot<StatusEffectVfxLinks>(engine);
}

}  // namespace fight
