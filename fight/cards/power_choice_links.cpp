/*
 * Keeps one power choice slot per engine, held in a seat the engine hands out by type, so the code
 * that fills it and the code that reads it share it.
 */
#include "fight/cards/power_choice_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct PowerChoiceSeat {
  explicit PowerChoiceSeat(engine::Engine& /*engine*/) {}
  Slot<PowerChoiceLinks> slot;
};

}  // namespace

Slot<PowerChoiceLinks>& PowerChoiceSlot(engine::Engine& engine) { return engine.Facility<PowerChoiceSeat>().slot; }

// Null has two causes here: no engine is current, or its slot is empty.
PowerChoiceLinks* CurrentPowerChoice() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? PowerChoiceSlot(*engine).Get() : nullptr;
}

}  // namespace fight
