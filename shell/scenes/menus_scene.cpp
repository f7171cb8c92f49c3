#include "shell/scenes/menus_scene.h"

#include "engine/core/engine.h"

namespace shell {

namespace {

struct MenusSceneHolder {
  explicit MenusSceneHolder(engine::Engine& /*engine*/) {}
  Slot<MenusScene> slot;
};

}  // namespace

Slot<MenusScene>& MenusSceneSlot(engine::Engine& engine) { return engine.Facility<MenusSceneHolder>().slot; }

}  // namespace shell
