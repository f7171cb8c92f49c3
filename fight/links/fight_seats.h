// `FightSeats`: the engine's seats that both the card templates' and the
// fight widgets' registrations hand on (`CardSeats`, `RaidWidgetSeats`
// extend it), found once by `FindFightSeats`.
#pragma once

#include "core/slots/slot.h"
#include "ui/kit/services.h"

class Settings;

namespace engine {
class Engine;
}

namespace shell {
class UiNotifications;
}

namespace ui {
class PopupsManager;
}

namespace fight {

class FightControllerLinks;
class FightPlaybackLinks;
class PredictionLinks;
class TutorialRulesLinks;

struct FightSeats {
  // The fight controller's links, while a fight runs.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight's playback, while it lives.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The prediction mode, while it lives.
  Slot<PredictionLinks>* m_Prediction = nullptr;
  // The tutorial's rules of the fight controller, while a fight runs.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The player's settings, while their manager lives.
  Slot<Settings>* m_Settings = nullptr;
  // The popups manager and the notification banner, answered on each use
  // (they come with the start-up).
  ui::kit::Source<ui::PopupsManager> m_Popups;
  ui::kit::Source<shell::UiNotifications> m_Notifications;
};

FightSeats FindFightSeats(engine::Engine& engine);

}  // namespace fight
