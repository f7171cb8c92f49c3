// A match document from outside (match data as the backend's match
// response and skarnhold-sim carry it) played to its end over the sample
// game database, the computer choosing both sides' rounds. The document is
// read or refused with ToolError; match data that the simulator cannot
// build a match from is refused with std::invalid_argument or
// std::out_of_range (a missing id, a stage that does not exist). Anything
// else that escapes, and any crash or hang, is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "fuzz/fuzz_check.h"
#include "sim/database/game_database.h"
#include "sim/records/match_data.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/match_runner.h"

namespace {

const Raid::GameDatabase& SampleDatabase() {
  static const std::unique_ptr<Raid::GameDatabase> database =
      tools::LoadDatabase(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/database/sample_database.json");
  return *database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Raid::GameDatabase& database = SampleDatabase();
  tools::MatchDocument document;
  try {
    document = tools::ParseMatchDocument(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const tools::ToolError&) {
    return 0;
  }
  tools::MatchOutcome outcome;
  try {
    outcome = tools::PlayMatch(database, document.m_MatchData, {11, 22, 33});
  } catch (const std::invalid_argument&) {
    return 0;
  } catch (const std::out_of_range&) {
    return 0;
  }
  FUZZ_CHECK(outcome.m_Unfinished.empty());
  FUZZ_CHECK(outcome.m_EndState != Raid::EndState::UNDEFINED);
  return 0;
}
