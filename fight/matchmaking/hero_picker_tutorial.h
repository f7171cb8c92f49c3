// The menus tutorial as the hero picker reaches it: whether it runs, one
// step further, and the picker's slot of the hero the tutorial leads to.
// The menus tutorial fills the slot while it lives.
#pragma once

#include "core/slots/slot.h"

namespace engine {
class Engine;
class RectNode;
}  // namespace engine

namespace fight {

class HeroPickerTutorial {
 public:
  virtual ~HeroPickerTutorial() = default;
  virtual bool TutorialInProgress() const = 0;
  virtual void ProgressTutorial() = 0;
  virtual void SetNewHeroSlot(engine::RectNode* slot) = 0;
};

Slot<HeroPickerTutorial>& HeroPickerTutorialSlot(engine::Engine& engine);

}  // namespace fight
