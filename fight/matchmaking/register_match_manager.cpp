// Where the match manager's services and the online rewards' are found:
// the engine's managers and seats, and the persistent root's.
#include "fight/matchmaking/match_manager.h"

#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/links/fight_controller_links.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/matchmaking/online_rewards.h"
#include "fight/widgets/persistent_ui_access.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "net/session/session_slots.h"
#include "shell/input/input_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "shell/root/ui_notifications.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

// Null without a persistent root, and also when the object in the root's match manager seat is of
// another type, as the dynamic cast then yields null.
MatchManager* CurrentMatchManager() {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  return root != nullptr ? dynamic_cast<MatchManager*>(root->m_MatchManager.Get()) : nullptr;
}

// Gathers the match manager's services in two forms. Slots are taken as addresses right away,
// while managers are given as lambdas that search when called, so one created or replaced after
// this call can still be found. Most lambdas hold `engine` by reference, so the services must not
// be used after the engine is gone.
MatchManagerServices MatchManagerServicesOf(engine::Engine& engine) {
  MatchManagerServices services;
  services.m_Seat = &net::SessionSlotsOf(engine).match;
  services.m_Scenes = [&engine] { return engine.FindFirst<shell::GameSceneManager>(); };
  services.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  services.m_Input = [&engine] { return engine.FindFirst<shell::InputManager>(); };
  services.m_HeroPicker = &HeroPickerSlot(engine);
  services.m_ServerData = ui::kit::SessionServerData();
  // Captures nothing: the current database manager is asked for at the time of the call.
  services.m_Database = [] { return net::CurrentDatabaseManager(); };
  services.m_Confirmations = &SlotsOf(engine).popups;
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_Fight = &FightControllerSlot(engine);
  services.m_PersistentUi = [&engine] { return FindPersistentUi(engine); };
  services.m_Prompts = [&engine] { return shell::CurrentPopups(engine); };
  return services;
}

// The backend and the notifications come from the persistent root, the persistent UI from
// `engine`. The root is looked up inside the lambdas, so it need not exist yet when the services
// are made.
OnlineRewardsServices OnlineRewardsServicesOf(engine::Engine& engine) {
  OnlineRewardsServices services;
  // Null while there is no root; applying the rewards then skips the steps that need the backend.
  services.m_Backend = [] {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? root->m_BackendManager.Get() : nullptr;
  };
  services.m_Notifications = []() -> shell::UiNotifications* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? dynamic_cast<shell::UiNotifications*>(root->m_UINotificationManager.Get()) : nullptr;
  };
  services.m_PersistentUi = [&engine] { return FindPersistentUi(engine); };
  return services;
}

}  // namespace fight
