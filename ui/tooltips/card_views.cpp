/*
 * Gives callers a changeable reference to the engine's seated tooltip card templates.
 */
#include "ui/tooltips/card_views.h"

#include "engine/core/engine_seat.h"

namespace ui {

CardTooltipTemplates& CardTooltipTemplatesOf(engine::Engine& engine) {
  return engine::SeatOf<CardTooltipTemplates>(engine);
}

}  // namespace ui
