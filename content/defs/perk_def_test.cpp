// A perk's raid shop prices and how perks and powers are read.
#include "content/defs/perk_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/defs/power_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/testing/hero_catalogue_fixture.h"
#include "engine/core/harness.h"

namespace {

using PerkDefTest = content_testing::HeroCatalogueFixture;

TEST_F(PerkDefTest, ThePriceIsTheRaritysAndTheRefundItsTruncatedHalf) {
  TestRarities rarities(h.GetEngine());
  RarityDef& rare = rarities.Add(Raid::RarityType::RARE);
  PerkDef perk;
  perk.m_Id = "perk_0001";
  perk.m_Rarity = Raid::RarityType::RARE;
  // The odd prices show the truncation, 5 to 2 and 1 to 0, while 8 halves exactly. The 0 row is a
  // real rarity price, not the fallback for a missing rarity.
  const struct {
    int32_t cost;
    int32_t refund;
  } cases[] = {{5, 2}, {1, 0}, {0, 0}, {8, 4}};
  for (const auto& c : cases) {
    // Add returned a reference to the registered definition, so a cost set here is what the next
    // price call reads. This works because GetRaidShopCost looks the rarity up on each call.
    rare.m_PerkRaidCost = c.cost;
    EXPECT_EQ(perk.GetRaidShopCost(), c.cost);
    EXPECT_EQ(perk.GetRaidShopSellValue(), c.refund) << "price " << c.cost;
  }
}

TEST_F(PerkDefTest, APerkWithoutItsRarityCostsNothingAndSaysSo) {
  TestRarities rarities(h.GetEngine());
  // A rarity is loaded, but RARE and not the perk's EPIC, so the test also shows that the price of
  // 9 is not borrowed from another rarity.
  rarities.Add(Raid::RarityType::RARE).m_PerkRaidCost = 9;
  PerkDef perk;
  perk.m_Id = "perk_0009";
  perk.m_Rarity = Raid::RarityType::EPIC;
  EXPECT_EQ(perk.GetRaidShopCost(), 0);
  // The text is only the start of the logged line, which goes on to mention the raid shop price.
  EXPECT_EQ(h.GetJournal().Count("game", "PerkDef perk_0009 has no loaded rarity definition"), 1u);
}

TEST_F(PerkDefTest, PerksAndPowersAreReadWithTheirReferencesAsIds) {
  const auto perk = Load<PerkDef>("Rune of Cinders");
  ASSERT_NE(perk, nullptr);
  EXPECT_EQ(perk->m_Type, Raid::PerkType::RUNE);
  // The ids are checked and not their targets, since reading stores ids and linking resolves them
  // later.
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
  // The effects are of different kinds, and the checks rely on their order: stat changes first, an
  // applied status effect second, a passive skill third.
  const PowerEffectData& stats = power->m_Effects[0];
  EXPECT_EQ(stats.m_InstantEffect, Raid::InstantEffectType::STAT_CHANGES);
  ASSERT_EQ(stats.m_StatChangesPerLevel.size(), 2u);
  // Index 1 holds the changes of level 2, since level k sits at entry k - 1.
  EXPECT_EQ(stats.m_StatChangesPerLevel[1], Raid::CharacterStats(20, 0, 0, 10, 0));
  // The optional must be absent, not filled with defaults: LinkFields tests it to decide whether
  // there is a status effect id to name.
  EXPECT_FALSE(stats.m_StatusEffect.has_value());
  const PowerEffectData& status = power->m_Effects[1];
  ASSERT_TRUE(status.m_StatusEffect.has_value());
  EXPECT_EQ(status.m_StatusEffect->m_StatusEffectDef, "status_effect_0169");
  EXPECT_EQ(status.m_StatusEffect->m_HitsAmount, 1) << "left out: the default";
  // Both amounts are exact in binary floating point, so plain equality is dependable here.
  EXPECT_EQ(status.m_StatusEffectAmountPerLevel, (std::vector<float>{1.5f, 2.25f}));
  const PowerEffectData& passive = power->m_Effects[2];
  EXPECT_EQ(passive.m_Type, Raid::PowerEffectType::PASSIVE);
  EXPECT_EQ(passive.m_PassiveSkill.m_Id, "skill_0100");
}

TEST_F(PerkDefTest, AWrongTypedEffectFieldIsRefusedWithItsPath) {
  // The expected text pins the whole path: file, entry number and name, then the member with an
  // index at each nested list, so that a bad value deep inside an effect can be found in the data.
  ExpectRefused<PowerDef>("Cracked Power",
                          "perks.json entry 2 (Cracked Power), member m_Effects[0].m_StatChangesPerLevel[0]");
}

TEST(PerkSkillRulesTest, ARunePerksSkillIsAnUltimateAHeroOwnsAndNoCollectable) {
  // The first row meets all three conditions and each later row breaks exactly one: not owned,
  // collectable, not an ultimate. Dropping any single condition from IsValidPerkSkill therefore
  // fails one row.
  const struct {
    bool owned;
    bool collectable;
    bool ultimate;
    bool valid;
  } cases[] = {
      {true, false, true, true}, {false, false, true, false}, {true, true, true, false}, {true, false, false, false}};
  for (const auto& c : cases) {
    SkillDef skill;
    skill.m_OwnedByHero = c.owned;
    skill.m_IsCollectable = c.collectable;
    skill.m_IsUltimate = c.ultimate;
    EXPECT_EQ(PerkDef::IsValidPerkSkill(skill), c.valid) << c.owned << c.collectable << c.ultimate;
  }
  // The passive flag alone is refused; the same skill passes once it is also marked as a power, so
  // the second flag is shown to matter.
  SkillDef passive;
  passive.m_IsPassive = true;
  EXPECT_FALSE(PowerEffectData::IsValidPassiveSkill(passive));
  passive.m_IsPower = true;
  EXPECT_TRUE(PowerEffectData::IsValidPassiveSkill(passive));
}

TEST(PerkSkillRulesTest, ARuneBelongsToTheSkillByItsId) {
  RuneDef listed;
  listed.m_Id = "rune_0002";
  RuneDef twin;  // another asset with the same id
  twin.m_Id = "rune_0002";
  RuneDef other;
  other.m_Id = "rune_0003";
  SkillDef skill;
  // These rune links hold ids only and are never resolved, which is enough for a comparison by id.
  skill.m_Runes.emplace_back("rune_0001");
  skill.m_Runes.emplace_back("rune_0002");
  PerkDef perk;
  EXPECT_FALSE(perk.SkillHasRune(listed)) << "no skill";
  perk.m_Skill = DefLink<SkillDef>("skill_0007");
  // The perk now refers to the local skill itself, so clearing the skill's runes below changes the
  // perk's answer without linking again.
  perk.m_Skill.Resolve(&skill);
  EXPECT_TRUE(perk.SkillHasRune(listed));
  EXPECT_TRUE(perk.SkillHasRune(twin));
  EXPECT_FALSE(perk.SkillHasRune(other));
  skill.m_Runes.clear();
  EXPECT_FALSE(perk.SkillHasRune(listed)) << "no runes";
}

TEST(PerkSkillRulesTest, TheIconIsTheSkillsRoundArtOrThePowersRoundIcon) {
  SkillDef skill;
  skill.m_RoundedImage = "skill_round";
  PowerDef power;
  power.m_RoundSprite = "power_round";
  PerkDef rune;
  rune.m_Type = Raid::PerkType::RUNE;
  PerkDef item;
  item.m_Type = Raid::PerkType::ITEM;
  EXPECT_EQ(rune.GetIcon(), "");
  EXPECT_EQ(item.GetIcon(), "");
  // Both perks get both references, so the expected pictures differ by m_Type alone and not by
  // which link happens to be set.
  rune.m_Skill.Resolve(&skill);
  rune.m_Power.Resolve(&power);
  item.m_Power.Resolve(&power);
  item.m_Skill.Resolve(&skill);
  EXPECT_EQ(rune.GetIcon(), "skill_round");
  EXPECT_EQ(item.GetIcon(), "power_round");
  PerkDef odd;
  // The value 7 matches neither case of the switch; the resolved power must not serve as a
  // fallback picture.
  odd.m_Type = static_cast<Raid::PerkType>(7);
  odd.m_Power.Resolve(&power);
  EXPECT_EQ(odd.GetIcon(), "");
}

}  // namespace
