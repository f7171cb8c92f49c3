// `DetailsViewLinks`: the hero details' 3D view as the screens that borrow
// it ask for it (the shop's purchase section, the battle pass's
// leaderboard): the container their model goes in, whether the view shows,
// and the hero it frames. The shell fills the engine's seat while it lives,
// so these screens reach the view without naming its class.
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include <cstddef>

#include "core/slots/slot.h"

class HeroDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

class DetailsViewLinks {
 public:
  // The container's first children are its lights' stand-ins: a model is
  // the child at this index and after.
  static constexpr std::size_t kDetailsModelIndex = 2;

  virtual ~DetailsViewLinks() = default;

  // The container a borrowed model goes in; null while none.
  virtual engine::Object* DetailsModelContainer() const = 0;
  virtual void Set3DHeroDetailsVisibility(bool shown) = 0;
  // The hero the view frames; null while none.
  virtual const HeroDef* DisplayedHero() const = 0;
  virtual void SetDisplayedHero(const HeroDef* hero) = 0;

 protected:
  DetailsViewLinks() = default;
  DetailsViewLinks(const DetailsViewLinks&) = default;
  DetailsViewLinks& operator=(const DetailsViewLinks&) = default;
};

Slot<DetailsViewLinks>& DetailsViewSlot(engine::Engine& engine);

}  // namespace menus
