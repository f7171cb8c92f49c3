/*
 * Checks document loading against sample files on disk and against short texts written in the
 * tests. Failures are compared by part of their message, caught through MessageOf, so the wording
 * in the code under test is bound by these cases. The last test sends a recorded match through
 * text and back.
 */
#include "tools/match_runner/documents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/records/match_data.h"

namespace tools {
namespace {

// The build has to define SKARNHOLD_SOURCE_DIR as a string literal. The folder below it holds
// "matches" and "database" side by side, as ResolveDatabasePath expects.
const std::filesystem::path kDocuments = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "tools/match_runner/testdata";

// Catches ToolError only: another exception type escapes and fails the test, and an action that
// succeeds gives "no error", which matches none of the expected texts.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ToolError& error) {
    return error.what();
  }
  return "no error";
}

TEST(MatchDocumentTest, TheSampleDocumentsLoadWithTheirDatabase) {
  for (const char* name : {"sample_match.json", "sample_raid.json", "sample_endless.json", "sample_training.json"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = kDocuments / "matches" / name;
    const MatchDocument document = LoadMatchDocument(path);
    ASSERT_NE(document.m_MatchData, nullptr);
    EXPECT_EQ(document.m_Database, "sample_database.json");
    const std::filesystem::path database = ResolveDatabasePath(document, path, std::nullopt);
    // Compares the files on disk, because the resolved path still contains "matches/.." and would
    // differ as text.
    EXPECT_TRUE(std::filesystem::equivalent(database, kDocuments / "database" / "sample_database.json"));
    EXPECT_TRUE(LoadDatabase(database)->IsLoaded());
  }
}

TEST(MatchDocumentTest, BadDocumentsAreRefusedWithWhatIsWrong) {
  const std::string sample = ReadTextFile(kDocuments / "matches" / "sample_match.json");
  // 10000 levels go far past the limit of 256, so the parser must stop with an error instead of
  // recursing to the end.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  struct Case {
    std::string text;
    const char* message;
  };
  // Each text is expected to fail at one particular check. 3000000000 is above the 32-bit maximum
  // of 2147483647. The repeated member is made by cutting the sample at its last brace and adding
  // a second "matchData" of null. The cases with several members missing also fix the order of the
  // checks: the config is reported before the player info.
  const Case cases[] = {
      {sample.substr(0, sample.size() / 2), "match.json is not a valid match document: JSON error at byte"},
      {R"({"matchData": )" + deep + "}", "nesting deeper than 256 levels"},
      {R"({"matchData": {"m_Gold": 3000000000}})", "at matchData.m_Gold: number 3000000000 is out of range"},
      {R"({"matchData": {"m_Gold": 1e400}})", "number overflow"},
      {R"({"matchData": [{"m_Gold": 1}]})", "at matchData: expected an object, found an array"},
      // A repeated member counts by its last value, as the backend reads it.
      {sample.substr(0, sample.rfind('}')) + R"(, "matchData": null})", "match.json has no \"matchData\""},
      {"{not json", "match.json is not a valid match document"},
      {"[1, 2]", "match.json is not a valid match document"},
      {R"({"database": "sample_database.json"})", "match.json has no \"matchData\""},
      {R"({"matchData": {"m_HeroLineUp": {}}})", "the match data has no \"m_SimConfig\""},
      {R"({"matchData": {"m_SimConfig": {"m_SimulationType": 2}, "m_HeroLineUp": {}}})",
       "the match data has no \"m_Player1Info\""},
      {R"({"database": "../secret.json", "matchData": {}})", "\"database\" must be a plain file name"},
      {R"({"database": "/etc/passwd", "matchData": {}})", "\"database\" must be a plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string message = MessageOf([&] { ParseMatchDocument(c.text, "match.json"); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
}

// Only path arithmetic is tested, so none of these files has to exist.
TEST(MatchDocumentTest, TheDatabaseOverrideWinsAndAMissingNameIsAnError) {
  MatchDocument document;
  EXPECT_EQ(ResolveDatabasePath(document, "a/matches/m.json", std::filesystem::path("other.json")), "other.json");
  EXPECT_NE(MessageOf([&] { ResolveDatabasePath(document, "a/matches/m.json", std::nullopt); }).find("--database"),
            std::string::npos);
  document.m_Database = "db.json";
  EXPECT_EQ(ResolveDatabasePath(document, "a/matches/m.json", std::nullopt),
            std::filesystem::path("a/matches/../database/db.json"));
}

TEST(MatchDocumentTest, FilesThatCannotBeReadOrUnderstoodAreNamed) {
  // The path must appear in the message, since the tool's user sees nothing else of the failure.
  EXPECT_NE(
      MessageOf([] { LoadMatchDocument("/nonexistent/match.json"); }).find("/nonexistent/match.json: no such file"),
      std::string::npos);
  // A match document is not a game database.
  const std::string message = MessageOf([] { LoadDatabase(kDocuments / "matches" / "sample_match.json"); });
  EXPECT_NE(message.find("is not a valid game database"), std::string::npos) << message;
  // An empty object is valid JSON, so it gets past the parser and fails on the missing replay.
  EXPECT_NE(MessageOf([] { ParseRecordedMatch("{}", "r.json"); }).find("r.json has no \"replay\""), std::string::npos);
}

TEST(RecordedMatchTest, ARecordReadsBackAsWritten) {
  RecordedMatch recorded;
  recorded.m_Replay = std::make_shared<Raid::Replay>(std::vector<int32_t>{4, 5, 6});
  recorded.m_Replay->RestoreQueues();
  recorded.m_EndState = Raid::EndState::DEFEAT;
  recorded.m_Checksum = -17;
  // The first fingerprint is above the signed 64-bit maximum and needs more digits than a double
  // holds, so a detour through either type would show. The round of -1 covers negative numbers.
  recorded.m_Rounds = {{1, 0xFFFFFFFFFFFFFFF0ull}, {-1, 3}};
  const RecordedMatch read = ParseRecordedMatch(SerializeRecordedMatch(recorded), "r.json");
  EXPECT_EQ(read.m_EndState, Raid::EndState::DEFEAT);
  EXPECT_FALSE(read.m_LocalSideWon);
  EXPECT_EQ(read.m_Checksum, -17);
  EXPECT_EQ(read.m_Rounds, recorded.m_Rounds);
  EXPECT_EQ(read.m_Replay->GetSeedCount(), 3);
}

}  // namespace
}  // namespace tools
