// `RarityDef`: everything tied to one rarity: its economy values (carried
// into the simulator's rarity record), card and hero level steps, and the
// colours, frames and markers screens draw it with. There is one per rarity
// from STARTER up without gaps, since the simulator's table is indexed by
// rarity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "engine/core/color.h"
#include "sim/records/economy.h"
#include "sim/records/economy_json.h"

// One level step: what raising a card (or hero) from that level costs.
class CostPerLevel {
 public:
  friend bool operator==(const CostPerLevel&, const CostPerLevel&) = default;

  // For the designers; steps are found by position.
  int32_t m_Level = 0;
  int32_t m_AmountCopies = 0;
  int32_t m_SoftCost = 0;
  int32_t m_ExpGained = 0;
};

class CosmeticColors {
 public:
  friend bool operator==(const CosmeticColors&, const CosmeticColors&) = default;

  engine::Color m_TextsColor = engine::Color::White();
  engine::Color m_BannersBGColor = engine::Color::White();
  engine::Color m_ButtonsColor = engine::Color::White();
  engine::Color m_ButtonsInnerColor = engine::Color::White();
  engine::Color m_BannerRarityColor = engine::Color::White();
};

class RarityDef : public Def {
 public:
  RarityDef();

  // "SKILLS/TID_TEXT_RARITY_" and the name in upper case.
  std::string GetRarityNameTID() const;
  // The text colour as six upper-case hexadecimal digits (red, green, blue;
  // no alpha), as rich-text colour tags take it.
  std::string GetTextColorCode() const;
  // The price of an emote of this rarity: soft in SOFT, hard in HARD, -1 in
  // any other currency.
  int32_t GetEmotePrice(Raid::CurrencyType currency) const { return m_EmoteCost.GetCost(currency); }

  int32_t m_Index = 0;
  int32_t m_AspectFragments = 0;
  int32_t m_SkillCopies = 0;
  int32_t m_MinSoftCurrency = 0;
  int32_t m_MinSoftCurrencyShop = 0;
  int32_t m_MinHardCurrencyShop = 0;
  int32_t m_MinHeroOrbCurrencyShop = 0;
  int32_t m_SoftCurrency = 0;
  int32_t m_HardCurrency = 0;
  int32_t m_PerkRaidCost = 0;
  // Addresses of effects, pots and frames shown when a chest opens.
  std::string m_RewardItemEffect;
  std::string m_RewardPotPrefab;
  std::string m_SoftCurrencyPile;
  std::string m_HardCurrencyPile;
  std::string m_HeroOrbCurrencyPile;
  std::string m_Skill3DFrame;
  // Addresses of pictures.
  std::string m_FireGem;
  std::string m_NatureGem;
  std::string m_WaterGem;
  std::string m_NormalGem;
  std::string m_PowerFrame;
  std::string m_ShopMarker;
  std::string m_SkillSlotMarker;
  std::string m_PerkSlot;
  std::string m_PerkRarity;
  engine::Color m_SpellMarkerColor = engine::Color::Clear();
  int32_t m_InitialLevel = 0;
  int32_t m_MaxLevel = 10;
  std::vector<Raid::Rarity::AmountPerELO> m_SkillAmountPerELO;
  // Entry (level - m_InitialLevel) is the step from that level.
  std::vector<CostPerLevel> m_LevelProgression;
  Raid::Rarity::CostPerUnit m_SkillCostPerUnit;
  std::vector<Raid::Rarity::LevelCosts> m_CosmeticLvlUpVanityCost;
  Raid::Rarity::CostPerUnit m_EmoteCost;
  std::vector<CostPerLevel> m_HeroLevelProgression;
  int32_t m_MintExperience = 0;
  CosmeticColors m_UICosmeticsData;
  Raid::Rarity::MasteryRerollData m_HeroVariantRerollCosts;
  // Ids of cost definitions.
  std::string m_SkillCostDef;
  std::string m_SkinCostDef;
  std::string m_ChestCostDef;
  std::string m_BundleCostDef;
};

void ReadFields(Raid::Json::FieldReader& read, RarityDef& def);
CONTENT_JSON_DECLARE(CostPerLevel)
CONTENT_JSON_DECLARE(CosmeticColors)
