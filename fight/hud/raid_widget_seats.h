// `RaidWidgetSeats`: what the fight widgets' registration finds once in the
// engine and hands each widget's declaration (`RaidWidgetDeclaration`, a
// function beside the widget's layout), which takes its part of it into the
// widget's own services and says where the raid screen places the widget.
// The widgets themselves look nothing up.
#pragma once

#include "core/slots/slot.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/links/fight_seats.h"
#include "ui/kit/services.h"

namespace engine {
class Engine;
}

namespace fight {

class HudScreenLinks;
class MatchSideLinks;
class RaidWidgetLinks;
class SoulDropTarget;

struct RaidWidgetSeats : FightSeats {
  // The fight screen's links, while a fight is shown.
  Slot<RaidWidgetLinks>* m_Fight = nullptr;
  // What the HUDs ask of the fight screen, while it lives.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
  // The persistent root's match manager, answered on each use.
  ui::kit::Source<MatchSideLinks> m_MatchSide;
  // Where a dropped chest's soul lands (the fight screen), answered on each
  // use.
  ui::kit::Source<SoulDropTarget> m_DropTarget;
};

// The engine's seats, found once by the widgets' registration.
RaidWidgetSeats FindRaidWidgetSeats(engine::Engine& engine);

// A widget's declaration: its registration, built from the seats.
using RaidWidgetDeclaration = RaidWidget (*)(const RaidWidgetSeats& seats);

}  // namespace fight
