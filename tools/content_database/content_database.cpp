/*
 * Turns a folder of definitions into the simulator's database, either loaded and ready for matches
 * or as JSON text. Both ways go through ConvertContent, which gathers the faults of loading and of
 * conversion and throws them together as one ToolError. Only a record without faults reaches the
 * simulator, whose own refusal is rethrown as a ToolError naming the folder.
 */
#include "tools/content_database/content_database.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "content/convert/sim_data_converter.h"
#include "sim/database/game_database.h"
#include "sim/database/game_database_json.h"
#include "sim/json/json.h"
#include "tools/content_check/content_folder.h"
#include "tools/match_runner/documents.h"

namespace tools {

namespace {

std::string FaultList(const std::filesystem::path& folder, const std::vector<std::string>& faults) {
  std::string text = "the content set " + folder.string() + " does not convert:";
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

}  // namespace

Raid::StructGameDatabase ConvertContent(ContentFolder& content) {
  std::vector<std::string> faults = content.Faults();
  if (!content.Finished()) faults.emplace_back("The definitions did not finish loading");
  // Taken before the conversion, so that Faults(before) gives only what the conversion adds.
  const std::size_t before = content.ErrorCount();
  Raid::StructGameDatabase record = SimDataConverter::CreateGameDatabase();
  // The set-up converted the definitions once already; its lines are not
  // repeated.
  for (std::string& fault : content.Faults(before)) {
    if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(std::move(fault));
  }
  // Thrown only now, so one run names set-up and conversion faults together.
  if (!faults.empty()) throw ToolError(FaultList(content.Folder(), faults));
  return record;
}

std::unique_ptr<Raid::GameDatabase> LoadContentDatabase(const std::filesystem::path& folder) {
  ContentFolder content(folder);
  Raid::StructGameDatabase record = ConvertContent(content);
  auto database = std::make_unique<Raid::GameDatabase>();
  try {
    database->Load(std::move(record));
  } catch (const std::exception& error) {
    throw ToolError("the simulator refuses the database of the content set " + folder.string() + ": " + error.what());
  }
  return database;
}

std::string ExportContentDatabase(const std::filesystem::path& folder) {
  ContentFolder content(folder);
  const Raid::StructGameDatabase record = ConvertContent(content);
  // What is written must load: a document the simulator refuses is no export.
  std::string text = Raid::Json::Serialize(record);
  // Only a trial: it reads the finished text back, which tests the written document and not just
  // the record, and is then dropped.
  Raid::GameDatabase check;
  try {
    check.LoadFromJson(text);
  } catch (const std::exception& error) {
    throw ToolError("the simulator refuses the database of the content set " + folder.string() + ": " + error.what());
  }
  return text;
}

}  // namespace tools
