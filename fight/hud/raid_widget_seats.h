// `RaidWidgetSeats`: what the fight widgets' registration finds once in the
// engine and hands each widget's declaration (`RaidWidgetDeclaration`, a
// function beside the widget's layout), which takes its part of it into the
// widget's own services and says where the raid screen places the widget.
// The widgets themselves look nothing up.
#pragma once

#include "core/slots/slot.h"
#include "fight/hud/raid_widget_registry.h"
#include "ui/kit/services.h"

namespace engine {
class Engine;
}

namespace shell {
class UiNotifications;
}

namespace ui {
class PopupsManager;
}

class Settings;

namespace fight {

class FightControllerLinks;
class FightPlaybackLinks;
class HudScreenLinks;
class MatchSideLinks;
class PredictionLinks;
class RaidWidgetLinks;
class SoulDropTarget;
class TutorialRulesLinks;

struct RaidWidgetSeats {
  // The fight screen's links, while a fight is shown.
  Slot<RaidWidgetLinks>* m_Fight = nullptr;
  // The fight controller's links, while a fight runs.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight's playback, while it lives.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // What the HUDs ask of the fight screen, while it lives.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
  // The prediction mode, while it lives.
  Slot<PredictionLinks>* m_Prediction = nullptr;
  // The tutorial's rules of the fight controller, while a fight runs.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The player's settings, while their manager lives.
  Slot<Settings>* m_Settings = nullptr;
  // The persistent root's match manager, answered on each use.
  ui::kit::Source<MatchSideLinks> m_MatchSide;
  // The popups manager and the notification banner, answered on each use
  // (they come with the start-up).
  ui::kit::Source<ui::PopupsManager> m_Popups;
  ui::kit::Source<shell::UiNotifications> m_Notifications;
  // Where a dropped chest's soul lands (the fight screen), answered on each
  // use.
  ui::kit::Source<SoulDropTarget> m_DropTarget;
};

// The engine's seats, found once by the widgets' registration.
RaidWidgetSeats FindRaidWidgetSeats(engine::Engine& engine);

// A widget's declaration: its registration, built from the seats.
using RaidWidgetDeclaration = RaidWidget (*)(const RaidWidgetSeats& seats);

}  // namespace fight
