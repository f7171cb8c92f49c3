// `DeathEffectLinks`: what a character's view asks of the fight screen's
// death effects when it dies in a match between two players: its death's
// flight to the kill counter. The fight screen's death effects answer it
// and fill the engine's slot while they live, so the view reaches them
// without naming their class; an empty slot is "no death effects".
// Filled by `DeathAnimUIHandler` (`fight/playback/`).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/task.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class CharacterHandler;

class DeathEffectLinks {
 public:
  virtual ~DeathEffectLinks() = default;

  // Runs on the view: the effect from the view to its side's counter.
  virtual engine::Task HandleDeathVFX(CharacterHandler& characterHandler) = 0;

 protected:
  DeathEffectLinks() = default;
  DeathEffectLinks(const DeathEffectLinks&) = default;
  DeathEffectLinks& operator=(const DeathEffectLinks&) = default;
};

Slot<DeathEffectLinks>& DeathEffectsSlot(engine::Engine& engine);

}  // namespace fight
