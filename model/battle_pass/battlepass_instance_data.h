// `BattlepassInstanceData`: a battle pass as a plain document. Nothing reads
// it; the pass the game runs is QXBattlePassData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json/date_time_offset.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

// The rewards form one flat list, and each reward carries its own tier and experience requirement,
// where QXBattlePassData groups slots into rails.
class BattlepassInstanceData {
 public:
  struct Item {
    Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
    int32_t m_Amount = 0;
    // Null means the item has no id at all, which is a different value from an empty id.
    std::optional<std::string> m_Id;
  };
  struct Reward {
    Raid::BattlePassTier m_Type = Raid::BattlePassTier::FREE;
    int32_t m_ExpRequired = 0;
    std::optional<std::string> m_Description;
    Item m_Item;
  };

  std::optional<std::string> m_Id;
  std::optional<std::string> m_Name;
  std::optional<std::string> m_CustomImageId;
  DateTimeOffset m_StartDate;
  DateTimeOffset m_EndDate;
  // Null in a new pass, so test the optional before walking the list; a null list and an empty one
  // stay distinct values.
  std::optional<std::vector<Reward>> m_Rewards;
  std::optional<std::string> m_PremiumShopItemId;
  std::optional<std::string> m_VIPShopItemId;
  std::optional<std::string> m_UpgradeShopItemId;
};

RAID_JSON_DECLARE(BattlepassInstanceData::Item)
RAID_JSON_DECLARE(BattlepassInstanceData::Reward)
RAID_JSON_DECLARE(BattlepassInstanceData)

}  // namespace Model
