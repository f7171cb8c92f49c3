/*
 * Covers the stats worked out for a level, the different treatment of heroes and enemies, the
 * starting state of a new character and the records that must be refused. Two helpers supply
 * complete records, and each test alters only the part it is about. Characters are built through a
 * shorthand that fills in the arguments a test does not care about.
 */
#include "sim/database/character_creation_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace Raid {
namespace {

// The progression lists have four and two entries, so a level between or beyond them shows that
// each is bounded separately. The movesets are set although a hero must not receive them; a later
// test relies on that.
CharacterCreationData HeroRecord() {
  CharacterCreationData record;
  record.m_IsHero = true;
  record.m_Name = "Knight";
  record.m_DefId = "hero_0001";
  record.m_HeroVariantDefId = "hero_0001_variant_01";
  record.m_BaseStats = CharacterStats(100, 10, 5, 5, 50);
  record.m_StatsProgression = std::vector<CharacterStats>(4, CharacterStats(10, 1, 0, 0, 0));
  record.m_ExtraProgression = std::vector<CharacterStats>(2, CharacterStats(1, 0, 1, 0, 0));
  record.m_ItemFilters = std::vector<ItemFilter>{ItemFilter::TANK};
  record.m_Movesets = std::vector<Moveset>{Moveset()};
  record.m_DropChest = {"chest"};
  return record;
}

// Starts from the hero record, so it keeps the same stats and drop chest. The item filters stay
// filled to prove that an enemy does not take them over.
CharacterCreationData EnemyRecord() {
  CharacterCreationData record = HeroRecord();
  record.m_IsHero = false;
  record.m_ItemFilters = std::vector<ItemFilter>{ItemFilter::HEALER};
  Moveset moveset;
  moveset.m_Cooldown = 2;
  moveset.m_SkillIds = {"skill_0005"};
  record.m_Movesets = std::vector<Moveset>{moveset};
  return record;
}

// Passes no skills, no starting effects and no quest perks, and always builds a player's
// character. With no reuse argument, each call makes a new one.
CharacterPtr Create(const CharacterCreationData& record, int32_t level,
                    const std::vector<std::optional<Perk>>& perks = {}, SkillPtr passive = nullptr,
                    SkillPtr ultimate = nullptr) {
  return record.CreateCharacter("id", level, perks, {}, std::move(passive), std::move(ultimate), {}, std::nullopt,
                                true);
}

TEST(CharacterCreationDataTest, StatsAtALevelAddEachListUpToItsOwnLength) {
  const CharacterCreationData record = HeroRecord();
  struct Case {
    int32_t level;
    CharacterStats expected;
  };
  // Level 3 takes three steps of the first list and both of the second: health 100 + 3 x 10 + 2 x
  // 1 = 132, attack 10 + 3 = 13, and the third stat 5 + 2 = 7. Level 9 runs out of both lists at
  // 100 + 40 + 2 = 142. Negative levels behave like 0.
  const Case cases[] = {
      {-2, CharacterStats(100, 10, 5, 5, 50)}, {0, CharacterStats(100, 10, 5, 5, 50)},
      {1, CharacterStats(111, 11, 6, 5, 50)},  {3, CharacterStats(132, 13, 7, 5, 50)},
      {9, CharacterStats(142, 14, 7, 5, 50)},
  };
  for (const Case& c : cases) EXPECT_EQ(record.GetStatsAtLevel(c.level), c.expected) << "level " << c.level;

  CharacterCreationData bare = record;
  // With both lists absent, not merely empty, any level gives the base stats.
  bare.m_StatsProgression.reset();
  bare.m_ExtraProgression.reset();
  EXPECT_EQ(bare.GetStatsAtLevel(5), *record.m_BaseStats);
}

TEST(CharacterCreationDataTest, HeroesAndEnemiesTakeTheirOwnPaths) {
  // Level 0 is the case where the hero's level and stats part: the level is raised to 1, yet no
  // progression step is added.
  const CharacterPtr hero = Create(HeroRecord(), 0);
  EXPECT_EQ(hero->m_Level, 1);
  EXPECT_EQ(hero->m_BaseStats, CharacterStats(100, 10, 5, 5, 50));
  EXPECT_EQ(hero->m_Health, 100);
  EXPECT_EQ(hero->m_CurHP, 100);
  EXPECT_TRUE(hero->m_LootDropped);
  EXPECT_TRUE(hero->m_Movesets.empty());
  EXPECT_EQ(hero->m_ItemFilters, std::vector<ItemFilter>{ItemFilter::TANK});

  // Level 3 reaches the stats, 132 health, but not the enemy's own level, which remains 1.
  const CharacterPtr enemy = Create(EnemyRecord(), 3);
  EXPECT_EQ(enemy->m_Level, 1);
  EXPECT_EQ(enemy->m_BaseStats, CharacterStats(132, 13, 7, 5, 50));
  EXPECT_EQ(enemy->m_Health, 132);
  EXPECT_FALSE(enemy->m_LootDropped);
  EXPECT_TRUE(enemy->m_ItemFilters.empty());
  ASSERT_EQ(enemy->m_Movesets.size(), 1u);
  EXPECT_EQ(enemy->m_Movesets[0].m_SkillIds, std::vector<std::string>{"skill_0005"});
  EXPECT_EQ(enemy->m_DropChest, std::vector<std::string>{"chest"});
}

TEST(CharacterCreationDataTest, ANewCharacterIsReadyForTheBoard) {
  const SkillPtr ultimate = std::make_shared<Skill>();
  ultimate->m_UltimateCost = 10;
  Perk perk;
  perk.m_Id = "perk_0001";
  // The second perk slot is deliberately empty: slots must keep their positions, so an empty one
  // may not be skipped or closed up.
  const CharacterPtr hero = Create(HeroRecord(), 2, {perk, std::nullopt}, nullptr, ultimate);
  EXPECT_EQ(hero->m_Id, "id");
  EXPECT_EQ(hero->m_VariantDefId, "hero_0001_variant_01");
  EXPECT_TRUE(hero->m_IsAlive);
  EXPECT_TRUE(hero->m_IsPlayer);
  // One slot for each of Character::STAT_CHANGE_SLOTS; a change of that constant has to be matched
  // here.
  EXPECT_EQ(hero->m_StatChanges.size(), 25u);
  EXPECT_EQ(hero->m_TargetedBySkillFlags, std::vector<bool>{false});
  EXPECT_FALSE(hero->m_ManaAlterationEnchantments.has_value());
  EXPECT_EQ(hero->m_PassiveSkill, nullptr);
  ASSERT_EQ(hero->m_Perks.size(), 2u);
  EXPECT_EQ(hero->m_Perks[0]->m_Id, "perk_0001");
  EXPECT_FALSE(hero->m_Perks[1].has_value());
  ASSERT_NE(hero->m_Ultimate, nullptr);
  // The test still holds the ultimate, so the hero must have its own clone; lowering the cost
  // there has to leave the original at 10.
  hero->m_Ultimate->m_UltimateCost = 3;
  EXPECT_EQ(ultimate->m_UltimateCost, 10) << "the caller's ultimate is cloned";

  // The ids are given out of alphabetical order, so the check below fails if the quest perks are
  // sorted instead of kept in the order given.
  const CharacterPtr quests = HeroRecord().CreateCharacter("id", 1, {}, {}, nullptr, nullptr, {},
                                                           std::vector<std::string>{"perk_b", "perk_a"}, false);
  std::vector<std::string> keys;
  for (const auto& [key, count] : quests->m_PerkQuests) {
    keys.push_back(key);
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"perk_b", "perk_a"}));
}

// Each record lacks exactly one thing, so the exception can come only from that gap. The filters
// are removed from a hero and the movesets from an enemy, since neither is required of the other
// kind.
TEST(CharacterCreationDataTest, BrokenRecordsAreRefused) {
  CharacterCreationData noStats = HeroRecord();
  noStats.m_BaseStats.reset();
  EXPECT_THROW(Create(noStats, 1), std::invalid_argument);
  CharacterCreationData noFilters = HeroRecord();
  noFilters.m_ItemFilters.reset();
  EXPECT_THROW(Create(noFilters, 1), std::invalid_argument);
  CharacterCreationData noMovesets = EnemyRecord();
  noMovesets.m_Movesets.reset();
  EXPECT_THROW(Create(noMovesets, 1), std::invalid_argument);
  EXPECT_THROW(HeroRecord().CreateCharacter("id", 1, {}, {}, nullptr, nullptr, {},
                                            std::vector<std::string>{"perk_a", "perk_a"}, true),
               DuplicateKeyError);
}

}  // namespace
}  // namespace Raid
