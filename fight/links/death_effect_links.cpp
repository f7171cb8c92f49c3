/*
 * Gives a view its engine's slot for reaching the death effects.
 */
#include "fight/links/death_effect_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<DeathEffectLinks>& DeathEffectsSlot(engine::Engine& engine) { return EngineSlot<DeathEffectLinks>(engine); }

}  // namespace fight
