// `CardScreenLinks`: what the fight's cards take of the fight screen around
// them: the mana bar a moving card previews its cost on, the trail a
// played card leaves and the burst of its release, the summary tab lowered
// under a card's popup, the tutorial hand that clicks a target, and the
// scale of the screen's canvas a dragged card moves by. The
// fight screen answers it and fills the engine's slot while it lives; an
// empty slot is "no screen".
// Answered by `RaidUIManager` (`fight/screen/`).
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace fight {

class HandManaLinks;

class CardScreenLinks {
 public:
  virtual ~CardScreenLinks() = default;

  // The mana bar, or null while the screen has none.
  virtual HandManaLinks* ManaBar() const = 0;
  virtual engine::Object* DefaultTrail() const = 0;
  virtual engine::ParticleSystem* ReleaseSpellEffect() const = 0;
  // A card's popup goes over the summary tab while the tab shows.
  virtual void LowerShownSummaryTab() = 0;
  virtual void ShowHandClickingTarget(bool show, engine::Vec3 position) = 0;
  // The scale factor of the screen's canvas; 1 without a canvas or with
  // none set.
  virtual float CanvasScaleFactor() const = 0;

 protected:
  CardScreenLinks() = default;
  CardScreenLinks(const CardScreenLinks&) = default;
  CardScreenLinks& operator=(const CardScreenLinks&) = default;
};

}  // namespace fight
