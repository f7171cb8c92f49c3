/*
 * Keeps one power offer slot per engine, held in a seat the engine hands out by type, and reads it
 * for whichever engine is current.
 */
#include "fight/cards/power_offer_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct PowerOfferSeat {
  explicit PowerOfferSeat(engine::Engine& /*engine*/) {}
  Slot<PowerOfferLinks> slot;
};

}  // namespace

Slot<PowerOfferLinks>& PowerOfferSlot(engine::Engine& engine) { return engine.Facility<PowerOfferSeat>().slot; }

// Null both when no engine is current and when nobody has filled the slot.
PowerOfferLinks* CurrentPowerOffer() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? PowerOfferSlot(*engine).Get() : nullptr;
}

}  // namespace fight
