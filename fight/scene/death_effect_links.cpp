/*
 * Keeps the slot for the death effects in a per-engine facility, so each engine has its own, and
 * offers a lookup through the current engine.
 */
#include "fight/scene/death_effect_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct DeathEffectsSeat {
  explicit DeathEffectsSeat(engine::Engine& /*engine*/) {}
  Slot<DeathEffectLinks> slot;
};

}  // namespace

Slot<DeathEffectLinks>& DeathEffectsSlot(engine::Engine& engine) { return engine.Facility<DeathEffectsSeat>().slot; }

// Gives null when there is no current engine.
DeathEffectLinks* CurrentDeathEffects() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? DeathEffectsSlot(*engine).Get() : nullptr;
}

}  // namespace fight
