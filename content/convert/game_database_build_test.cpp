// The game database built from the conversion set: table order and
// lengths, the definitions left out whole, the sorted tables, and the
// records of skills, perks, characters and loot criteria.
#include <algorithm>
#include <string>
#include <vector>

#include "content/convert/sim_data_converter.h"
#include "content/testing/converted_catalogue_fixture.h"
#include "sim/values/decimal.h"

namespace {

using Raid::Decimal;

// Builds a database of its own on top of the one the fixture builds while setting up. Every
// left-out definition is therefore logged twice before a test body starts, which is why the counts
// of log lines below are 2.
class GameDatabaseBuildTest : public content_testing::ConvertedCatalogueFixture {
 protected:
  void SetUp() override {
    // Has to come first, since it loads the definitions that the build on the next line reads.
    ConvertedCatalogueFixture::SetUp();
    db = SimDataConverter::CreateGameDatabase();
  }

  // Returns the first match as a pointer into `records`, or null. The pointer holds only while
  // that vector is left unchanged, which is so for the tables of `db` after set-up.
  template <class T, class Id>
  static const T* FindById(const std::vector<T>& records, const std::string& id, Id idOf) {
    // Most id fields are optional, and an empty optional equals no string, so a record without id
    // is passed over and does not throw.
    const auto found = std::find_if(records.begin(), records.end(), [&](const T& r) { return idOf(r) == id; });
    return found == records.end() ? nullptr : &*found;
  }
  // Works for enemies too, because their records carry the enemy id in the same field. A missing
  // record is noted as a failure, and the blank one is returned so that the caller can go on
  // without a null reference.
  const Raid::CharacterCreationData& Character(const std::string& variantOrEnemyId) {
    const auto* found = FindById(*db.charactersCreationData, variantOrEnemyId,
                                 [](const Raid::CharacterCreationData& c) { return c.m_HeroVariantDefId; });
    // EXPECT and not ASSERT: the fatal form returns without a value and so compiles only in a
    // function returning void.
    EXPECT_NE(found, nullptr) << variantOrEnemyId;
    return found != nullptr ? *found : empty;
  }
  // The same look-up for skills, with the same fallback to a blank record.
  const Raid::SkillCreationData& SkillRecord(const std::string& id) {
    const auto* found =
        FindById(*db.skillsCreationData, id, [](const Raid::SkillCreationData& s) { return s.m_SkillDefId; });
    EXPECT_NE(found, nullptr) << id;
    return found != nullptr ? *found : emptySkill;
  }

