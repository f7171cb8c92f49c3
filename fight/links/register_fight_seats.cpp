// Where the seats the cards and the fight widgets share are found.
#include "core/settings/settings.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_seats.h"
#include "fight/links/prediction_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "shell/root/ui_notifications.h"
#include "ui/popups/popups_manager.h"

namespace fight {

FightSeats FindFightSeats(engine::Engine& engine) {
  FightSeats seats;
  // Slots go in by address, not by content, so a controller, playback or prediction that fills its
  // slot later is still seen through seats handed out earlier.
  seats.m_Controller = &FightControllerSlot(engine);
  seats.m_Playback = &FightPlaybackSlot(engine);
  seats.m_Prediction = &EngineSlot<PredictionLinks>(engine);
  seats.m_TutorialRules = &EngineSlot<TutorialRulesLinks>(engine);
  seats.m_Settings = &SlotsOf(engine).settings;
  // Looked up at each call rather than now. The lambda holds the engine by reference, so it must
  // not be called after the engine is gone.
  seats.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  seats.m_Notifications = [&engine] { return shell::FindUiNotifications(engine); };
  return seats;
}

}  // namespace fight
