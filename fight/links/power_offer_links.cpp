/*
 * Ties the power-offer interface to the slot held by the given engine.
 */
#include "fight/links/power_offer_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<PowerOfferLinks>& PowerOfferSlot(engine::Engine& engine) { return EngineSlot<PowerOfferLinks>(engine); }

}  // namespace fight
