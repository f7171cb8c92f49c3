/*
 * Fetches the running engine's slot set, or null when there is none.
 */
#include "ui/toolkit/toolkit_slots.h"

#include "engine/core/engine.h"

namespace ui {

ToolkitSlots* CurrentToolkitSlots() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<ToolkitSlots>() : nullptr;
}

}  // namespace ui
