// A hero's default skill cards and the skills that belong to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/hero_test_rarities.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "engine/core/harness.h"

namespace {

TEST(HeroSkillsTest, DefaultSkillsAreNewCardsAtTheirRaritysInitialLevelInSlotOrder) {
  engine::Harness h;
  // Has to exist before the cards are made, since their level is expected to come from the rarity
  // definitions it provides.
  TestRarities rarities(h.GetEngine());
  rarities.Add(Raid::RarityType::COMMON).m_InitialLevel = 1;
  rarities.Add(Raid::RarityType::EPIC).m_InitialLevel = 3;
  std::vector<std::unique_ptr<SkillDef>> skills;
  HeroDef hero;
  hero.m_Id = "hero_0001";
  DefLink<SkillDef>* slots[] = {&hero.m_DefaultSkill1, &hero.m_DefaultSkill2, &hero.m_DefaultSkill3,
                                &hero.m_DefaultSkill4, &hero.m_DefaultSkill5, &hero.m_DefaultSkill6};
  for (int i = 0; i < 6; ++i) {
    skills.push_back(std::make_unique<SkillDef>());
    skills.back()->m_Id = "skill_000" + std::to_string(i + 1);
    // Only the fifth skill is epic, so its level of 3 among cards of level 1 shows that each card
    // takes the level of its own skill's rarity.
    skills.back()->m_Rarity = i == 4 ? Raid::RarityType::EPIC : Raid::RarityType::COMMON;
    slots[i]->m_Id = skills.back()->m_Id;
    slots[i]->Resolve(skills.back().get());
  }

  const std::vector<SkillInstance> cards = hero.GetDefaultSkills();
  ASSERT_EQ(cards.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // The same index on both sides checks slot order, and the pointer comparison checks that a
    // card refers to the given definition.
    EXPECT_EQ(cards[i].m_SkillDef, skills[i].get()) << i;
    EXPECT_EQ(cards[i].m_Level, i == 4 ? 3 : 1) << i;
    EXPECT_EQ(cards[i].m_CosmeticLevel, 0);
    EXPECT_FALSE(cards[i].m_IsCollectible());
    EXPECT_FALSE(cards[i].m_RuneId.has_value());
  }

  // Empties the third slot's link. The other five cards remain, and the single error line must
  // name slot 3, which also shows that the earlier call with six filled slots logged nothing for
  // it.
  hero.m_DefaultSkill3.Resolve(nullptr);
  EXPECT_EQ(hero.GetDefaultSkills().size(), 5u);
  EXPECT_EQ(h.GetJournal().Count("game", "HeroDef hero_0001 has no loaded skill in default slot 3"), 1u);
}

}  // namespace
