/*
 * Gathers the services the treasure room's scene needs from the persistent root and registers the
 * scene's builder with them. Managers that a reset may rebuild are handed over as sources that
 * look them up on each use, while the popups manager and the persistent UI are looked up here a
 * single time. The builder captures the whole set by value, so each build of the scene starts from
 * the same services. The root object must therefore hold its popup and UI components before
 * registration runs.
 */
#include "menus/treasure/register_treasure.h"

#include <string>

#include "content/database/addressable_manager.h"
#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

constexpr const char* kDefaultSceneAddress = "TreasureRoom";

// A manager of the persistent root, read on each use: the room may outlive
// a reset that rebuilds it, and the root itself.
template <class T>
ui::kit::Source<T> RootManager(engine::Ref<T> shell::PersistentManagers::*member) {
  // Only the member pointer is captured, never the manager or the root. A call made while no root
  // exists gives null, so users of the source have to check its result each time.
  return [member]() -> T* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? (root->*member).Get() : nullptr;
  };
}

}  // namespace

TreasureRoomServices TreasureRoomSceneServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  ui::PopupsManager* popups = object.Get<ui::PopupsManager>();
  ui::PersistentUIManager* persistent = object.Get<ui::PersistentUIManager>();
  // The room is found through its own instance when asked, because this set is put together before
  // the scene that holds the room is built.
  const ui::kit::Source<TreasureRoomManager> room = [] { return TreasureRoomManager::Instance(); };
  const auto queue = RootManager(&shell::PersistentManagers::m_TreasureRoomHelperManager);
  const auto scenes = RootManager(&shell::PersistentManagers::m_GameScenesManager);
  TreasureRoomServices services;
  services.m_Room.m_HasRoot = [] { return shell::PersistentManagers::Instance() != nullptr; };
  services.m_Room.m_Queue = queue;
  services.m_Room.m_Scenes = scenes;
  services.m_Room.m_Achievements = RootManager(&shell::PersistentManagers::m_AchievementsManager);
  services.m_Room.m_Popups = popups;
  services.m_Chest.m_Room = room;
  services.m_Chest.m_Popups = popups;
  // Without a persistent UI the banner, like the screen's seat further down, keeps its default
  // value.
  if (persistent != nullptr) services.m_Chest.m_Banner = &persistent->m_InvalidActionMessage;
  services.m_Chest.m_Queue = queue;
  services.m_Chest.m_Scenes = scenes;
  services.m_Chest.m_Memory = RootManager(&shell::PersistentManagers::m_MemoryManager);
  services.m_Chest.m_Addressables = RootManager(&shell::PersistentManagers::m_AddressableManager);
  services.m_Tutorial.m_Popups = popups;
  services.m_Pots.m_Popups = popups;
  services.m_Pots.m_Room = room;
  // The engine is searched on each call, so a flying items manager that appears after registration
  // is still found.
  services.m_Pots.m_Flights = [&engine] { return engine.FindFirst<ui::AnimatedFlyingItemsManager>(); };
  // This copies the pots' services into the chest's, so it has to come after the m_Pots fields are
  // filled; a field set later would not reach the chest.
  services.m_Chest.m_Pots = services.m_Pots;
  services.m_Screen.m_Room = room;
  if (persistent != nullptr) services.m_Screen.m_Seat = &persistent->m_TreasureRoom;
  return services;
}

void RegisterTreasureRoom(shell::PersistentManagers& root) {
  const shell::GameSceneManager* scenes = root.m_GameScenesManager.Get();
  // Without a scene manager the default address serves as both the address and the second name
  // passed to Register.
  const std::string address = scenes != nullptr ? scenes->m_TreasureRoom : kDefaultSceneAddress;
  root.GetEngine().GetScenes().Register(
      address, kDefaultSceneAddress,
      [services = TreasureRoomSceneServices(root)](engine::Scene& scene) { BuildTreasureRoomScene(scene, services); });
}

}  // namespace menus
