/*
 * Holds the slot in a seat taken from the engine's facilities; the lookup for code without an
 * engine at hand goes through the current one and answers null without it.
 */
#include "fight/scene/status_effect_vfx_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct StatusEffectVfxSeat {
  explicit StatusEffectVfxSeat(engine::Engine& /*engine*/) {}
  Slot<StatusEffectVfxLinks> slot;
};

}  // namespace

Slot<StatusEffectVfxLinks>& StatusEffectVfxSlot(engine::Engine& engine) {
  return engine.Facility<StatusEffectVfxSeat>().slot;
}

StatusEffectVfxLinks* CurrentStatusEffectVfx() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? StatusEffectVfxSlot(*engine).Get() : nullptr;
}

}  // namespace fight
