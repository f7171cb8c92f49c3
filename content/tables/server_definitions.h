// The two server definition assets the backend rolls its economy from (the
// skull chest cycle and the daily offers) and their record forms, in which
// chest definitions are replaced by their ids. No screen of the client reads
// them; they fix the vocabulary of the documents the backend sends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/def_reader.h"
#include "sim/records/enums.h"
#include "sim/records/loot.h"
#include "sim/values/deterministic_random.h"

// --- Record forms -----------------------------------------------------------

class SpecialChestEntry {
 public:
  friend bool operator==(const SpecialChestEntry&, const SpecialChestEntry&) = default;

  std::string m_ChestId;
  int32_t m_RequiredTrophies = 0;
  float m_InitialChance = 0.0f;
  float m_IncrementalAmount = 0.0f;
};
CONTENT_JSON_DECLARE(SpecialChestEntry)

class ChestCycle {
 public:
  friend bool operator==(const ChestCycle&, const ChestCycle&) = default;

  std::vector<SpecialChestEntry> m_SpecialChests;
  // Chest ids in cycle order.
  std::vector<std::string> m_ChestCycle;
};
CONTENT_JSON_DECLARE(ChestCycle)

class SkullCheckpoint {
 public:
  friend bool operator==(const SkullCheckpoint&, const SkullCheckpoint&) = default;

  int32_t m_Skulls = 0;
  ChestCycle m_ChestCycle;
  // None when the checkpoint has no tutorial chest.
  std::optional<std::string> m_TutorialChestId;
};
CONTENT_JSON_DECLARE(SkullCheckpoint)

class RarityStructure {
 public:
  friend bool operator==(const RarityStructure&, const RarityStructure&) = default;

  Raid::RarityType m_Rarity = Raid::RarityType::STARTER;
  // Weight.
  int32_t m_Chance = 0;
};
CONTENT_JSON_DECLARE(RarityStructure)

class HeroDefaultData {
 public:
  friend bool operator==(const HeroDefaultData&, const HeroDefaultData&) = default;

  std::string m_Id;
  std::string m_Name;
  int32_t m_UnlockELO = 0;
  std::string m_DefaultVariantId;
  std::vector<std::string> m_DefaultSkillIds;
};
CONTENT_JSON_DECLARE(HeroDefaultData)

class DailyOffers {
 public:
  class SlotTypeStructure {
   public:
    friend bool operator==(const SlotTypeStructure&, const SlotTypeStructure&) = default;

    Raid::ItemType m_SlotType = Raid::ItemType::UNDEFINED;
    std::string m_ChestDefId;
    int32_t m_Chance = 0;
  };
  class ShopSlotConfig {
   public:
    friend bool operator==(const ShopSlotConfig&, const ShopSlotConfig&) = default;

    std::vector<SlotTypeStructure> m_SlotTypeArray;
    std::vector<RarityStructure> m_RarityArray;
    bool m_Free = false;
    Raid::CurrencyType m_Currency = Raid::CurrencyType::UNDEFINED;
  };
  class ShopSlot {
   public:
    friend bool operator==(const ShopSlot&, const ShopSlot&) = default;

    int32_t m_UnlockMinELO = 0;
    std::vector<ShopSlotConfig> m_ShopSlotConfigs;
  };

  friend bool operator==(const DailyOffers&, const DailyOffers&) = default;

  // Reorders the list in place: every position i in turn is exchanged with
  // a position drawn from the whole list, so the order depends only on the
  // generator's seed and the list's length.
  template <class T>
  static void Shuffle(DeterministicRandom& random, std::vector<T>& list) {
    const auto count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count; ++i) {
      const int32_t j = random.Next(0, count);
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }

  Raid::LootCriteriaFilter m_LootCriteriaFilter;
  std::vector<ShopSlot> m_ShopSlots;
};
CONTENT_JSON_DECLARE(DailyOffers::SlotTypeStructure)
CONTENT_JSON_DECLARE(DailyOffers::ShopSlotConfig)
CONTENT_JSON_DECLARE(DailyOffers::ShopSlot)
CONTENT_JSON_DECLARE(DailyOffers)

// --- Asset forms --------------------------------------------------------------

class SpecialChest {
 public:
  const ChestDef* m_ChestType = nullptr;
  int32_t m_RequiredTrophies = 0;
  float m_InitialChance = 0.0f;
  float m_IncrementalAmount = 0.0f;
};

class SkullCheckpointSDef {
 public:
  // The record form: the cycle's chest ids in order, one entry per special
  // chest, the tutorial chest's id or none; the basic chests stay behind.
  SkullCheckpoint ToRecord() const;

  int32_t m_Skulls = 0;
  std::vector<SpecialChest> m_SpecialChests;
  std::vector<const ChestDef*> m_ChestCycle;
  const ChestDef* m_TutorialChest = nullptr;
  std::vector<const ChestDef*> m_BasicChests;
};

class ChestCycleSDef {
 public:
  std::vector<SkullCheckpointSDef> m_Progression;
};

class DailyOffersSDef {
 public:
  class SlotTypeStructure {
   public:
    Raid::ItemType m_SlotType = Raid::ItemType::UNDEFINED;
    const ChestDef* m_ChestDef = nullptr;
    int32_t m_Chance = 0;
  };
  class ShopSlotConfig {
   public:
    int32_t m_Day = 0;
    std::vector<SlotTypeStructure> m_SlotTypeArray;
    std::vector<RarityStructure> m_RarityArray;
    bool m_Free = false;
    Raid::CurrencyType m_Currency = Raid::CurrencyType::UNDEFINED;
  };
  class ShopSlot {
   public:
    int32_t m_UnlockMinELO = 0;
    std::vector<ShopSlotConfig> m_ShopSlotConfigs;
  };

  // The record form: the simulator's editions filter, chests by id, no day.
  DailyOffers ToRecord() const;

  ChestDef::LootCriteriaFilter m_LootCriteriaFilter;
  std::vector<ShopSlot> m_ShopSlots;
};
