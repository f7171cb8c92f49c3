// What the scene manager asks of the menus scene's own manager: its set-up
// once the menus scene is loaded (and whether it has ended), the release of
// its assets before the menus scene goes, and the section a return from
// the treasure room opens. The menus layer fills the slot; while it is
// empty the menus scene loads without them.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/task.h"

namespace engine {
class Engine;
}

namespace shell {

class MenusScene {
 public:
  virtual ~MenusScene() = default;

  virtual engine::Task Setup() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void UnloadMenusAssets() = 0;
  // `tab`: the shop's tab number (FEATURED 0).
  virtual void SetStoreSection(int tab) = 0;
  virtual void SetHomeSection(bool flag) = 0;
  virtual void SetProgressionSection() = 0;
  virtual void SetBattlepassSection() = 0;
};

Slot<MenusScene>& MenusSceneSlot(engine::Engine& engine);

}  // namespace shell