  Raid::StructGameDatabase db;
  // The two fallbacks are members because the helpers return references, and a local object would
  // be gone by the time the caller read it.
  Raid::CharacterCreationData empty;
  Raid::SkillCreationData emptySkill;
};

// Looks at the client's database, which the fixture filled, and not at `db`. If this fails, the
// set-up is at fault and the other tests say little.
TEST_F(GameDatabaseBuildTest, TheSetUpLoadedTheConvertedDatabase) {
  EXPECT_TRUE(Database().IsLoaded());
  EXPECT_NE(Database().Skills().Find("skill_0001"), nullptr);
  EXPECT_NE(Database().Masteries().Find("mastery_0002"), nullptr);
  EXPECT_EQ(GameLines("The game database could not be loaded"), 0u);
}

TEST_F(GameDatabaseBuildTest, CharactersAreTheSoundVariantsThenTheEnemies) {
  std::vector<std::string> ids;
  // `value()` throws on a missing id, so a character without one fails the test.
  for (const Raid::CharacterCreationData& c : *db.charactersCreationData) ids.push_back(c.m_HeroVariantDefId.value());
  EXPECT_EQ(ids,
            (std::vector<std::string>{"hero_0001_variant_01", "hero_0001_variant_02", "enemy_0001", "enemy_0002"}));
  // Two and not four, since this table holds the variants alone. It comes from the same filtered
  // list, so its rows match the first two characters.
  ASSERT_EQ(db.heroes->size(), 2u);
  EXPECT_TRUE((*db.heroes)[0].m_IsDefaultVariant);
  EXPECT_FALSE((*db.heroes)[1].m_IsDefaultVariant);
  EXPECT_EQ((*db.heroes)[1].m_ParentHeroId, std::optional<std::string>("hero_0001"));
}

// The text is compared in full, so rewording a fault or the ending that is added to it means
// changing these lines too.
TEST_F(GameDatabaseBuildTest, ADefinitionBreakingAnInvariantIsLoggedByIdAndLeftOutWhole) {
  const std::vector<std::string> lines = {
      "Hero variant hero_0002_variant_01 belongs to hero hero_0002, which lacks one of its six skills; it is left out "
      "of the game database",
      "Hero variant hero_0009_variant_01 has no parent hero; it is left out of the game database",
      "Chest chest_0002 of a custom type has no custom loot; it is left out of the game database"};
  for (const std::string& line : lines) EXPECT_EQ(GameLines(line), 2u) << line << " (once per build: set-up and test)";
  std::vector<std::string> chests;
  for (const Raid::Chest& chest : *db.chests) chests.push_back(chest.m_Id.value());
  // The gap closes: the chest after the left-out one moves up, so a chest's index in the table
  // says nothing about its id.
  EXPECT_EQ(chests, (std::vector<std::string>{"chest_0001", "chest_0003"}));
  for (const Raid::HeroVariantData& hero : *db.heroes) EXPECT_NE(hero.m_Id, "hero_0002_variant_01");
  // Two variants are sound but one row is expected, because the second has no loot criteria.
  ASSERT_EQ(db.heroAspectsLootCriteriaItems->size(), 1u);
  EXPECT_EQ((*db.heroAspectsLootCriteriaItems)[0].m_Id, std::optional<std::string>("hero_0001_variant_01"));
}

// Goes through the tables one after another. The blocks are independent, but a failed ASSERT also
// ends those after it.
TEST_F(GameDatabaseBuildTest, RecordsOfTheConversionTable) {
  // Elements loaded in any order come out FIRE, NATURE, NORMAL, WATER,
  // UNDEFINED (each test element's fire resistance is 100 + its value).
  std::vector<int32_t> fire;
  for (const Raid::ElementResistances& r : *db.elementResistances) fire.push_back(r.m_Fire);
  // The resistance reveals the order: 100 + 0 for FIRE up to 100 + 4 for UNDEFINED. Any other load
  // order showing through would break the rising run.
  EXPECT_EQ(fire, (std::vector<int32_t>{100, 101, 102, 103, 104}));

  std::vector<Raid::RarityType> rarities;
  for (const Raid::Rarity& r : *db.rarities) rarities.push_back(r.m_Rarity);
  EXPECT_EQ(rarities,
            (std::vector<Raid::RarityType>{Raid::RarityType::COMMON, Raid::RarityType::RARE, Raid::RarityType::EPIC}));
  const Raid::Rarity& common = (*db.rarities)[0];
  ASSERT_EQ(common.m_LevelProgression.size(), 1u);
  EXPECT_EQ(common.m_LevelProgression[0].m_Amount, 2);
  EXPECT_EQ(common.m_SkillCostDefId, std::optional<std::string>("cost_0001"));

  // A passive skill's record has no level progress, even with progression.
  EXPECT_FALSE(SkillRecord("skill_0007").m_LevelProgress);
  EXPECT_FALSE(SkillRecord("skill_0007").m_Melee);
  EXPECT_TRUE(SkillRecord("skill_0007").m_PassiveData);

  // Progression 1 to 5 at initial level 1: positions 0 to 4 filled, 0 with
  // no list, 5 to 9 default.
  const auto& progress = SkillRecord("skill_0014").m_LevelProgress;
  ASSERT_TRUE(progress);
  ASSERT_EQ(progress->size(), 10u);
  // For example, i = 1 must hold level 2 with a list, while i = 5 must hold level 0 with a list
  // that is present but empty.
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const Raid::SkillCreationData::LevelProgressData& entry = (*progress)[i];
    if (i < 5) {
      EXPECT_EQ(entry.m_Level, static_cast<int32_t>(i) + 1);
      // Absent and empty differ here: the entry of the initial level has no list at all, whereas
      // the default entries have an empty one.
      EXPECT_EQ(entry.m_MasteryProgressDataList.has_value(), i > 0);
    } else {
      EXPECT_EQ(entry.m_Level, 0);
      ASSERT_TRUE(entry.m_MasteryProgressDataList);
      EXPECT_TRUE(entry.m_MasteryProgressDataList->empty());
    }
  }

  // A mastery progress record has chance 100 whatever the data says (30).
  const auto& strike = SkillRecord("skill_0001");
  ASSERT_TRUE(strike.m_LevelProgress);
  // Index 1 is level 2, the first level above the initial one and so the first that can carry
  // masteries.
  ASSERT_TRUE((*strike.m_LevelProgress)[1].m_MasteryProgressDataList);
  ASSERT_EQ((*strike.m_LevelProgress)[1].m_MasteryProgressDataList->size(), 1u);
  EXPECT_EQ((*(*strike.m_LevelProgress)[1].m_MasteryProgressDataList)[0].m_Chance, Decimal(100));
  EXPECT_EQ(strike.m_HeroDefId, std::optional<std::string>("hero_0001"));
  EXPECT_EQ(strike.m_UsesPerRaid, 1000);
  const Raid::Rune* growing = FindById(*db.runes, "rune_0004", [](const Raid::Rune& r) { return r.m_Id; });
  ASSERT_NE(growing, nullptr);
  ASSERT_EQ(growing->m_Masteries.size(), 1u);
  EXPECT_EQ(growing->m_Masteries[0].m_Chance, Decimal(100));
  EXPECT_TRUE(growing->m_Masteries[0].m_GrowsThroughQualityTiers);

