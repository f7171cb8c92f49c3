/*
 * Hands out the engine's seat for `HeroShellLinks` by reference, through `EngineSlot`.
 */
#include "menus/links/hero_shell_links.h"

#include "core/slots/engine_slot.h"

namespace menus {

Slot<HeroShellLinks>& HeroShellSlot(engine::Engine& engine) { return EngineSlot<HeroShellLinks>(engine); }

}  // namespace menus
