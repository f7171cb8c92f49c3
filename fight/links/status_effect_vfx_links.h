// `StatusEffectVfxLinks`: what a character's view asks of the skill
// playback when it comes back to life: the lasting effect of a status that
// came back with it, attached to the view again. The skill playback answers
// it and fills the engine's slot while it lives, so the view reaches the
// playback without naming its class; an empty slot is "no playback".
// Filled by `SkillVisualizerManager` (`fight/playback/`).
#pragma once

#include "core/slots/slot.h"

class StatusEffectDef;
struct VisualEffectConfig;

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class CharacterHandler;

class StatusEffectVfxLinks {
 public:
  virtual ~StatusEffectVfxLinks() = default;

  virtual void AddStatusEffectVFX(const StatusEffectDef& def, const VisualEffectConfig& config,
                                  CharacterHandler& view) = 0;

 protected:
  StatusEffectVfxLinks() = default;
  StatusEffectVfxLinks(const StatusEffectVfxLinks&) = default;
  StatusEffectVfxLinks& operator=(const StatusEffectVfxLinks&) = default;
};

Slot<StatusEffectVfxLinks>& StatusEffectVfxSlot(engine::Engine& engine);

}  // namespace fight
