/*
 * Forwards each accessor to EngineSlot, so the interface type and the given engine select the
 * slot.
 */
#include "fight/modes/menus_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<MenusTutorialSteps>& MenusTutorialSlot(engine::Engine& engine) { return EngineSlot<MenusTutorialSteps>(engine); }

Slot<ModeSections>& ModeSectionsSlot(engine::Engine& engine) { return EngineSlot<ModeSections>(engine); }

}  // namespace fight
