/*
 * Keeps one list of raid widgets per engine and builds the screen's copies from it. A registration
 * goes both to the engine's templates and to this list under the same address, so placing can name
 * a template by the address the list holds. Finding and placing only read the list.
 */
#include "fight/hud/raid_widget_registry.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

// One list per engine, so that every test's engine starts empty.
struct RaidWidgetRegistry {
  explicit RaidWidgetRegistry(engine::Engine& /*engine*/) {}
  std::vector<RaidWidget> widgets;
};

}  // namespace

void RegisterRaidWidget(engine::Engine& engine, RaidWidget widget) {
  // Has to come before the moves below, which leave the address and the fill function of `widget`
  // unspecified.
  engine.Facility<engine::Assets>().RegisterTemplate(widget.address, {}, widget.fill);
  std::vector<RaidWidget>& widgets = engine.Facility<RaidWidgetRegistry>().widgets;
  auto same = std::find_if(widgets.begin(), widgets.end(),
                           [&widget](const RaidWidget& known) { return known.address == widget.address; });
  // Overwriting in place keeps the widget's position, and so its turn when a layer is placed; its
  // old places go with the old entry.
  if (same != widgets.end()) {
    *same = std::move(widget);
  } else {
    widgets.push_back(std::move(widget));
  }
}

const std::vector<RaidWidget>& RegisteredRaidWidgets(engine::Engine& engine) {
  return engine.Facility<RaidWidgetRegistry>().widgets;
}

const RaidWidget* FindRegisteredRaidWidget(engine::Engine& engine, std::string_view address) {
  const std::vector<RaidWidget>& widgets = RegisteredRaidWidgets(engine);
  auto found = std::find_if(widgets.begin(), widgets.end(),
                            [address](const RaidWidget& widget) { return widget.address == address; });
  // The pointer leads into the registry's vector, so a later registration that grows the list can
  // invalidate it: use it at once and do not store it.
  return found != widgets.end() ? &*found : nullptr;
}

void PlaceRaidWidgets(engine::Object& parent, RaidLayer layer) {
  for (const RaidWidget& widget : RegisteredRaidWidgets(parent.GetEngine())) {
    for (const RaidWidgetPlace& place : widget.places)
      if (place.layer == layer) ui::kit::Place(parent, widget.address, place.id, place.at, place.shown);
  }
}

}  // namespace fight
