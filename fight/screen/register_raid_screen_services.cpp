// Where the fight screen's services are found: the engine's seats of the
// fight and the game's managers it is handed, once per build.
#include "content/database/addressable_manager.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/prediction_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "fight/screen/fight_options.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/widgets/persistent_ui_access.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

// Hands out the addresses of the slots and not what they hold now, so the services can be
// collected before the fight has filled any of them. Users must look into a slot when they need it
// and expect it to be empty.
RaidScreenServices FindRaidScreenServices(engine::Engine& engine) {
  RaidScreenServices found;
  RaidUIManagerServices& screen = found.screen;
  screen.m_Controller = &FightControllerSlot(engine);
  screen.m_ScreenController = &ScreenControllerSlot(engine);
  screen.m_Playback = &FightPlaybackSlot(engine);
  screen.m_InputPhase = &EngineSlot<InputPhaseLinks>(engine);
  screen.m_Timeline = &EngineSlot<ChosenCardsLinks>(engine);
  screen.m_PowerOffer = &PowerOfferSlot(engine);
  screen.m_WidgetSeat = &RaidWidgetSlot(engine);
  screen.m_Options = &engine.Facility<FightOptions>();
  // These lookups run at each call, so they find popups and interface that appear later. They hold
  // the engine by reference and must not be called after it is gone.
  screen.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  screen.m_PersistentUi = [&engine] { return FindPersistentUi(engine); };
  screen.m_Addressables = []() -> AddressableManager* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    // Null as long as the root or its manager is missing.
    return root != nullptr ? root->m_AddressableManager.Get() : nullptr;
  };
  RaidScreenLinksServices& links = screen.m_Links;
  // Copied from the screen's own fields, so this block and the two after it must stay below the
  // assignments above; moved up, they would copy pointers not yet set.
  links.m_Controller = screen.m_Controller;
  links.m_Playback = screen.m_Playback;
  links.m_InputPhase = screen.m_InputPhase;
  links.m_Timeline = screen.m_Timeline;
  links.m_Database = [] { return net::CurrentDatabaseManager(); };
  found.powers.m_Controller = screen.m_Controller;
  found.powers.m_InputPhase = screen.m_InputPhase;
  found.powers.m_Cards.m_Screen = &EngineSlot<CardScreenLinks>(engine);
  found.results.m_Controller = screen.m_Controller;
  found.results.m_Player = ui::kit::SessionPlayer();
  found.results.m_ServerData = ui::kit::SessionServerData();
  return found;
}

// The prediction mode gets the same controller and input phase slots as the screen above, so both
// see the same fight.
PredictionModeServices FindPredictionModeServices(engine::Engine& engine) {
  PredictionModeServices found;
  found.m_Seat = &EngineSlot<PredictionLinks>(engine);
  found.m_Controller = &FightControllerSlot(engine);
  found.m_InputPhase = &EngineSlot<InputPhaseLinks>(engine);
  found.m_TutorialRules = &EngineSlot<TutorialRulesLinks>(engine);
  // Points into the engine's own set of manager slots, so it follows whatever settings manager is
  // placed there.
  found.m_Settings = &SlotsOf(engine).settings;
  return found;
}

}  // namespace fight
