// The game database document: loaded over a database that already holds
// the test fixture. A document that fails (JsonError for text that is not
// such a document, std::invalid_argument for a missing table, a null or a
// repeated key) must leave every table exactly as it was; one that loads
// must load to the same tables again, and its indexed look-ups must answer
// or throw std::out_of_range.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "sim/database/game_database.h"
#include "sim/database/game_database_json.h"
#include "sim/json/json.h"
#include "sim/records/character_stats_json.h"
#include "sim/records/economy_json.h"
#include "sim/records/loot_json.h"
#include "sim/records/power_json.h"
#include "sim/records/skill_creation_data_json.h"
#include "sim/records/skill_records_json.h"
#include "sim/testing/fixture_database.h"

namespace {

// Every table and array of the database as text, to compare states.
std::string Contents(const Raid::GameDatabase& database) {
  Raid::Json::Writer writer;
  writer.BeginArray();
  writer.Boolean(database.IsLoaded());
  Raid::Json::Write(writer, database.Skills());
  Raid::Json::Write(writer, database.StatusEffects());
  Raid::Json::Write(writer, database.Masteries());
  Raid::Json::Write(writer, database.Powers());
  Raid::Json::Write(writer, database.Characters());
  Raid::Json::Write(writer, database.Chests());
  Raid::Json::Write(writer, database.Costs());
  Raid::Json::Write(writer, database.Avatars());
  Raid::Json::Write(writer, database.Emotes());
  Raid::Json::Write(writer, database.Quests());
  Raid::Json::Write(writer, database.Runes());
  Raid::Json::Write(writer, database.Perks());
  Raid::Json::Write(writer, database.Heroes());
  Raid::Json::Write(writer, database.ElementResistances());
  Raid::Json::Write(writer, database.PowerTiers());
  Raid::Json::Write(writer, database.PowerModificationChances());
  Raid::Json::Write(writer, database.TutorialConfigs());
  Raid::Json::Write(writer, database.RaidScaling());
  Raid::Json::Write(writer, database.Rarities());
  Raid::Json::Write(writer, database.HeroAspectLootCriteria());
  Raid::Json::Write(writer, database.SkillLootCriteria());
  writer.EndArray();
  return writer.Take();
}

// Loads the document; true when it loaded, false when it was refused.
bool Load(Raid::GameDatabase& database, std::string_view document) {
  try {
    database.LoadFromJson(document);
    return true;
  } catch (const Raid::Json::JsonError& error) {
    FUZZ_CHECK(std::string_view(error.what()).rfind("JSON error", 0) == 0);
  } catch (const std::invalid_argument& error) {
    FUZZ_CHECK(std::string_view(error.what()).find("game database") != std::string_view::npos);
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  static const Raid::StructGameDatabase fixture = Raid::Testing::MakeFixtureDatabaseRecord();
  static const std::string before = [] {
    Raid::GameDatabase loaded;
    loaded.Load(fixture);
    return Contents(loaded);
  }();
  Raid::GameDatabase database;
  database.Load(fixture);

  if (!Load(database, document)) {
    FUZZ_CHECK(Contents(database) == before);
    return 0;
  }
  FUZZ_CHECK(database.IsLoaded());
  const std::string loaded = Contents(database);
  FUZZ_CHECK(Load(database, document));
  FUZZ_CHECK(Contents(database) == loaded);

  for (int32_t number = -1; number <= static_cast<int32_t>(Raid::RarityType::COUNT); ++number) {
    try {
      (void)database.GetRarity(static_cast<Raid::RarityType>(number));
    } catch (const std::out_of_range&) {
    }
  }
  for (int32_t number = -1; number <= 8; ++number) {
    try {
      (void)database.GetElementResistances(static_cast<Raid::Element>(number));
    } catch (const std::out_of_range&) {
    }
  }
  return 0;
}