  // A perk with a rune and its flag clear is hidden; without a rune shown.
  const Raid::Perk* runePerk = FindById(*db.perks, "perk_0001", [](const Raid::Perk& p) { return p.m_Id; });
  const Raid::Perk* plainPerk = FindById(*db.perks, "perk_0002", [](const Raid::Perk& p) { return p.m_Id; });
  // Both pointers are dereferenced below, so the test must stop if either perk is missing.
  ASSERT_TRUE(runePerk && plainPerk);
  EXPECT_FALSE(runePerk->m_ShowInRaids);
  EXPECT_EQ(runePerk->m_RuneDefId, std::optional<std::string>("rune_0001"));
  EXPECT_TRUE(plainPerk->m_ShowInRaids);

  // Only collectable skills with loot criteria carry skill loot criteria.
  ASSERT_EQ(db.skillsLootCriteriaItems->size(), 1u);
  EXPECT_EQ((*db.skillsLootCriteriaItems)[0].m_Id, std::optional<std::string>("skill_0001"));
  EXPECT_EQ((*db.skillsLootCriteriaItems)[0].m_ELONeeded, 300);
  EXPECT_EQ((*db.skillsLootCriteriaItems)[0].m_Season, 2);

  // A custom chest has no standard loot slots.
  const Raid::Chest* custom = FindById(*db.chests, "chest_0003", [](const Raid::Chest& c) { return c.m_Id; });
  ASSERT_NE(custom, nullptr);
  // The standard slots must be absent altogether, not an empty list.
  EXPECT_FALSE(custom->m_LootSlots);
  ASSERT_TRUE(custom->m_CustomLootSlots);
  EXPECT_EQ(custom->m_CustomLootSlots->size(), 1u);
}

// Covers what FillConfigurationTables adds to the record, and at the end that the client's
// database received the tutorials as well.
TEST_F(GameDatabaseBuildTest, ConfigurationTablesComeFromTheLoadedAssets) {
  ASSERT_EQ(db.m_PowersModificationChances->size(), 1u);
  EXPECT_EQ((*db.m_PowersModificationChances)[0].Key, 250);
  // The list has a place for each modification. One that the asset does not name gets chance 0, so
  // 35 stays at index 1.
  EXPECT_EQ((*db.m_PowersModificationChances)[0].Value, (std::vector<int32_t>{0, 35, 0})) << "only MECH named";
  ASSERT_EQ(db.m_PowersTierData->size(), 1u);
  EXPECT_EQ((*db.m_PowersTierData)[0].m_TiersByOffer.size(), 1u);
  ASSERT_EQ(db.m_RaidScalingData->size(), 1u);
  EXPECT_EQ((*db.m_RaidScalingData)[0].m_Percentage, 15);
  ASSERT_EQ(db.m_TutorialConfigs->Count(), 2u);
  // A reference into the dictionary owned by `db`, so it stays good for the whole test.
  const Raid::TutorialConfig& skipping = *db.m_TutorialConfigs->At("raid_0013");
  EXPECT_EQ(skipping.m_TutorialIndex, 1);
  EXPECT_TRUE(skipping.m_ForcedItems.empty()) << "items are skipped";
  EXPECT_EQ(db.m_TutorialConfigs->At("raid_0008")->m_ForcedItems, std::vector<std::string>{"power_0001"});
  ASSERT_NE(Database().TutorialConfigs(), std::nullopt);
  EXPECT_EQ(Database().TutorialConfigs()->Count(), 2u);
}

