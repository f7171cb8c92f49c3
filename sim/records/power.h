// The simulator's record of one power (an item, to players): where it may be
// offered, the roles it suits, and the effects that equipping it applies.
// Copies are deep except the raid id list, which nobody changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

class PowerEffect {
 public:
  PowerEffect Clone() const { return *this; }

  friend bool operator==(const PowerEffect&, const PowerEffect&) = default;

  PowerEffectType m_Type = PowerEffectType::INSTANT;
  std::optional<std::string> m_PassiveSkillId;
  bool m_ApplyPassiveScaling = false;
  // Per match level, level 1 first.
  std::vector<Decimal> m_PassiveSkillAmountPerLevel;
  InstantEffectType m_InstantEffect = InstantEffectType::NONE;
  Expiration m_StatChangesExpiration = Expiration::NEVER;
  std::vector<CharacterStats> m_StatChangesPerLevel;
  StatsMultiplierType m_StatsMultiplier = StatsMultiplierType::NONE;
  std::optional<StatusEffectData> m_StatusEffect;
  std::vector<Decimal> m_StatusEffectAmountPerLevel;
  ManaAlterationSkillType m_ManaAlterationSkillType = ManaAlterationSkillType::NONE;
  ManaAlterationEffectType m_ManaAlterationEffectType = ManaAlterationEffectType::NONE;
  int32_t m_Amount = 0;
};

class Power {
 public:
  Power Clone() const { return *this; }

  friend bool operator==(const Power&, const Power&) = default;

  std::optional<std::string> m_PowerDefId;
  bool m_Include = false;
  PowerModeFlag m_PowerModeFlag = PowerModeFlag::NONE;
  ModificationType m_ModificationType = ModificationType::NONE;
  std::vector<ItemFilter> m_Filters;
  std::vector<PowerTag> m_Tags;
  // Raids in which an EXCLUSIVE power may be offered; may be null. Shared by
  // every copy.
  std::shared_ptr<const std::vector<std::string>> m_RaidIDs;
  int32_t m_MinimumEloRequired = 0;
  RarityType m_Rarity = RarityType::STARTER;
  std::vector<PowerEffect> m_Effects;
};

}  // namespace Raid
