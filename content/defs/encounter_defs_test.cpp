// Enemies, maps and missions read whole from their records, with the
// defaults of a new enemy and what its switches leave out.
#include <gtest/gtest.h>

#include "content/defs/enemy_def.h"
#include "content/defs/map_def.h"
#include "content/defs/mission_def.h"
#include "content/testing/catalogue_fixture.h"

namespace {

class EncounterDefsTest : public content_testing::CatalogueFixture {};

// No record is read here, so the values checked are the members' own initialisers.
TEST_F(EncounterDefsTest, ANewEnemyHasItsDefaults) {
  const EnemyDef enemy;
  EXPECT_EQ(enemy.m_Gold, 1);
  EXPECT_EQ(enemy.m_Scale, 1.0f);
  EXPECT_EQ(enemy.m_ShaderColor, TolkColorId::NO_COLOR);
  EXPECT_EQ(enemy.m_BossIdName, Raid::BossIdName::NONE);
  EXPECT_EQ(enemy.m_Rarity, Raid::RarityType::UNCOMMON);
  // A new enemy's m_ChestDrops holds no list at all, so this goes through the accessor's fallback
  // to a shared empty list.
  EXPECT_TRUE(enemy.ChestDrops().empty());
  EXPECT_EQ(StatusEffectDataDef().m_HitsAmount, 1);
}

TEST_F(EncounterDefsTest, AnEnemyReadsItsCombatDataDropsAndLook) {
  const auto wolf = Load<EnemyDef>("Ash Wolf");
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->Name, "Ash Wolf");
  EXPECT_EQ(wolf->m_BossIdName, Raid::BossIdName::BOSS_SPAWN_OLD_HUNTER);
  EXPECT_EQ(wolf->m_Gold, 4);
  EXPECT_EQ(wolf->m_Scale, 1.5f);
  EXPECT_EQ(wolf->m_ShaderColor, TolkColorId::ORANGE);
  const CombatEnemyData& combat = wolf->m_CombatData;
  EXPECT_EQ(combat.m_CharacterAI, Raid::CharacterAI::DAMAGE_DEALER);
  EXPECT_EQ(combat.m_Stats.m_CritDamage, 150);
  EXPECT_EQ(combat.m_Skills, (std::vector<std::string>{"skill_0010", "skill_0011"}));
  // The size is asserted, not just expected, because the next line indexes the list and must not
  // run on an empty one.
  ASSERT_EQ(combat.m_Movesets.size(), 1u);
  const MovesetData& moveset = combat.m_Movesets[0];
  EXPECT_EQ(moveset.m_Cooldown, 3);
  EXPECT_TRUE(moveset.m_StartInCooldown);
  EXPECT_EQ(moveset.m_RequiredLeague, Raid::League::GOLD);
  EXPECT_EQ(moveset.m_RequiredDivision, Raid::Division::III);
  EXPECT_EQ(moveset.m_Dialogue, "dialogue_wolf");
  ASSERT_EQ(wolf->ChestDrops().size(), 2u);
  EXPECT_EQ(wolf->ChestDrops()[0].m_Chest, "chest_0002");
  // Rolls run from 0 to 99 and must be below the chance. The highest roll passes a chance of 100
  // (99 < 100), and the lowest fails a chance of 0 (0 < 0 is false), so these two rolls cover the
  // whole range.
  EXPECT_TRUE(wolf->ChestDrops()[0].DropsOnRoll(99)) << "chance 100 always drops";
  EXPECT_FALSE(wolf->ChestDrops()[1].DropsOnRoll(0)) << "chance 0 never";
}

// The wolf's record carries a starting effect with its switch off, and the rat's has both switches
// on, so the pair shows that the accessors follow the switches and not the stored data.
TEST_F(EncounterDefsTest, ThePassiveAndStartingEffectsCountOnlyWhenSwitchedOn) {
  const auto wolf = Load<EnemyDef>("Ash Wolf");
  const auto rat = Load<EnemyDef>("Plain Rat");
  ASSERT_NE(wolf, nullptr);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(wolf->m_CombatData.PassiveSkillId(), "") << "names a skill, but m_HasPassive is off";
  EXPECT_TRUE(wolf->m_CombatData.StartingStatusEffects().empty());
  // The raw field still holds the effect: the switch hides it from the accessor but does not erase
  // it. Code that reads the field directly bypasses the switch.
  EXPECT_EQ(wolf->m_CombatData.m_StartingStatusEffects[0].m_Amount, 2.5f);
  EXPECT_EQ(rat->m_CombatData.PassiveSkillId(), "skill_0091");
  ASSERT_EQ(rat->m_CombatData.StartingStatusEffects().size(), 1u);
  EXPECT_EQ(rat->m_CombatData.StartingStatusEffects()[0].m_HitsAmount, 1) << "a record's default";
  EXPECT_TRUE(rat->ChestDrops().empty());
}

TEST_F(EncounterDefsTest, MapsMissionsAndTheEditorAssetRead) {
  const auto map = Load<MapDef>("Ember Crater");
  const auto mission = Load<MissionDef>("First Steps");
  const auto defaults = Load<DefaultSkillsHeroDef>("Default Skills");
  ASSERT_NE(map, nullptr);
  ASSERT_NE(mission, nullptr);
  ASSERT_NE(defaults, nullptr);
  // The songs are compared as address text only; the test loads no clip.
  EXPECT_EQ(map->m_Songs, (std::vector<std::string>{"clip_cheer", "clip_missing"}));
  EXPECT_TRUE(map->m_ShowTimelines);
  EXPECT_EQ(mission->m_RaidDef, "raid_0008");
  EXPECT_EQ(mission->m_Reward, "chest_0002");
  EXPECT_EQ(defaults->m_Hero, "hero_0001");
}

TEST_F(EncounterDefsTest, ALabelLoadDeliversEveryEnemyInCatalogueOrder) {
  // Declared before the load because the callback keeps a reference to it and appends one id per
  // delivered enemy.
  std::vector<std::string> names;
  auto all = assets.LoadByLabels<EnemyDef>(
      {"enemy"}, engine::LabelMerge::Intersection,
      [&](const std::shared_ptr<const EnemyDef>& enemy) { names.push_back(enemy->m_Id); });
  // The load completes within this step, so its outcome and the collected ids are checked only
  // afterwards.
  h.Step();
  EXPECT_TRUE(all.Succeeded());
  EXPECT_EQ(names, (std::vector<std::string>{"enemy_0001", "enemy_0002"}));
}

}  // namespace
