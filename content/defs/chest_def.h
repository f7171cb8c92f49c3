// `ChestDef`: one kind of chest a player can own and open: the loot it
// gives (brackets by Elo, a fixed custom loot, or both), the editions its
// random loot is drawn from, whether it is a tutorial chest, the cost of an
// extra chest and a small picture beside the main one.
//
// `RaidChestsDef`: one progress chest of a raid and the band of raid damage
// that earns it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/loaded_asset.h"
#include "engine/assets/asset_sprite.h"
#include "sim/records/enums.h"
#include "sim/records/loot.h"

namespace Raid::Json {
class FieldReader;
}

class ChestDef : public Def {
 public:
  // The editions (and season) the chest's random loot is drawn from.
  class LootCriteriaFilter {
   public:
    // The simulator's filter: the editions only.
    Raid::LootCriteriaFilter ToSimFilter() const;

    // Travels with the asset; not carried into the simulator's filter.
    int32_t m_Season = 0;
    std::vector<Raid::Edition> m_Editions;
  };

  LootCriteriaFilter m_LootCriteriaFilter;
  Raid::ChestType m_Type = Raid::ChestType::STANDARD;
  // Fixed loot of CUSTOM and MIXED_STANDARD_CUSTOM chests.
  std::optional<Raid::Loot> m_CustomLoot;
  // Loot brackets in ascending order of m_MinELO.
  std::optional<std::vector<Raid::Chest::LootSlots>> m_LootSlots;
  bool m_IsTutorialChest = false;
  // Passed on to the simulator's chest; the client does not read it.
  int32_t m_CostExtraChest = 0;
  std::string m_SmallImageRef;
  // The loaded small picture; null until LoadAssets has loaded it.
  mutable LoadedAsset<engine::Sprite> m_SmallImage;

  // The chest's loot for a player of `elo`, summarised by kind and rarity:
  // for a CUSTOM chest its custom loot; otherwise the soft currency, skill
  // copies and aspects of the bracket the Elo falls in, followed for a
  // MIXED_STANDARD_CUSTOM chest by its custom loot. Absent (never empty)
  // when the loot it needs is missing: no custom loot, or no brackets. A
  // bracket slot whose rarity is no rarity (outside 0 to 8) is skipped with
  // an error line.
  std::optional<std::vector<Raid::Loot::LootGroup>> GetLootGroups(int32_t elo) const;

  // Starts loading the small picture when it has a valid reference and is
  // not loaded (`callback` runs when that load ends, whatever its outcome),
  // then the main picture as every definition does, without the callback.
  void LoadAssets(std::function<void()> callback = {}) const override;
  // Releases the small picture, then the main one.
  void UnloadAssets() const override;
};
CONTENT_JSON_DECLARE(ChestDef::LootCriteriaFilter)

void ReadFields(Raid::Json::FieldReader& read, ChestDef& def);

class RaidChestsDef {
 public:
  // Shown as the chest's level next to the raid score.
  int32_t m_Level = 0;
  // The band of raid damage that earns the chest, both ends included.
  int32_t m_MinDamage = 0;
  int32_t m_MaxDamage = 0;
  DefLink<ChestDef> m_ChestDef;
};
CONTENT_JSON_DECLARE(RaidChestsDef)
