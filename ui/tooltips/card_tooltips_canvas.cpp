#include "ui/tooltips/card_tooltips_canvas.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "ui/tooltips/tolk_tooltip_manager.h"

namespace ui {

engine::Object& PlaceCardTooltips(engine::Object& root, TolkTooltipManager& manager) {
  using C = CardTooltipsControls;
  engine::Object& object = root.GetEngine().CreateObject(C::kCanvas, &root);
  engine::Canvas& canvas = object.Add<engine::Canvas>();
  canvas.SetSortingOrder(C::kSortingOrder);
  // The cards are laid out on the 1920 x 1080 reference, as every
  // persistent canvas is.
  object.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  manager.m_TooltipContainer = &object;
  return object;
}

}  // namespace ui
