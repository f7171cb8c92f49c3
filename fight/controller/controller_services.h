// `ControllerServices`: what the fight controller's parts use of the rest of
// the game, in one value the controller fills once from its engine when it
// is created (`ControllerServicesOf`, beside the seats it fills) and hands
// each part with its construction. A part looks nothing up: the engine's
// seats are read through `ui::kit::Seated`, the managers that come and go
// with the persistent root and the scenes are answered when asked.
#pragma once

#include <cstdint>

#include "core/slots/slot.h"
#include "fight/matchmaking/online_rewards.h"
#include "ui/kit/services.h"

class InputControl;
class MemoryManager;
class Popups;
class ServerClock;

namespace engine {
class Engine;
}

namespace net {
class DatabaseManager;
}

namespace shell {
class InputManager;
class PersistentManagers;
class PopupsControl;
}  // namespace shell

namespace ui {
class LoadingScreenManager;
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace fight {

class CombatLogManager;
class FightPlaybackLinks;
class FightTutorialLinks;
class MatchManager;
class PowerOfferLinks;
class TargetingEffectsLinks;
struct FightOptions;

struct ControllerServices {
  // How the headless client runs the engine's fights: autoplay, the screen
  // dumps, the match's end hook and the tutorial player's state.
  FightOptions* m_Options = nullptr;
  // The playback while the scene's playback stands.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The scripted tutorial while the scene's tutorial stands.
  Slot<FightTutorialLinks>* m_Tutorial = nullptr;
  // The power offer's cards of the fight screen.
  Slot<PowerOfferLinks>* m_PowerOffer = nullptr;
  // The marks of a card's affected characters.
  Slot<TargetingEffectsLinks>* m_TargetingEffects = nullptr;
  // The input's blocking and the main drag.
  Slot<InputControl>* m_Input = nullptr;
  // The shell's confirmation and reconnecting prompts.
  Slot<Popups>* m_Prompts = nullptr;
  // The server's time.
  Slot<ServerClock>* m_ServerClock = nullptr;
  // The popups manager: whether a popup covers the board, the match's end
  // popup.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The persistent UI: the invalid-action banner.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // The fight screen's combat log, which covers the board while open.
  ui::kit::Source<CombatLogManager> m_CombatLog;
  // The input manager, which the set-up and the end release.
  ui::kit::Source<shell::InputManager> m_InputManager;
  // The loading screen the set-up waits out.
  ui::kit::Source<ui::LoadingScreenManager> m_LoadingScreen;
  // The memory manager that loads a power offer's and the starter powers'
  // art.
  ui::kit::Source<MemoryManager> m_PowerArt;
  // The persistent root while it stands: its assets, scenes, memory,
  // backend and treasure room.
  ui::kit::Source<shell::PersistentManagers> m_Root;
  // The persistent root's match, for a scene that sets none.
  ui::kit::Source<MatchManager> m_RootMatch;
  // The session's database: the round's deadline.
  ui::kit::Source<net::DatabaseManager> m_Database;
  // The shell's confirmation of a failed set-up.
  ui::kit::Source<shell::PopupsControl> m_Confirmations;
  // What an online match's rewards change besides the player's record.
  OnlineRewardsServices m_Rewards;
};

// The services of the controller of `engine`'s fight, found in its seats.
ControllerServices ControllerServicesOf(engine::Engine& engine);

// The server's time now (ms) by the seated server clock; `engine`'s own
// clock while none is seated.
std::int64_t ServerTimeMs(const ControllerServices& services, engine::Engine& engine);

}  // namespace fight
