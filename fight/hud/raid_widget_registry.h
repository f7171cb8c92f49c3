// `fight::RegisterRaidWidget`: one registration for each widget of the raid
// screen, made beside the widget's layout: the template's address and what
// fills it and, for a widget the screen shows with no other wiring, the
// layer it goes on and where. The raid screen places those widgets after
// its own on each layer (so they draw over them), and the table test over
// every screen builds each registered template and fails on one it does
// not list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/vector_math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

// The raid screen's layers a registered widget can go on, from the bottom:
// the in-game widgets, the main layer over the hands and banners, and the
// whole screen's canvas.
enum class RaidLayer { None, InGame, Main, Screen };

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
  // Where the screen places it; `RaidLayer::None` for a widget that the
  // screen's own code places or that other widgets copy.
  RaidWidgetPlace place = {};
};

// Registers the widget's template; a second registration of an address
// replaces the first.
void RegisterRaidWidget(engine::Engine& engine, RaidWidget widget);

// Every registered widget, in registration order.
const std::vector<RaidWidget>& RegisteredRaidWidgets(engine::Engine& engine);

// Places under `parent` a copy of each registered widget of `layer`.
void PlaceRaidWidgets(engine::Object& parent, RaidLayer layer);

}  // namespace fight
