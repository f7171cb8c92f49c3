/*
 * Gives each caller the engine's slot for the menus manager.
 */
#include "shell/scenes/menus_scene.h"

#include "core/slots/engine_slot.h"

namespace shell {

Slot<MenusScene>& MenusSceneSlot(engine::Engine& engine) { return EngineSlot<MenusScene>(engine); }

}  // namespace shell
