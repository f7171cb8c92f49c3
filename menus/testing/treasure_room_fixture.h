// `TreasureRoomFixture`: the whole client on the menus over the local test
// backend, which also answers chest claims ("inventory/chests/claim",
// scriptable through `chests_`), and the ways into and through the
// treasure room as a player goes: a visit queued or from the menus, the
// chest's landing, the open-loot button, the pages of rewards and the way
// back. The room's lines are on "menus.treasure".
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/chest_routes.h"
#include "engine/physics/collider.h"
#include "engine/testing/the.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_visuals_handler.h"
#include "menus/treasure/treasure_room_layout.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/treasure/treasure_room_ui_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "sim/records/enums.h"

namespace menus_testing {

class TreasureRoomFixture : public MenusShellFixture {
 protected:
  using C = menus::TreasureRoomControls;
  using Scene = shell::GameSceneManager::SCENE;

  // An owned chest as the player document holds it.
  static nlohmann::json OwnedChest(const std::string& id, int elo = 100) {
    return {{"m_ChestId", id}, {"m_UseELO", true}, {"m_ELO", elo}};
  }
  // The player past the tutorials owning `chests` (index 0 first).
  static nlohmann::json WithChests(const std::vector<nlohmann::json>& chests) {
    nlohmann::json player = Completed();
    player["m_Chests"] = chests;
    return player;
  }

  shell::TreasureRoomHelperManager& Queue() {
    return engine::testing::The(shell::PersistentManagers::Instance()->m_TreasureRoomHelperManager.Get(),
                                "the chest queue");
  }
  shell::GameSceneManager& Scenes() {
    return engine::testing::The(harness_->FindFirst<shell::GameSceneManager>(), "the scene manager");
  }
  menus::TreasureRoomManager& Room() {
    return engine::testing::The(menus::TreasureRoomManager::Instance(), "the treasure room");
  }
  menus::ChestController& Chest() { return engine::testing::The(Room().m_ChestController.Get(), "the chest"); }
  menus::TreasureRoomUIManager& Screen() { return engine::testing::The(Room().m_UIManager.Get(), "the room's screen"); }

  bool InRoom() const {
    const menus::TreasureRoomManager* room = menus::TreasureRoomManager::Instance();
    return room != nullptr && room->m_UIManager.Get() != nullptr;
  }
  // The chest in front has landed and may be tapped.
  bool ChestReady() const {
    const menus::TreasureRoomManager* room = menus::TreasureRoomManager::Instance();
    const menus::ChestController* chest = room != nullptr ? room->m_ChestController.Get() : nullptr;
    const menus::ChestVisualsHandler* handler = chest != nullptr ? chest->m_ChestHandler.Get() : nullptr;
    const engine::Collider* collider = handler != nullptr ? handler->m_Collider.Get() : nullptr;
    return collider != nullptr && collider->IsActiveAndEnabled() && handler->m_Ready && !chest->m_IsOpening;
  }
  bool WaitChestReady() {
    const bool ready = Until([this] { return ChestReady(); });
    if (!ready) harness_.GetJournal().Print(std::cerr);
    return ready;
  }
  // Into the room as its queue or the menus' chest button loads it.
  bool Enter() {
    Queue().LoadTreasureRoom();
    const bool entered = Until([this] {
      return Scenes().GetCurrentSceneName() == Scene::TREASURE_ROOM && Scenes().IsCurrentSceneFullyLoaded() && InRoom();
    });
    if (!entered) harness_.GetJournal().Print(std::cerr);
    return entered && WaitChestReady();
  }
  // Into the room through the queue: `queue` hands it the chests (and
  // loads the room, as every source but the tutorial's does).
  template <class Queueing>
  bool EnterQueued(Queueing queue) {
    queue(Queue());
    const bool entered = Until([this] {
      return Scenes().GetCurrentSceneName() == Scene::TREASURE_ROOM && Scenes().IsCurrentSceneFullyLoaded() && InRoom();
    });
    if (!entered) harness_.GetJournal().Print(std::cerr);
    return entered && WaitChestReady();
  }
  // The player's own chests (the queue's sources hand these over).
  std::vector<Model::PlayerChest> OwnedChests() { return engine::testing::The(GameUtils::GetPlayerData()).m_Chests; }
  // A loot item as the backend writes it.
  static nlohmann::json LootItem(int rarity, Raid::ItemType type, int amount, const char* id = nullptr) {
    nlohmann::json item = {{"m_ItemRarity", rarity}, {"m_ItemType", static_cast<int>(type)}, {"m_Amount", amount}};
    item["m_RewardDefId"] = id != nullptr ? nlohmann::json(id) : nlohmann::json(nullptr);
    return item;
  }
  // `count` soft-currency piles of 10, 11, 12 …
  static nlohmann::json SoftPiles(int count) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) items.push_back(LootItem(1, Raid::ItemType::SOFT_CURRENCY, 10 + i));
    return items;
  }
  // The main button once the rewards are laid out.
  bool MainButtonShown() { return driver_.Shown(C::kMainButton); }
  bool OpenLoot() {
    driver_.Tap(C::kOpenLoot);
    const bool shown = Until([this] { return MainButtonShown() || Popups().IsAnyPopupShown(); });
    if (!shown) harness_.GetJournal().Print(std::cerr);
    return shown;
  }
  std::string MainButtonText() { return driver_.Text(C::kMainButton); }
  // Back in the menus, loaded.
  bool BackInMenus() {
    const bool back = Until([this] {
      return Scenes().GetCurrentSceneName() == Scene::MENUS && Scenes().IsCurrentSceneFullyLoaded() &&
             menus::MenusManager::Current() != nullptr && menus::MenusManager::Current()->m_IsLoaded;
    });
    if (!back) harness_.GetJournal().Print(std::cerr);
    return back;
  }

  local_backend::ChestRoutes chests_{backend_};
};

}  // namespace menus_testing
