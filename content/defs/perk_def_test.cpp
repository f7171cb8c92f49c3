// A perk's raid shop prices and how perks and powers are read.
#include "content/defs/perk_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/defs/hero_test_support.h"
#include "content/defs/power_def.h"
#include "engine/core/harness.h"

namespace {

using PerkDefTest = HeroCatalogueTest;

TEST_F(PerkDefTest, ThePriceIsTheRaritysAndTheRefundItsTruncatedHalf) {
  TestRarities rarities(h.GetEngine());
  RarityDef& rare = rarities.Add(Raid::RarityType::RARE);
  PerkDef perk;
  perk.m_Id = "perk_0001";
  perk.m_Rarity = Raid::RarityType::RARE;
  const struct {
    int32_t cost;
    int32_t refund;
  } cases[] = {{5, 2}, {1, 0}, {0, 0}, {8, 4}};
  for (const auto& c : cases) {
    rare.m_PerkRaidCost = c.cost;
    EXPECT_EQ(perk.GetRaidShopCost(), c.cost);
    EXPECT_EQ(perk.GetRaidShopSellValue(), c.refund) << "price " << c.cost;
  }
}

TEST_F(PerkDefTest, APerkWithoutItsRarityCostsNothingAndSaysSo) {
  TestRarities rarities(h.GetEngine());
  rarities.Add(Raid::RarityType::RARE).m_PerkRaidCost = 9;
  PerkDef perk;
  perk.m_Id = "perk_0009";
  perk.m_Rarity = Raid::RarityType::EPIC;
  EXPECT_EQ(perk.GetRaidShopCost(), 0);
  EXPECT_EQ(h.GetJournal().Count("game", "PerkDef perk_0009 has no loaded rarity definition"), 1u);
}

TEST_F(PerkDefTest, PerksAndPowersAreReadWithTheirReferencesAsIds) {
  const auto perk = Load<PerkDef>("Rune of Cinders");
  ASSERT_NE(perk, nullptr);
  EXPECT_EQ(perk->m_Type, Raid::PerkType::RUNE);
  EXPECT_EQ(perk->m_Skill.m_Id, "skill_0007");
  EXPECT_EQ(perk->m_Rune.m_Id, "rune_0002");
  EXPECT_TRUE(perk->m_Power.m_Id.empty());
  EXPECT_TRUE(perk->m_ShowInRaids);

  const auto power = Load<PowerDef>("Ember Heart");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->m_DescriptionLevel, 1) << "left out: the default";
  EXPECT_EQ(power->m_PowerModeFlag, Raid::PowerModeFlag::EXCLUSIVE);
  EXPECT_EQ(power->m_RaidIDs, std::vector<std::string>{"raid_0008"});
  ASSERT_EQ(power->m_Effects.size(), 3u);
  const PowerEffectData& stats = power->m_Effects[0];
  EXPECT_EQ(stats.m_InstantEffect, Raid::InstantEffectType::STAT_CHANGES);
  ASSERT_EQ(stats.m_StatChangesPerLevel.size(), 2u);
  EXPECT_EQ(stats.m_StatChangesPerLevel[1], Raid::CharacterStats(20, 0, 0, 10, 0));
  EXPECT_FALSE(stats.m_StatusEffect.has_value());
  const PowerEffectData& status = power->m_Effects[1];
  ASSERT_TRUE(status.m_StatusEffect.has_value());
  EXPECT_EQ(status.m_StatusEffect->m_StatusEffectDef, "status_effect_0169");
  EXPECT_EQ(status.m_StatusEffect->m_HitsAmount, 1) << "left out: the default";
  EXPECT_EQ(status.m_StatusEffectAmountPerLevel, (std::vector<float>{1.5f, 2.25f}));
  const PowerEffectData& passive = power->m_Effects[2];
  EXPECT_EQ(passive.m_Type, Raid::PowerEffectType::PASSIVE);
  EXPECT_EQ(passive.m_PassiveSkill.m_Id, "skill_0100");
}

TEST_F(PerkDefTest, AWrongTypedEffectFieldIsRefusedWithItsPath) {
  ExpectRefused<PowerDef>("Cracked Power",
                         "perks.json entry 2 (Cracked Power), member m_Effects[0].m_StatChangesPerLevel[0]");
}

}  // namespace
