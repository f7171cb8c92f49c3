/*
 * Checks the game database through its public interface, using the fixture record as the good
 * input. Some tests hand the record to Load directly, others turn it into text first and go
 * through LoadFromJson, and one compares the results of the two ways. The failure tests load a
 * good record first, then try a broken one and look at what the database still holds. Each test
 * builds its own database, so the tests share no state and may run in any order.
 */
#include "sim/database/game_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/database/game_database_json.h"
#include "sim/json/json.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

using Testing::MakeFixtureDatabaseRecord;
namespace Ids = Testing::FixtureIds;

// Walks the table instead of looking ids up, since the order of the walk is what the callers
// compare.
std::vector<std::string> PowerOrder(const GameDatabase& database) {
  std::vector<std::string> ids;
  for (const auto& [id, power] : database.Powers()) ids.push_back(id);
  return ids;
}

TEST(GameDatabaseTest, LoadFillsEveryTableByItsKey) {
  GameDatabase database;
  EXPECT_FALSE(database.IsLoaded());
  database.Load(MakeFixtureDatabaseRecord());
  EXPECT_TRUE(database.IsLoaded());
  EXPECT_EQ(database.Skills().At(Ids::kStrike).m_Name, "Strike");
  EXPECT_EQ(database.Characters().At(Ids::kBoss).m_BossIdName, BossIdName::BOSS_SPAWN_VULCANUS);
  EXPECT_EQ(database.Perks().At(Ids::kStrikeRunePerk).m_RuneDefId, Ids::kSharpRune);
  EXPECT_EQ(database.GetRarity(RarityType::RARE).m_Rarity, RarityType::RARE);
  // The row is picked by the element's enumeration number, so this also checks that the fixture's
  // rows stand in that order.
  EXPECT_EQ(database.GetElementResistances(Element::WATER).m_Fire, 150);
  // COUNT is a number outside the rarity table, which must throw and not read past the end.
  EXPECT_THROW(database.GetRarity(RarityType::COUNT), std::out_of_range);
}

TEST(GameDatabaseTest, AFailedLoadLeavesThePreviousDatabaseAsItWas) {
  GameDatabase database;
  database.Load(MakeFixtureDatabaseRecord());

  StructGameDatabase duplicatePerk = MakeFixtureDatabaseRecord();
  // Skills are filled first and perks near the end, so by the time the repeated perk is met the
  // changed skill has been read. A load that wrote straight into the live tables would leave
  // "Changed" behind.
  duplicatePerk.skillsCreationData->front().m_Name = "Changed";
  duplicatePerk.perks->push_back(duplicatePerk.perks->front());
  // Load takes its record by value, so passing a named record copies it.
  EXPECT_THROW(database.Load(duplicatePerk), DuplicateKeyError);

  StructGameDatabase noQuests = MakeFixtureDatabaseRecord();
  noQuests.skillsCreationData->front().m_Name = "Changed";
  // This makes the table absent, which is not the same as an empty one.
  noQuests.quests.reset();
  EXPECT_THROW(database.Load(noQuests), std::invalid_argument);

  StructGameDatabase nullKey = MakeFixtureDatabaseRecord();
  // The last power loses its id, so the ones before it are good and the failure comes partway
  // through a table.
  nullKey.powers->back().m_PowerDefId.reset();
  EXPECT_THROW(database.Load(nullKey), std::invalid_argument);

  EXPECT_TRUE(database.IsLoaded());
  EXPECT_EQ(database.Skills().At(Ids::kStrike).m_Name, "Strike");
  EXPECT_EQ(database.Perks().Count(), 2u);
  EXPECT_EQ(database.Heroes().Count(), 2u);
  EXPECT_TRUE(database.RaidScaling().has_value());
}

TEST(GameDatabaseTest, PowersEnumerateInDocumentOrderAlsoAfterAReload) {
  GameDatabase database;
  database.Load(MakeFixtureDatabaseRecord());
  EXPECT_EQ(PowerOrder(database), (std::vector<std::string>{Ids::kAmulet, Ids::kBanner, Ids::kCharm}));

  StructGameDatabase reordered = MakeFixtureDatabaseRecord();
  // Swapping the ends of three powers reverses them. Sorting by id could not give both this order
  // and the earlier one, so the two checks together rule out a sorted table.
  std::swap(reordered.powers->front(), reordered.powers->back());
  database.LoadFromJson(Json::Serialize(reordered));
  EXPECT_EQ(PowerOrder(database), (std::vector<std::string>{Ids::kCharm, Ids::kBanner, Ids::kAmulet}));

  // Loading the same record again gives the same contents, not twice them.
  database.LoadFromJson(Json::Serialize(reordered));
  EXPECT_EQ(PowerOrder(database), (std::vector<std::string>{Ids::kCharm, Ids::kBanner, Ids::kAmulet}));
}

TEST(GameDatabaseTest, AnUnknownIdFailsWithKeyNotFound) {
  GameDatabase database;
  database.Load(MakeFixtureDatabaseRecord());
  EXPECT_THROW(database.Skills().At("skill_9999"), KeyNotFoundError);
  EXPECT_THROW(database.Characters().At("Enemy_A"), KeyNotFoundError);
  // The failed look-ups must not have added an entry for the unknown id.
  EXPECT_EQ(database.Skills().Count(), 7u);
}

