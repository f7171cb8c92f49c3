/*
 * Reads a rarity's numbers, assets and colours from its data and derives two strings for the
 * interface: the text id of its name and the hex code of its text colour. Both strings are built
 * anew on each call from the current members, so they follow any change to these and nothing has
 * to be refreshed.
 */
#include "content/defs/rarity_def.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// The strings are the member names in the data and are independent of the C++ field names beside
// them.
template <class V, class R>
void CostPerLevelFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_AmountCopies", r.m_AmountCopies);
  visit("m_SoftCost", r.m_SoftCost);
  visit("m_ExpGained", r.m_ExpGained);
}

template <class V, class R>
void CosmeticColorsFields(V& visit, R& r) {
  visit("m_TextsColor", r.m_TextsColor);
  visit("m_BannersBGColor", r.m_BannersBGColor);
  visit("m_ButtonsColor", r.m_ButtonsColor);
  visit("m_ButtonsInnerColor", r.m_ButtonsInnerColor);
  visit("m_BannerRarityColor", r.m_BannerRarityColor);
}

}  // namespace

CONTENT_JSON_RECORD(CostPerLevel, CostPerLevelFields)
CONTENT_JSON_RECORD(CosmeticColors, CosmeticColorsFields)

RarityDef::RarityDef() : m_LevelProgression(10), m_HeroLevelProgression(10) {}

// Works on a copy, so Name keeps its own spelling: a Name of "Epic" gives
// "SKILLS/TID_TEXT_RARITY_EPIC". An empty Name gives the bare prefix.
std::string RarityDef::GetRarityNameTID() const {
  std::string upper = Name;
  // The character is taken as unsigned char because std::toupper is undefined for negative values
  // other than EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "SKILLS/TID_TEXT_RARITY_" + upper;
}

// Gives six upper-case hex digits without a leading sign or alpha: red 255, green 128, blue 0
// becomes "FF8000".
std::string RarityDef::GetTextColorCode() const {
  const engine::Color32 c = engine::Color32::From(m_UICosmeticsData.m_TextsColor);
  // Six digits and the terminating zero. The padding to two digits keeps a small channel such as 5
  // as "05", so the later channels stay in place.
  char code[7];
  std::snprintf(code, sizeof code, "%02X%02X%02X", static_cast<unsigned>(c.r), static_cast<unsigned>(c.g),
                static_cast<unsigned>(c.b));
  return code;
}

// A member is filled only if it is listed here, so a new field needs its own line.
void ReadFields(Raid::Json::FieldReader& read, RarityDef& def) {
  read("m_Index", def.m_Index);
  read("m_AspectFragments", def.m_AspectFragments);
  read("m_SkillCopies", def.m_SkillCopies);
  read("m_MinSoftCurrency", def.m_MinSoftCurrency);
  read("m_MinSoftCurrencyShop", def.m_MinSoftCurrencyShop);
  read("m_MinHardCurrencyShop", def.m_MinHardCurrencyShop);
  read("m_MinHeroOrbCurrencyShop", def.m_MinHeroOrbCurrencyShop);
  read("m_SoftCurrency", def.m_SoftCurrency);
  read("m_HardCurrency", def.m_HardCurrency);
  read("m_PerkRaidCost", def.m_PerkRaidCost);
  read("m_RewardItemEffect", def.m_RewardItemEffect);
  read("m_RewardPotPrefab", def.m_RewardPotPrefab);
  read("m_SoftCurrencyPile", def.m_SoftCurrencyPile);
  read("m_HardCurrencyPile", def.m_HardCurrencyPile);
  read("m_HeroOrbCurrencyPile", def.m_HeroOrbCurrencyPile);
  read("m_Skill3DFrame", def.m_Skill3DFrame);
  read("m_FireGem", def.m_FireGem);
  read("m_NatureGem", def.m_NatureGem);
  read("m_WaterGem", def.m_WaterGem);
  read("m_NormalGem", def.m_NormalGem);
  read("m_PowerFrame", def.m_PowerFrame);
  read("m_ShopMarker", def.m_ShopMarker);
  read("m_SkillSlotMarker", def.m_SkillSlotMarker);
  read("m_PerkSlot", def.m_PerkSlot);
  read("m_PerkRarity", def.m_PerkRarity);
  read("m_SpellMarkerColor", def.m_SpellMarkerColor);
  read("m_InitialLevel", def.m_InitialLevel);
  read("m_MaxLevel", def.m_MaxLevel);
  read("m_SkillAmountPerELO", def.m_SkillAmountPerELO);
  read("m_LevelProgression", def.m_LevelProgression);
  read("m_SkillCostPerUnit", def.m_SkillCostPerUnit);
  read("m_CosmeticLvlUpVanityCost", def.m_CosmeticLvlUpVanityCost);
  read("m_EmoteCost", def.m_EmoteCost);
  read("m_HeroLevelProgression", def.m_HeroLevelProgression);
  read("m_MintExperience", def.m_MintExperience);
  read("m_UICosmeticsData", def.m_UICosmeticsData);
  read("m_HeroVariantRerollCosts", def.m_HeroVariantRerollCosts);
  read("m_SkillCostDef", def.m_SkillCostDef);
  read("m_SkinCostDef", def.m_SkinCostDef);
  read("m_ChestCostDef", def.m_ChestCostDef);
  read("m_BundleCostDef", def.m_BundleCostDef);
}
