// `MenusRefreshLinks`: what the screens that change the player's holdings
// ask of the menus shell: the header's data (name, profile, currencies,
// treasure room) and the badges read anew. The shell fills the engine's
// seat while it lives, so these screens reach it without naming its class.
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

namespace menus {

class MenusRefreshLinks {
 public:
  virtual ~MenusRefreshLinks() = default;

  // The parts named true read anew from the player's data.
  virtual void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo) = 0;
  virtual void UpdateCurrencies() = 0;
  // Every badge of the menus.
  virtual void UpdateToDoFlags() = 0;

 protected:
  MenusRefreshLinks() = default;
  MenusRefreshLinks(const MenusRefreshLinks&) = default;
  MenusRefreshLinks& operator=(const MenusRefreshLinks&) = default;
};

Slot<MenusRefreshLinks>& MenusRefreshSlot(engine::Engine& engine);

}  // namespace menus
