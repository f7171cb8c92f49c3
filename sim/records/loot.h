// What chests hold and what is handed out: chest records with their loot
// brackets, the loot of an opened chest and its summary, loot pool entries
// and reward items by Elo bracket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/records/enums.h"

namespace Raid {

struct LootItem {
  LootItem() = default;
  LootItem(RarityType rarity, ItemType type, int32_t amount, std::optional<std::string> rewardDefId)
      : m_ItemRarity(rarity), m_ItemType(type), m_Amount(amount), m_RewardDefId(std::move(rewardDefId)) {}

  friend bool operator==(const LootItem&, const LootItem&) = default;

  RarityType m_ItemRarity = RarityType::STARTER;
  ItemType m_ItemType = ItemType::UNDEFINED;
  int32_t m_Amount = 0;
  std::optional<std::string> m_RewardDefId;
};

class Loot {
 public:
  // One line of a loot summary.
  struct LootGroup {
    LootGroup() = default;
    LootGroup(ItemType type, RarityType rarity, int32_t amount) : m_Type(type), m_Rarity(rarity), m_Amount(amount) {}

    friend bool operator==(const LootGroup&, const LootGroup&) = default;

    ItemType m_Type = ItemType::UNDEFINED;
    RarityType m_Rarity = RarityType::STARTER;
    int32_t m_Amount = 0;
  };

  // Soft currency, then hero fragments, then skill copies and aspects by
  // rarity, each line only when its total is 1 or more. A skill copy or an
  // aspect whose rarity is no rarity (outside 0 to 8) is left out with an
  // error log line.
  std::vector<LootGroup> GetLootGroups() const;

  friend bool operator==(const Loot&, const Loot&) = default;

  std::string m_ChestId;
  std::optional<std::vector<LootItem>> m_LootItems;
};

// One reward item of a quest or bracket.
class Item {
 public:
  friend bool operator==(const Item&, const Item&) = default;

  std::optional<std::string> m_ItemId;
  int32_t m_ItemAmount = 0;
  ItemType m_ItemType = ItemType::UNDEFINED;
};

// The rewards of one Elo bracket; arrays of brackets ascend by m_ELO.
class RewardPerELO {
 public:
  // The last bracket whose lowest Elo is at or below `elo`, the first one for
  // any Elo below the second's threshold, -1 for no brackets.
  static int32_t GetBracketIndex(const std::vector<RewardPerELO>& brackets, int32_t elo);

  friend bool operator==(const RewardPerELO&, const RewardPerELO&) = default;

  int32_t m_ELO = 0;
  std::vector<Item> m_Items;
};

class LootCriteriaFilter {
 public:
  friend bool operator==(const LootCriteriaFilter&, const LootCriteriaFilter&) = default;

  std::vector<Edition> m_Editions;
};

// One entry of a loot pool: a collectable hero variant or skill.
class LootCriteriaItem {
 public:
  friend bool operator==(const LootCriteriaItem&, const LootCriteriaItem&) = default;

  std::optional<std::string> m_Id;
  RarityType m_Rarity = RarityType::STARTER;
  std::vector<Edition> m_Editions;
  int32_t m_Season = 0;
  bool m_Battlepass = false;
  int32_t m_ELONeeded = 0;
};

class Chest {
 public:
  struct SkillSlot {
    friend bool operator==(const SkillSlot&, const SkillSlot&) = default;
    int32_t m_Amount = 0;
    int32_t m_Slots = 0;
    RarityType m_Rarity = RarityType::STARTER;
  };

  struct Slot {
    friend bool operator==(const Slot&, const Slot&) = default;
    ItemType m_Type = ItemType::UNDEFINED;
    RarityType m_Rarity = RarityType::STARTER;
    int32_t m_Amount = 0;
  };

  // One loot bracket.
  struct LootSlots {
    friend bool operator==(const LootSlots&, const LootSlots&) = default;
    int32_t m_MinELO = 0;
    League m_MinLeague = League::BRONZE;
    Division m_MinDivision = Division::NONE;
    int32_t m_MaximumNumberSlots = 0;
    int32_t m_MaximumNumberSkillCopies = 0;
    int32_t m_SoftCurrencyDrop = 0;
    std::vector<SkillSlot> m_SkillSlots;
    std::vector<Slot> m_Slots;
  };

  friend bool operator==(const Chest&, const Chest&) = default;

  std::optional<std::string> m_Id;
  RarityType m_Rarity = RarityType::STARTER;
  int32_t m_CostExtraChest = 0;
  ChestType m_Type = ChestType::STANDARD;
  std::optional<LootCriteriaFilter> m_LootCriteriaFilter;
  std::optional<std::vector<LootSlots>> m_LootSlots;
  std::optional<std::vector<LootItem>> m_CustomLootSlots;
};

}  // namespace Raid
