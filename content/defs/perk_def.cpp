/*
 * Reads a perk's fields, names its references for linking, and works out its shop prices, rune
 * check and icon. Reading leaves the power, skill and rune as ids; SkillHasRune and GetIcon follow
 * the resolved links, so before linking they give false and an empty string.
 */
#include "content/defs/perk_def.h"

#include <algorithm>

#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "core/log/game_log.h"

void ReadFields(Raid::Json::FieldReader& read, PerkDef& def) {
  read("m_Type", def.m_Type);
  read("m_Power", def.m_Power);
  read("m_Skill", def.m_Skill);
  read("m_Rune", def.m_Rune);
  read("m_ShowInRaids", def.m_ShowInRaids);
}

void LinkFields(DefLinker& link, const PerkDef& def) {
  link("m_Power", def.m_Power);
  link("m_Skill", def.m_Skill);
  link("m_Rune", def.m_Rune);
}

int32_t PerkDef::GetRaidShopCost() const {
  const RarityDef* rarity = GetRarityDef();
  if (rarity == nullptr) {
    GameUtils::GameLog::LogError("PerkDef " + m_Id + " has no loaded rarity definition for its raid shop price");
    return 0;
  }
  return rarity->m_PerkRaidCost;
}

// Goes through the price, so a missing rarity logs its error here too and refunds 0.
int32_t PerkDef::GetRaidShopSellValue() const { return GetRaidShopCost() / 2; }

bool PerkDef::IsValidPerkSkill(const SkillDef& skill) {
  return skill.m_OwnedByHero && !skill.m_IsCollectable && skill.m_IsUltimate;
}

bool PerkDef::SkillHasRune(const RuneDef& rune) const {
  const SkillDef* skill = m_Skill.Get();
  if (skill == nullptr) return false;
  // Compares ids, not pointers, so the skill's rune links need not be resolved and a different
  // RuneDef object with the same id matches.
  return std::any_of(skill->m_Runes.begin(), skill->m_Runes.end(),
                     [&](const DefLink<RuneDef>& listed) { return listed.m_Id == rune.m_Id; });
}

std::string PerkDef::GetIcon() const {
  switch (m_Type) {
    case Raid::PerkType::RUNE:
      return m_Skill ? m_Skill->m_RoundedImage : std::string();
    case Raid::PerkType::ITEM:
      return m_Power ? m_Power->m_RoundSprite : std::string();
  }
  // Reached only by a type value outside the two cases, such as one cast from a number.
  return std::string();
}
