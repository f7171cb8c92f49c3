// `fight::RegisterRaidWidget`: one registration for each widget of the raid
// screen, made beside the widget's layout: the template's address and what
// fills it and, for a widget the screen places, the spot of the screen it
// goes in and where. The raid screen places a spot's widgets where its
// build reaches that spot, and finds a placed widget it drives through the
// registry (`FindRaidWidget`), so a new widget needs no line of the
// screen's. The table test over every screen builds each registered
// template and fails on one it does not list.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/vector_math.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

// The spots of the raid screen a registered widget can go in, in the order
// the screen builds them (a later spot draws over an earlier one):
enum class RaidLayer {
  None,
  // The in-game widgets: in the round tracker, beside the match info, in
  // the score panel of raids against the game, in the raid modifiers' row
  // beside it, and over the round's widgets, under the played cards.
  InGameRoundTracker,
  InGameMatchInfo,
  InGameScore,
  InGameModifiers,
  InGame,
  // The main layer: over the powers' background, and over the hands and
  // banners.
  MainPowers,
  Main,
  // The whole screen's canvas: over the summary tab, and over the results.
  Screen,
  ScreenOverResults,
};

struct RaidWidgetPlace {
  RaidLayer layer = RaidLayer::None;
  // The placed copy's name, which the screen's controls are found under.
  std::string id = {};
  engine::Vec2 at = {0.0f, 0.0f};
  bool shown = true;
};

struct RaidWidget {
  std::string address;
  std::function<void(engine::Object& root)> fill;
  // Where the screen places it, a copy per place (the raid modifier icon
  // goes in twice, the player's and the enemy's); none for a widget that
  // the screen's own code places or that other widgets copy.
  std::vector<RaidWidgetPlace> places = {};
};

// Registers the widget's template; a second registration of an address
// replaces the first.
void RegisterRaidWidget(engine::Engine& engine, RaidWidget widget);

// Every registered widget, in registration order.
const std::vector<RaidWidget>& RegisteredRaidWidgets(engine::Engine& engine);

// Places under `parent` a copy of each registered widget for each of its
// places in `layer`, in registration order.
void PlaceRaidWidgets(engine::Object& parent, RaidLayer layer);

// The registration of `address`; null for none.
const RaidWidget* FindRegisteredRaidWidget(engine::Engine& engine, std::string_view address);

// The handler H of the placed copy of the widget registered under
// `address`, below `screen` (the raid screen's root, or a part holding the
// widget's spot): the copy of its place named `id`, or of its first place
// for none; null when it has no such place or is not placed there.
template <class H>
H* FindRaidWidget(const engine::Object& screen, std::string_view address, std::string_view id = {}) {
  const RaidWidget* widget = FindRegisteredRaidWidget(screen.GetEngine(), address);
  if (widget == nullptr || widget->places.empty()) return nullptr;
  const auto named = [id](const RaidWidgetPlace& place) { return place.id == id; };
  const auto place = id.empty() ? widget->places.begin() : std::ranges::find_if(widget->places, named);
  if (place == widget->places.end()) return nullptr;
  for (H* handler : screen.GetAllInChildren<H>(true)) {
    if (handler->GetObject().Name() == place->id) return handler;
  }
  return nullptr;
}

}  // namespace fight
