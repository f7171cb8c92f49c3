// The simulator tables copied from the configuration assets: the power
// tiers, the power modification chances, the raid scaling tiers and the
// tutorial configurations. Written over the assets' field names, so that
// they take the configuration classes wherever those are declared.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "sim/database/game_database_record.h"
#include "sim/records/power_tiers.h"
#include "sim/records/raid_scaling_tier.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/ordered_dictionary.h"

namespace SimDataConverter {

// A deep copy of `m_PowerTiers`, keeping the order of ratings, offers and
// tiers; empty without a configuration.
template <class PowerTiersConfig>
std::vector<Raid::PowerTiersByElo> CreatePowerTiersData(const PowerTiersConfig* config) {
  std::vector<Raid::PowerTiersByElo> out;
  if (config == nullptr) return out;
  for (const auto& byElo : config->m_PowerTiers) {
    Raid::PowerTiersByElo entry;
    entry.m_Elo = byElo.m_Elo;
    for (const auto& offer : byElo.m_TiersByOffer) {
      Raid::PowerTiersByOffer tiers;
      for (const auto& tier : offer.m_Tiers) tiers.m_Tiers.push_back({tier.m_PowerRarity, tier.m_Chance});
      entry.m_TiersByOffer.push_back(std::move(tiers));
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// One pair per `m_ChancesPerElo` entry: its rating and the chances of NONE,
// MECH and SPIRIT in that order, 0 for a kind the entry does not name (a
// COUNT entry is not a kind and is ignored).
template <class PowerTiersConfig>
std::vector<Raid::PowerModificationChance> CreatePowerModificationChances(const PowerTiersConfig* config) {
  std::vector<Raid::PowerModificationChance> out;
  if (config == nullptr) return out;
  for (const auto& entry : config->m_ChancesPerElo) {
    Raid::PowerModificationChance chance;
    chance.Key = entry.m_ELO;
    chance.Value = {0, 0, 0};
    for (const auto& [kind, value] : entry.m_ModificationChances) {
      const auto index = static_cast<std::size_t>(kind);
      if (index < chance.Value.size()) chance.Value[index] = value;
    }
    out.push_back(std::move(chance));
  }
  return out;
}

// `m_RaidScalingConfig` as an array in list order.
template <class RaidScalingConfig>
std::vector<Raid::RaidScalingTier> CreateRaidScalingData(const RaidScalingConfig* config) {
  std::vector<Raid::RaidScalingTier> out;
  if (config == nullptr) return out;
  for (const auto& tier : config->m_RaidScalingConfig) out.push_back(tier);
  return out;
}

// One simulator configuration per tutorial match, keyed by its raid id. A
// raid listed twice keeps its first script, and a script naming a hero that
// is not loaded is left out; both are logged.
template <class TutorialDataT>
Raid::TutorialConfigTable CreateTutorialConfigs(const TutorialDataT* data) {
  Raid::TutorialConfigTable out;
  if (data == nullptr) return out;
  for (const auto& entry : data->m_TutorialConfigs) {
    if (out.Find(entry.m_RaidDefId) != nullptr) {
      GameUtils::GameLog::LogError("Tutorial raid " + entry.m_RaidDefId + " has a second script; the first is kept");
      continue;
    }
    auto config = std::make_shared<Raid::TutorialConfig>();
    const auto& order = data->m_OrderedRaidDefIds;
    for (std::size_t index = 0; index < order.size(); ++index) {
      if (order[index] == entry.m_RaidDefId) {
        config->m_TutorialIndex = static_cast<int32_t>(index);
        break;
      }
    }
    config->m_Player1GoesSecond = entry.m_Player1GoesSecond;
    config->m_DisableUltimates = entry.m_DisableUltimates;
    config->m_ChestDefId = entry.m_ChestDefId;
    config->m_SkipMulligan = entry.m_SkipMulligan;
    config->m_SkipItems = entry.m_SkipItems;
    config->m_SmallFirstOffer = entry.m_SmallFirstOffer;
    if (!entry.m_SkipItems) {
      config->m_ForcedItems.assign(entry.m_ForcedItems.begin(), entry.m_ForcedItems.end());
    }
    bool heroesFound = true;
    for (const auto& hero : entry.m_HeroesConfig) {
      Raid::TutorialHeroConfig h;
      try {
        h.m_HeroDefId = GameUtils::GameData().GetHeroById(hero.m_HeroDefId).m_Id;
      } catch (const Raid::KeyNotFoundError&) {
        GameUtils::GameLog::LogError("Tutorial raid " + entry.m_RaidDefId + " names the unknown hero " +
                                     hero.m_HeroDefId + "; its script is left out");
        heroesFound = false;
        break;
      }
      h.m_IsPlayer = hero.m_IsPlayer;
      h.m_Stats = hero.m_Stats;
      h.m_Element = hero.m_Element;
      h.m_SkillsOrder.assign(hero.m_SkillsOrder.begin(), hero.m_SkillsOrder.end());
      h.m_StartingCards = hero.m_StartingCards;
      config->m_HeroesConfig.push_back(std::move(h));
    }
    if (!heroesFound) continue;
    for (const auto& actions : entry.m_EnemyActions) {
      Raid::TutorialConfig::EnemyActions e;
      e.m_Round = actions.m_Round;
      e.m_ItemChoice.m_ItemDefId = actions.m_ItemChoice.m_ItemDefId;
      e.m_ItemChoice.m_TargetDefId = actions.m_ItemChoice.m_TargetDefId;
      for (const auto& action : actions.m_Actions) e.m_Actions.push_back({action.m_SkillDefId, action.m_TargetDefId});
      config->m_EnemyActions.push_back(std::move(e));
    }
    out.Add(entry.m_RaidDefId, std::move(config));
  }
  return out;
}

}  // namespace SimDataConverter
