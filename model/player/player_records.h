// Three small records of the player document: the skull progression, the
// statistics (all time and season) and an unopened chest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/json/json_declare.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class SkullData {
 public:
  struct ChestCycleState {
    int32_t m_Value = 0;
    std::vector<int32_t> m_Values;
  };

  // Seconds since the Unix epoch at which the first skull of the count was won.
  int64_t m_FirstSkullTime = 0;
  int32_t m_Skulls = 0;
  std::vector<ChestCycleState> m_ChestCycles;
};

class PlayerStats {
 public:
  int32_t m_PVPMatches = 0;
  int32_t m_PVPMatchesWon = 0;
  int32_t m_PVPMaxTrophies = 0;
  int32_t m_PVPTrophies = 0;
  int32_t m_PVEMatches = 0;
  Raid::League m_PVEMaxLeague = Raid::League::BRONZE;
  Raid::Division m_PVEMaxDivision = Raid::Division::IV;
  Raid::League m_PVELeague = Raid::League::BRONZE;
  Raid::Division m_PVEDivision = Raid::Division::IV;
  Raid::OrderedDictionary<std::string, int32_t> m_PVEMaxScore;
  int32_t m_ChestsOpened = 0;
  int32_t m_Skulls = 0;
  int32_t m_WinStreak = 0;
  int32_t m_MaxWinStreak = 0;
};

class PlayerChest {
 public:
  struct Item {
    Item() = default;
    Item(std::optional<std::string> id, int32_t amount, Raid::ItemType type)
        : m_Id(std::move(id)), m_Amount(amount), m_Type(type) {}
    friend bool operator==(const Item&, const Item&) = default;

    std::optional<std::string> m_Id;
    int32_t m_Amount = 0;
    Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
  };

  friend bool operator==(const PlayerChest&, const PlayerChest&) = default;

  std::optional<std::string> m_ChestId;
  // When set, readers take league and division from m_ELO.
  bool m_UseELO = false;
  int32_t m_ELO = 0;
  Raid::League m_League = Raid::League::BRONZE;
  Raid::Division m_Division = Raid::Division::NONE;
  std::optional<std::vector<Item>> m_Items;
};

RAID_JSON_DECLARE(SkullData::ChestCycleState)
RAID_JSON_DECLARE(SkullData)
RAID_JSON_DECLARE(PlayerStats)
RAID_JSON_DECLARE(PlayerChest::Item)
RAID_JSON_DECLARE(PlayerChest)

}  // namespace Model
