// The treasure room's chest queue: what the room opens next and why, kept
// across the scene change. A source hands it chests (or a loot already
// known) and a mode; the room reads them and clears them. The chests are
// copies: the player's chest list may grow while they wait.
// This is the real manager, not a placeholder: the menus layer and the
// treasure room use it as it is.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/manager.h"
#include "engine/core/task.h"
#include "model/player/player_records.h"
#include "shell/scenes/treasure_room_mode.h"
#include "sim/records/loot.h"

namespace shell {

class TreasureRoomHelperManager : public Manager {
 public:
  TreasureRoomMode m_Status = TreasureRoomMode::NORMAL;
  std::optional<std::string> m_VisualChestDefId;
  std::shared_ptr<const Raid::Loot> m_PrecalculatedLoot;
  std::deque<Model::PlayerChest> m_PlayerChests;
  // Set by the menus tutorial before the first progression chest.
  bool m_FirstTutorial = false;

  // TUTORIAL, the one chest; the tutorial fight's end loads the room.
  void SetTutorialChest(const Model::PlayerChest& chest);
  // SHOP with a loot the shop built, shown with that chest; loads the room.
  void SetBoughtChest(const std::string& chestId, std::shared_ptr<const Raid::Loot> loot);
  // SHOP with one owned chest; loads the room.
  void SetBoughtChest(const Model::PlayerChest& chest);
  // PROGRESSION, BATTLEPASS or DAILY_REWARDS with the chests in order;
  // each loads the room.
  void SetProgressionChests(const std::vector<Model::PlayerChest>& chests);
  void SetBattlepassChests(const std::vector<Model::PlayerChest>& chests);
  void SetDailyRewardsChests(const std::vector<Model::PlayerChest>& chests);
  // NORMAL with nothing pending; `m_FirstTutorial` stays.
  void Clear();
  void LoadTreasureRoom();

  static constexpr const char* kTrackingName = "18_TreasureRoomHelperManager";
  engine::Task Setup() override;
};

}  // namespace shell