// Both databases start from the same record, so a difference can only come from the trip through
// text. A field missing from a field list would come back with its default and show up wherever
// the fixture sets another value.
TEST(GameDatabaseTest, TheDocumentReadsEveryMemberByItsKey) {
  const StructGameDatabase original = MakeFixtureDatabaseRecord();
  GameDatabase fromRecord;
  fromRecord.Load(original);
  GameDatabase fromDocument;
  fromDocument.LoadFromJson(Json::Serialize(original));

  EXPECT_EQ(fromDocument.Skills().At(Ids::kStrike), fromRecord.Skills().At(Ids::kStrike));
  EXPECT_EQ(fromDocument.Skills().At(Ids::kThornAura), fromRecord.Skills().At(Ids::kThornAura));
  EXPECT_EQ(fromDocument.Masteries().At(Ids::kAscension), fromRecord.Masteries().At(Ids::kAscension));
  EXPECT_EQ(fromDocument.Runes().At(Ids::kSharpRune), fromRecord.Runes().At(Ids::kSharpRune));
  EXPECT_EQ(fromDocument.Heroes().At(Ids::kSage), fromRecord.Heroes().At(Ids::kSage));
  EXPECT_EQ(*fromDocument.PowerTiers(), *fromRecord.PowerTiers());
  EXPECT_EQ(*fromDocument.PowerModificationChances(), *fromRecord.PowerModificationChances());
  EXPECT_EQ(*fromDocument.RaidScaling(), *fromRecord.RaidScaling());
  EXPECT_EQ(*fromDocument.Rarities(), *fromRecord.Rarities());
  const CharacterCreationData& boss = fromDocument.Characters().At(Ids::kBoss);
  EXPECT_EQ(boss.m_PassiveSkillId, Ids::kThornAura);
  // Both sides are dereferenced, so the stats themselves are compared.
  EXPECT_EQ(*boss.m_BaseStats, *fromRecord.Characters().At(Ids::kBoss).m_BaseStats);
}

// These documents carry a single table each. Reading accepts that, as an absent table is refused
// only by Load.
TEST(GameDatabaseTest, DocumentDetails) {
  const std::string pairs = R"({"m_PowersModificationChances":[{"Key":1200,"Value":[50,30,20]}]})";
  const auto record = Json::Parse<StructGameDatabase>(pairs);
  ASSERT_TRUE(record.m_PowersModificationChances.has_value());
  EXPECT_EQ((*record.m_PowersModificationChances)[0], (PowerModificationChance{1200, {50, 30, 20}}));

  const auto status = Json::Parse<StructGameDatabase>(R"({"statusEffects":[{"m_Id":"status_effect_0001"}]})");
  // The text does not mention this field, so the value is the record's default, which reading must
  // leave alone.
  EXPECT_TRUE((*status.statusEffects)[0].m_HasAmount);

  const auto tutorials =
      Json::Parse<StructGameDatabase>(R"({"m_TutorialConfigs":{"raid_0008":{"m_SkipItems":true},"raid_0013":null}})");
  ASSERT_TRUE(tutorials.m_TutorialConfigs.has_value());
  EXPECT_TRUE(tutorials.m_TutorialConfigs->At("raid_0008")->m_SkipItems);
  // A null entry keeps its key and holds a null pointer, so code that walks the tutorials must
  // check the pointer even for an id that is present.
  EXPECT_TRUE(tutorials.m_TutorialConfigs->ContainsKey("raid_0013"));
  EXPECT_EQ(tutorials.m_TutorialConfigs->At("raid_0013"), nullptr);
}

TEST(GameDatabaseTest, ADocumentThatIsNotOneFailsBeforeTouchingTheDatabase) {
  GameDatabase database;
  database.Load(MakeFixtureDatabaseRecord());
  // The first text breaks off inside an array, while the second is valid JSON with a number where
  // a table belongs. Both fail in reading, before any load starts.
  EXPECT_THROW(database.LoadFromJson("{\"skillsCreationData\": ["), Json::JsonError);
  EXPECT_THROW(database.LoadFromJson(R"({"skillsCreationData": 5})"), Json::JsonError);

  // A well-formed document without "quests" fails at the load.
  StructGameDatabase noQuests = MakeFixtureDatabaseRecord();
  noQuests.quests.reset();
  // The exception type tells the stage: the text reads without a JsonError, and the load then
  // refuses the absent table.
  EXPECT_THROW(database.LoadFromJson(Json::Serialize(noQuests)), std::invalid_argument);
  EXPECT_EQ(database.Quests().Count(), 1u);
  EXPECT_TRUE(database.IsLoaded());
}

// Looks at one table of each kind: a keyed table becomes empty, while an optional one becomes
// absent again, as before the first load.
TEST(GameDatabaseTest, ResetEmptiesEverything) {
  GameDatabase database;
  database.Load(MakeFixtureDatabaseRecord());
  database.Reset();
  EXPECT_FALSE(database.IsLoaded());
  EXPECT_TRUE(database.Skills().Empty());
  EXPECT_FALSE(database.Rarities().has_value());
}

}  // namespace
}  // namespace Raid
