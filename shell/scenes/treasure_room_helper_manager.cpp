// The treasure room's chest queue: each source replaces what was pending.
#include <utility>

#include "engine/core/engine.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/startup/setup_journal.h"

namespace shell {

// Empties the queue and reports its step, once. `m_Status` and `m_FirstTutorial` keep their
// values, and a later run returns before touching anything, so chests waiting then survive.
engine::Task TreasureRoomHelperManager::Setup() {
  if (m_IsLoaded) co_return;
  JournalSetupStart(GetEngine(), kTrackingName);
  TrackSetup(kTrackingName, true);
  m_VisualChestDefId.reset();
  m_PrecalculatedLoot.reset();
  m_PlayerChests.clear();
  // Set before the wait, so a second run started in the same frame already stops at the check
  // above.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(kTrackingName, false);
  JournalSetupEnd(GetEngine(), kTrackingName);
}

// The one source that does not load the room itself.
void TreasureRoomHelperManager::SetTutorialChest(const Model::PlayerChest& chest) {
  m_Status = TreasureRoomMode::TUTORIAL;
  m_VisualChestDefId = chest.m_ChestId;
  m_PrecalculatedLoot.reset();
  m_PlayerChests.assign(1, chest);
}

void TreasureRoomHelperManager::SetBoughtChest(const std::string& chestId, std::shared_ptr<const Raid::Loot> loot) {
  m_Status = TreasureRoomMode::SHOP;
  m_VisualChestDefId = chestId;
  m_PrecalculatedLoot = std::move(loot);
  // The loot stands in for a chest, so none may stay queued from an earlier source.
  m_PlayerChests.clear();
  LoadTreasureRoom();
}

// Drops any earlier loot but leaves `m_VisualChestDefId` as it was, as `Queue` does.
void TreasureRoomHelperManager::SetBoughtChest(const Model::PlayerChest& chest) {
  m_PrecalculatedLoot.reset();
  m_Status = TreasureRoomMode::SHOP;
  m_PlayerChests.assign(1, chest);
  LoadTreasureRoom();
}

namespace {

// Shared by the list sources. All state is in place before the load starts; an empty list leaves
// no chests but still loads the room.
void Queue(TreasureRoomHelperManager& manager, TreasureRoomMode mode, const std::vector<Model::PlayerChest>& chests) {
  manager.m_PrecalculatedLoot.reset();
  manager.m_Status = mode;
  manager.m_PlayerChests.assign(chests.begin(), chests.end());
  manager.LoadTreasureRoom();
}

}  // namespace

void TreasureRoomHelperManager::SetProgressionChests(const std::vector<Model::PlayerChest>& chests) {
  Queue(*this, TreasureRoomMode::PROGRESSION, chests);
}

void TreasureRoomHelperManager::SetBattlepassChests(const std::vector<Model::PlayerChest>& chests) {
  Queue(*this, TreasureRoomMode::BATTLEPASS, chests);
}

void TreasureRoomHelperManager::SetDailyRewardsChests(const std::vector<Model::PlayerChest>& chests) {
  Queue(*this, TreasureRoomMode::DAILY_REWARDS, chests);
}

void TreasureRoomHelperManager::Clear() {
  m_Status = TreasureRoomMode::NORMAL;
  m_VisualChestDefId.reset();
  m_PrecalculatedLoot.reset();
  m_PlayerChests.clear();
}

// Without a scene manager nothing loads, and the queue keeps what it was given.
void TreasureRoomHelperManager::LoadTreasureRoom() {
  if (GameSceneManager* scenes = GetEngine().FindFirst<GameSceneManager>()) {
    engine::StartTask(*this, scenes->LoadTreasureRoomScene(false));
  }
}

}  // namespace shell
