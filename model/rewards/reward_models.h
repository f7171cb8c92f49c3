// Replies of the calls that grant things: the daily reward, quest claims
// and rerolls, achievement claims, battle pass claims and purchases, and the
// user's pending reward messages. An item's type is the name of an item
// type member ("SOFT_CURRENCY").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/battle_pass/qx_battle_pass.h"
#include "model/quests/quest_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

enum class RewardType : int32_t { UNDEFINED = 0, SEASON = 1 };

class ItemResponse {
 public:
  std::optional<std::string> type;
  std::optional<std::string> id;
  int32_t amount = 0;
};

class ChestResponse {
 public:
  std::optional<std::string> type;
  std::optional<std::string> id;
  int32_t amount = 0;
  int32_t elo = 0;
  std::optional<std::vector<ItemResponse>> items;
};

class ClaimDailyRewardsResponse {
 public:
  int64_t time = 0;
  int32_t counter = 0;
  std::optional<ItemResponse> reward;
};

// A reward message; its lists are empty, never null, in a new record.
class RewardResponse {
 public:
  RewardType type = RewardType::UNDEFINED;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<std::string> image;
  std::optional<std::vector<std::string>> params;
  std::vector<ItemResponse> items;
  std::vector<ChestResponse> chests;
};

class UserRewardsResponse {
 public:
  std::vector<RewardResponse> rewards;
};

class BattlepassUpdateResponse {
 public:
  std::optional<QXBattlePassState> battlepassState;
  std::optional<QXBattlePassReward> item;
  int32_t experienceGranted = 0;
};

// battlepassUpdate may be null.
class TaskQuestsResponse {
 public:
  std::optional<QuestData> questData;
  std::optional<QuestData> weeklyQuestData;
  std::optional<std::vector<ShopItemInstanceData::ShopItem>> rewards;
  std::optional<BattlepassUpdateResponse> battlepassUpdate;
};

class AchievementQuestsResponse {
 public:
  std::optional<Raid::OrderedDictionary<std::string, int32_t>> quests;
  std::optional<std::vector<ShopItemInstanceData::ShopItem>> rewards;
};

class BattlepassClaimRequest {
 public:
  Raid::BattlePassTier tier = Raid::BattlePassTier::FREE;
  int32_t slot = 0;
};

RAID_JSON_DECLARE(ItemResponse)
RAID_JSON_DECLARE(ChestResponse)
RAID_JSON_DECLARE(ClaimDailyRewardsResponse)
RAID_JSON_DECLARE(RewardResponse)
RAID_JSON_DECLARE(UserRewardsResponse)
RAID_JSON_DECLARE(BattlepassUpdateResponse)
RAID_JSON_DECLARE(TaskQuestsResponse)
RAID_JSON_DECLARE(AchievementQuestsResponse)
RAID_JSON_DECLARE(BattlepassClaimRequest)

}  // namespace Model
