// The engine's seat of the info tooltip manager, which the UI layer's
// registration fills and the providers read.
#include "core/slots/engine_slot.h"
#include "ui/tooltips/info_tooltip_manager.h"

namespace ui {

Slot<InfoTooltipManager>& InfoTooltipManagerSlot(engine::Engine& engine) {
  return EngineSlot<InfoTooltipManager>(engine);
}

}  // namespace ui
