// Where the fight widgets' services are found: the engine's seats they are
// handed, once per registration.
#include "core/settings/settings.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/soul_drop_target.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/match_side_links.h"
#include "fight/links/prediction_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/ui_notifications.h"
#include "ui/popups/popups_manager.h"

namespace fight {

RaidWidgetSeats FindRaidWidgetSeats(engine::Engine& engine) {
  RaidWidgetSeats seats;
  seats.m_Fight = &RaidWidgetSlot(engine);
  seats.m_Controller = &FightControllerSlot(engine);
  seats.m_Playback = &FightPlaybackSlot(engine);
  seats.m_HudScreen = &EngineSlot<HudScreenLinks>(engine);
  seats.m_Prediction = &EngineSlot<PredictionLinks>(engine);
  seats.m_TutorialRules = &EngineSlot<TutorialRulesLinks>(engine);
  seats.m_Settings = &SlotsOf(engine).settings;
  seats.m_MatchSide = []() -> MatchSideLinks* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? dynamic_cast<MatchSideLinks*>(root->m_MatchManager.Get()) : nullptr;
  };
  seats.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  seats.m_Notifications = [&engine] { return shell::FindUiNotifications(engine); };
  seats.m_DropTarget = [&engine] { return engine.FindFirst<SoulDropTarget>(); };
  return seats;
}

}  // namespace fight
