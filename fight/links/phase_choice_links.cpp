/*
 * Ties the phase-choice interface to the slot held for it by the given engine.
 */
#include "fight/links/phase_choice_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<PhaseChoiceLinks>& PhaseChoiceSlot(engine::Engine& engine) { return EngineSlot<PhaseChoiceLinks>(engine); }

}  // namespace fight
