// The game database document from outside: every kind of broken document is
// refused with a message that says what is wrong, and the database keeps
// what it held.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "sim/database/game_database.h"
#include "sim/database/game_database_json.h"
#include "sim/json/json.h"
#include "sim/records/power_json.h"
#include "sim/records/skill_creation_data_json.h"
#include "sim/testing/fixture_database.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

// The fixture document with the first `"member":value` of a number replaced.
std::string WithFirstNumber(std::string document, const std::string& member, const std::string& value) {
  // The quotes and the colon keep the search to a whole member name. It also needs the serializer
  // to put no space between the name's closing quote and the colon.
  const std::string key = "\"" + member + "\":";
  const std::size_t at = document.find(key);
  EXPECT_NE(at, std::string::npos) << member;
  const std::size_t begin = at + key.size();
  // A number ends at the next comma or closing brace, so "m_ManaCost":3, turns into
  // "m_ManaCost":1e400, with the rest of the text untouched. A value that holds commas or braces
  // itself would be cut short here.
  const std::size_t end = document.find_first_of(",}", begin);
  return document.replace(begin, end - begin, value);
}

// The cases fail at different stages: some in reading the text, some in turning it into records,
// and the missing quests and the repeated id only in the load.
TEST(GameDatabaseDocumentTest, BrokenDocumentsAreRefusedWithAClearMessageAndChangeNothing) {
  const std::string fixture = Json::Serialize(Testing::MakeFixtureDatabaseRecord());
  // The brackets balance, so the depth is the only thing wrong with this value.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const struct {
    const char* what;
    std::string document;
    // A fragment that the exception's text must contain, not the whole text. The number cases sit
    // just past a limit or well beyond it: 79228162514264337593543950336 is 2 to the power 96, one
    // more than 96 bits can hold.
    const char* message;
  } cases[] = {
      {"truncated", fixture.substr(0, fixture.size() / 2), "JSON error at byte"},
      {"empty", "", "JSON error at byte 1"},
      {"a number beyond double", WithFirstNumber(fixture, "m_ManaCost", "1e400"), "number overflow"},
      {"an int beyond 32 bits", WithFirstNumber(fixture, "m_ManaCost", "3000000000"),
       "at skillsCreationData[0].m_ManaCost: number 3000000000 is out of range"},
      {"a decimal beyond 96 bits", WithFirstNumber(fixture, "m_Damage1", "79228162514264337593543950336"),
       "m_Damage1: number 79228162514264337593543950336 is out of range"},
      {"nested 10,000 deep", WithFirstNumber(fixture, "m_ManaCost", deep), "nesting deeper than 256 levels"},
      {"a table of the wrong type", R"({"perks": {"perk_0001": {}}})", "at perks: expected an array, found an object"},
      {"a record of the wrong type", R"({"skillsCreationData": [7]})",
       "at skillsCreationData[0]: expected an object, found a number"},
      {"a field of the wrong type", WithFirstNumber(fixture, "m_ManaCost", "\"3\""),
       "m_ManaCost: expected an integer, found a string"},
      // A repeated member is read from its last value, as the backend's
      // reader does: here that leaves the quests out.
      {"a repeated member", fixture.substr(0, fixture.size() - 1) + R"(,"quests":null})",
       "the game database has no \"quests\""},
      {"a repeated id",
       [] {
         StructGameDatabase record = Testing::MakeFixtureDatabaseRecord();
         // The record still serializes to a well-formed document, so the refusal comes from the
         // load and not from the reader.
         record.perks->push_back(record.perks->front());
         return Json::Serialize(record);
       }(),
       "an item with the same key"},
  };

  // One database serves every case and is loaded only once, so damage done by one case would also
  // show in those after it.
  GameDatabase database;
  Testing::LoadFixtureDatabase(database);
  const std::string skills = Json::Serialize(database.Skills());
  const std::string perks = Json::Serialize(database.Perks());
  for (const auto& c : cases) {
    // The exception types differ from case to case, so the common base is caught and the message
    // tells the cases apart.
    try {
      database.LoadFromJson(c.document);
      ADD_FAILURE() << c.what << " was loaded";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
    }
    EXPECT_TRUE(database.IsLoaded()) << c.what;
    EXPECT_EQ(Json::Serialize(database.Skills()), skills) << c.what;
    EXPECT_EQ(Json::Serialize(database.Perks()), perks) << c.what;
    EXPECT_EQ(database.Quests().Count(), 1u) << c.what;
    EXPECT_TRUE(database.Rarities().has_value()) << c.what;
  }
}

}  // namespace
}  // namespace Raid
