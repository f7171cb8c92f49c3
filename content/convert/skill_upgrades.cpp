// The card path: a skill definition at a level, or an owned card with its
// rune, as a simulator skill with the masteries of its levels and rune. The
// masteries are first gathered into a list of upgrades, then applied in the
// list's order.
//
// This path differs from the simulator's own skill factory on purpose: it
// keeps the definition's cooldown, always clamps the level to the rarity's
// maximum, rounds the level bonus from the definition's floats and puts the
// growing masteries at the front, the last one first met standing first.
#include <algorithm>

#include "content/convert/client_game_database.h"
#include "content/convert/loaded_definitions.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/level_progress_def.h"
#include "content/defs/mastery_data.h"
#include "content/defs/mastery_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "sim/combat/skill.h"
#include "sim/values/rounding.h"

namespace SimDataConverter {

namespace {

// The initial level of the definition's rarity; 1 when none is loaded.
int32_t InitialLevelOf(const SkillDef& def) {
  const RarityDef* rarity = def.GetRarityDef();
  return rarity != nullptr ? rarity->m_InitialLevel : 1;
}

// The levels that the gathered upgrades add: every INCREASE_STAT LEVEL
// effect's value at the upgrade's quality, rounded half to even. A quality
// outside the effect's list adds nothing.
int32_t LevelBonus(const std::vector<SkillUpgrade>& upgrades) {
  int32_t bonus = 0;
  for (const SkillUpgrade& upgrade : upgrades) {
    if (upgrade.m_Mastery == nullptr) continue;
    for (const MasteryDef::MasteryEffect& effect : upgrade.m_Mastery->m_MasteryEffects) {
      if (effect.m_TypeOfEffect != Raid::MasteryEffectType::INCREASE_STAT ||
          effect.m_StatModified != Raid::SkillValueType::LEVEL) {
        continue;
      }
      if (upgrade.m_Quality < 1 || static_cast<std::size_t>(upgrade.m_Quality) > effect.m_QualityValues.size()) {
        continue;
      }
      bonus += Raid::RoundFloatToInt(effect.m_QualityValues[static_cast<std::size_t>(upgrade.m_Quality) - 1]);
    }
  }
  return bonus;
}

}  // namespace

Raid::SkillPtr CreateSkillAtLevel(const SkillDef& def, int32_t level) {
  Raid::SkillPtr skill = CreateSkill(def);
  skill->m_Level = level;
  skill->m_CosmeticLevel = 0;
  skill->m_RuneId.reset();
  std::vector<SkillUpgrade> upgrades;
  AddLevelUpgrades(*skill, def, upgrades, false);
  ApplyUpgrades(*skill, upgrades);
  return skill;
}

Raid::SkillPtr CreateSkillFromInstance(const SkillInstance& card) {
  const SkillDef& def = *card.m_SkillDef;
  Raid::SkillPtr skill = CreateSkill(def);
  skill->m_CollectibleData = card.m_CollectibleData;
  skill->m_Level = card.m_Level;
  skill->m_CosmeticLevel = card.m_CosmeticLevel;
  skill->m_RuneId = card.m_RuneId;

  std::vector<SkillUpgrade> upgrades;
  AddRuneUpgrades(*skill, def, card.m_RuneId, upgrades);
  int32_t level = card.m_Level + LevelBonus(upgrades);
  if (const RarityDef* rarity = def.GetRarityDef()) level = std::min(level, rarity->m_MaxLevel);
  skill->m_Level = level;
  skill->m_ExtraLevels = level - card.m_Level;

  const RuneDef* rune = card.m_RuneId ? FindRuneDef(*card.m_RuneId) : nullptr;
  AddLevelUpgrades(*skill, def, upgrades, rune != nullptr && rune->m_IsUltimate);
  ApplyUpgrades(*skill, upgrades);
  return skill;
}

void AddRuneUpgrades(const Raid::Skill& skill, const SkillDef& def, const std::optional<std::string>& runeId,
                     std::vector<SkillUpgrade>& upgrades) {
  if (!runeId) return;
  const RuneDef* rune = FindRuneDef(*runeId);
  if (rune == nullptr) return;
  if (!rune->m_HasProgression) {
    for (const MasteryData& data : rune->m_Masteries) AddUpgrade(data, upgrades, rune->m_IsUltimate);
    return;
  }
  // Offered once per level from the card's level down to the initial one.
  for (int32_t level = skill.m_Level; level >= InitialLevelOf(def); --level) {
    for (const MasteryData& data : rune->m_Masteries) AddUpgrade(data, upgrades, rune->m_IsUltimate);
  }
}

void AddLevelUpgrades(const Raid::Skill& skill, const SkillDef& def, std::vector<SkillUpgrade>& upgrades,
                      bool ultimateRune) {
  // Step i brings level i + 1; the highest level comes first.
  for (int32_t i = skill.m_Level - 1; i >= InitialLevelOf(def); --i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= def.m_LevelProgress.size()) continue;
    for (const MasteryData& data : def.m_LevelProgress[index].m_MasteryData) AddUpgrade(data, upgrades, ultimateRune);
  }
}

void AddUpgrade(const MasteryData& data, std::vector<SkillUpgrade>& upgrades, bool ultimateRune) {
  const MasteryDef* mastery = FindMasteryDef(data.m_Mastery);
  if (mastery == nullptr) return;
  if (ultimateRune && mastery->m_IgnoreIfUltimate) return;
  if (!mastery->m_GrowsThroughQualityTiers) {
    upgrades.emplace_back(mastery, data.m_Quality);
    return;
  }
  const auto met = std::find_if(upgrades.begin(), upgrades.end(), [&](const SkillUpgrade& upgrade) {
    return upgrade.m_Mastery != nullptr && upgrade.m_Mastery->m_Id == mastery->m_Id;
  });
  if (met == upgrades.end()) {
    upgrades.emplace_back(mastery, 1);
    std::rotate(upgrades.rbegin(), upgrades.rbegin() + 1, upgrades.rend());
  } else {
    ++met->m_Quality;
  }
}

void ApplyUpgrades(Raid::Skill& skill, const std::vector<SkillUpgrade>& upgrades) {
  for (const SkillUpgrade& upgrade : upgrades) ApplyUpgrade(skill, upgrade);
}

void ApplyUpgrade(Raid::Skill& skill, const SkillUpgrade& upgrade) {
  if (upgrade.m_Mastery == nullptr) return;
  skill.ApplyMasteryById(CurrentGameDatabase().Masteries(), upgrade.m_Mastery->m_Id, upgrade.m_Quality);
}

}  // namespace SimDataConverter
