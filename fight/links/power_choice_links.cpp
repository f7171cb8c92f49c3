/*
 * Reaches the power choice two ways: the slot of a given engine, or the current answerer.
 */
#include "fight/links/power_choice_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<PowerChoiceLinks>& PowerChoiceSlot(engine::Engine& engine) { return EngineSlot<PowerChoiceLinks>(engine); }

PowerChoiceLinks* CurrentPowerChoice() { return CurrentOf<PowerChoiceLinks>(); }

}  // namespace fight
