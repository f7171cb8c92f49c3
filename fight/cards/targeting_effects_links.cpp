/*
 * Keeps one slot of targeting-effect links for each engine, held as an engine facility, and looks
 * up the current engine's links, giving null when no engine is current.
 */
#include "fight/cards/targeting_effects_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct TargetingEffectsSeat {
  explicit TargetingEffectsSeat(engine::Engine& /*engine*/) {}
  Slot<TargetingEffectsLinks> slot;
};

}  // namespace

Slot<TargetingEffectsLinks>& TargetingEffectsSlot(engine::Engine& engine) {
  return engine.Facility<TargetingEffectsSeat>().slot;
}

TargetingEffectsLinks* CurrentTargetingEffects() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? TargetingEffectsSlot(*engine).Get() : nullptr;
}

}  // namespace fight
