// Two small documents: a matchmaking ticket and the daily reward tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

class TicketInstanceData : public InstanceData {
 public:
  int32_t m_ELO = 0;
  int32_t m_Level = 0;
  bool m_Delete = false;
  int32_t m_ExtraField = 0;
};

class DailyRewardsData : public InstanceData {
 public:
  struct RewardData {
    // Compares type, id and amount; an absent m_Id equals another absent one but not an empty
    // string.
    friend bool operator==(const RewardData&, const RewardData&) = default;
    // A default-constructed entry has type UNDEFINED, no id and amount 0.
    Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
    std::optional<std::string> m_Id;
    int32_t m_Amount = 0;
  };

  // An absent list is distinct from an empty one, so test the optional before using the vector.
  std::optional<std::vector<RewardData>> m_StarterRewards;
  std::optional<std::vector<RewardData>> m_CyclicRewards;
};

RAID_JSON_DECLARE(TicketInstanceData)
RAID_JSON_DECLARE(DailyRewardsData::RewardData)
RAID_JSON_DECLARE(DailyRewardsData)

}  // namespace Model
