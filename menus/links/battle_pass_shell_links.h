// `BattlePassShellLinks`: what the battle pass screens ask of the menus
// shell: whether it is loaded, the seat it keeps the set-up battle pass
// screen in (its back action reaches the screen there), the way out of the
// battle pass section and the leaderboard it opens. The shell fills the
// engine's seat while it lives, so these screens reach it without naming
// its class.
// Filled by `MenusManager` (`menus/frame/`).
#pragma once

#include <string>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

namespace menus {

class BattlePassScreenLinks;

class BattlePassShellLinks {
 public:
  virtual ~BattlePassShellLinks() = default;

  virtual bool IsLoaded() const = 0;
  // The battle pass screen while it is set up; empty otherwise.
  virtual Slot<BattlePassScreenLinks>& BattlePassScreenSeat() = 0;
  // Leaves the battle pass section for home, releasing its screen.
  virtual void LeaveBattlePassSection() = 0;
  // The leaderboard with the first-place skin `skinId` ("" for none).
  virtual void SetBattleToMasterSection(const std::string& skinId) = 0;

 protected:
  BattlePassShellLinks() = default;
  BattlePassShellLinks(const BattlePassShellLinks&) = default;
  BattlePassShellLinks& operator=(const BattlePassShellLinks&) = default;
};

Slot<BattlePassShellLinks>& BattlePassShellSlot(engine::Engine& engine);

}  // namespace menus