// The first variant has everything filled in; the second shows what is left empty when its
// definition lacks it or switches it off.
TEST_F(GameDatabaseBuildTest, HeroRecordsTakeTheirHerosSkillsAndPerksByLevel) {
  // Initial level 3: levels 1 and 2 hold only the hero's perks, level 3 the
  // variant's first list; always ten entries.
  const Raid::CharacterCreationData& dawn = Character("hero_0001_variant_01");
  ASSERT_TRUE(dawn.m_LevelPerks);
  // The index is the level minus one: perk_0003 and perk_0004 at index 2 belong to level 3. The
  // last six entries are levels 5 to 10, which grant nothing but must still be there.
  const std::vector<std::vector<std::string>> expected = {
      {"perk_0001"}, {"perk_0002"}, {"perk_0003", "perk_0004"}, {"perk_0005"}, {}, {}, {}, {}, {}, {}};
  EXPECT_EQ(*dawn.m_LevelPerks, expected);
  // The ids come from the parent hero's six slots in slot order, which is why a variant whose hero
  // lacks one cannot go into the database.
  EXPECT_EQ(dawn.m_SkillDefaultIds, (std::vector<std::string>{"skill_0001", "skill_0002", "skill_0003", "skill_0004",
                                                              "skill_0005", "skill_0006"}));
  EXPECT_EQ(dawn.m_UltimateSkillId, std::optional<std::string>("skill_0016"));
  // Absent, whereas an enemy without a passive carries an empty string. Code that reads both must
  // tell the two apart.
  EXPECT_FALSE(dawn.m_PassiveSkillId) << "a hero has no passive id at all";
  EXPECT_TRUE(dawn.m_IsHero);
  // The record is found by its variant id, while this field names the parent hero.
  EXPECT_EQ(dawn.m_DefId, std::optional<std::string>("hero_0001"));
  ASSERT_TRUE(dawn.m_BaseStats);
  EXPECT_EQ(dawn.m_BaseStats->m_Health, 1000);
  EXPECT_EQ(dawn.m_StartingStatusEffects.size(), 1u);
  ASSERT_TRUE(dawn.m_QuestPerks);
  EXPECT_EQ(dawn.m_QuestPerks->At("perk_0004"), "quest_0001");

  const Raid::CharacterCreationData& dusk = Character("hero_0001_variant_02");
  ASSERT_TRUE(dusk.m_LevelPerks);
  EXPECT_EQ(dusk.m_LevelPerks->size(), 10u);
  EXPECT_TRUE(dusk.m_StartingStatusEffects.empty()) << "listed, but the flag is off";
  EXPECT_FALSE(dusk.m_UltimateSkillId);
}

// The first enemy has an empty skill slot and no passive, and the second has a passive, so both
// forms of the passive id are covered.
TEST_F(GameDatabaseBuildTest, EnemyRecordsSumTheirMovesetsAndDropEmptySkillSlots) {
  const Raid::CharacterCreationData& wolf = Character("enemy_0001");
  // The empty slot leaves no gap, so an index in this list need not be the slot number in the
  // definition.
  EXPECT_EQ(wolf.m_SkillDefaultIds, (std::vector<std::string>{"skill_0002", "skill_0003"}));
  EXPECT_EQ(GameLines("Enemy Wolf(enemy_0001) has a null skill"), 2u) << "once per build: set-up and test";
  ASSERT_TRUE(wolf.m_Movesets);
  ASSERT_EQ(wolf.m_Movesets->size(), 2u);
  EXPECT_EQ((*wolf.m_Movesets)[0].m_ManaCost, 5) << "2 + 3, whatever the moveset's own cost";
  EXPECT_EQ((*wolf.m_Movesets)[0].m_CurrentCooldown, 3);
  EXPECT_EQ((*wolf.m_Movesets)[1].m_CurrentCooldown, 0);
  // The index is the moveset's place in the list, counted from 0.
  EXPECT_EQ((*wolf.m_Movesets)[1].m_Index, 1);
  EXPECT_EQ(wolf.m_PassiveSkillId, std::optional<std::string>("")) << "empty, not absent";
  EXPECT_FALSE(wolf.m_LevelPerks);
  EXPECT_EQ(wolf.m_DropChance, std::vector<int32_t>{50});
  EXPECT_EQ(wolf.m_DropChest, std::vector<std::string>{"chest_0001"});
  EXPECT_EQ(wolf.m_DropGold, 4);
  EXPECT_EQ(Character("enemy_0002").m_PassiveSkillId, std::optional<std::string>("skill_0009"));
}

}  // namespace

namespace {

// A variant and an enemy sharing an id: the simulator refuses the record.
class RefusedDatabaseTest : public content_testing::ConvertedCatalogueFixture {
 protected:
  // The name is all that differs from the plain fixture, so it is what brings in the set with the
  // shared id.
  RefusedDatabaseTest() : ConvertedCatalogueFixture("refused") {}
};

// Variants and enemies share one table and one id field, so the clash shows only when the record
// is loaded. Reaching the body at all proves that the refusal did not escape from the set-up.
TEST_F(RefusedDatabaseTest, ARefusedDatabaseIsAnErrorLineAndTheSetUpStillEnds) {
  EXPECT_TRUE(manager.m_DefsLoaded);
  // Once and not twice, because this class does not build a second database in its set-up.
  EXPECT_EQ(GameLines("The game database could not be loaded"), 1u);
  EXPECT_FALSE(Database().IsLoaded()) << "nothing was loaded before, and nothing half is now";
  // The load is all or nothing: even the characters before the clashing one must not remain.
  EXPECT_EQ(Database().Characters().Count(), 0u);
}

}  // namespace
