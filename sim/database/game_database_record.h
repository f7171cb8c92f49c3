// StructGameDatabase: the one record the game database is filled from, one
// member per table, in the order of the game database document's 21 keys.
// An absent member stays absent (the loader refuses it); the arrays and the
// tutorial map are taken over by the database as they are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/database/character_creation_data.h"
#include "sim/records/economy.h"
#include "sim/records/element_resistances.h"
#include "sim/records/loot.h"
#include "sim/records/perk.h"
#include "sim/records/power.h"
#include "sim/records/power_tiers.h"
#include "sim/records/raid_scaling_tier.h"
#include "sim/records/skill_creation_data.h"
#include "sim/records/status_effect_data.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/ordered_dictionary.h"

namespace Raid {

using TutorialConfigTable = OrderedDictionary<std::string, std::shared_ptr<const TutorialConfig>>;

struct StructGameDatabase {
  std::optional<std::vector<SkillCreationData>> skillsCreationData;
  std::optional<std::vector<StatusEffectRecord>> statusEffects;
  std::optional<std::vector<Mastery>> masteries;
  std::optional<std::vector<Power>> powers;
  std::optional<std::vector<CharacterCreationData>> charactersCreationData;
  std::optional<std::vector<ElementResistances>> elementResistances;
  std::optional<std::vector<PowerTiersByElo>> m_PowersTierData;
  std::optional<std::vector<PowerModificationChance>> m_PowersModificationChances;
  std::optional<TutorialConfigTable> m_TutorialConfigs;
  std::optional<std::vector<RaidScalingTier>> m_RaidScalingData;
  std::optional<std::vector<Rarity>> rarities;
  std::optional<std::vector<Cost>> costs;
  std::optional<std::vector<Avatar>> avatars;
  std::optional<std::vector<Emote>> emotes;
  std::optional<std::vector<Quest>> quests;
  std::optional<std::vector<Rune>> runes;
  std::optional<std::vector<Perk>> perks;
  std::optional<std::vector<HeroVariantData>> heroes;
  std::optional<std::vector<Chest>> chests;
  std::optional<std::vector<LootCriteriaItem>> heroAspectsLootCriteriaItems;
  std::optional<std::vector<LootCriteriaItem>> skillsLootCriteriaItems;
};

}  // namespace Raid
