#include "ui/tooltips/card_views.h"

#include "engine/core/engine.h"

namespace ui {

namespace {
struct CardTooltipTemplatesSeat {
  explicit CardTooltipTemplatesSeat(engine::Engine& /*engine*/) {}
  CardTooltipTemplates templates;
};
}  // namespace

CardTooltipTemplates& CardTooltipTemplatesOf(engine::Engine& engine) {
  return engine.Facility<CardTooltipTemplatesSeat>().templates;
}

}  // namespace ui
