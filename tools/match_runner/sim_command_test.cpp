/*
 * Drives RunSimCommand inside the test process and judges it by its exit code and by the text it
 * leaves on two captured streams. The tests go through RunSim, which returns those three things as
 * a CallResult; ValueAfter and AllOf then pick single values out of the text and check their form.
 * Tests that need a damaged, altered or freshly recorded document write it to a path from TempFile
 * and remove it at the end. Two tests compare against stored results, the recorded sample replay
 * and the bench signature, so a change in the simulator's outcomes shows up there.
 */
#include "tools/match_runner/sim_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/match_runner/documents.h"

namespace tools {
namespace {

// Must stay above the two sample paths: constants in one file are initialised from top to bottom,
// and both are built from this one.
const std::filesystem::path kMatchAssets = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "tools/match_runner/testdata";
const std::string kSampleMatch = (kMatchAssets / "matches" / "sample_match.json").string();
const std::string kSampleReplay = (kMatchAssets / "matches" / "sample_match.replay.json").string();

// The exit code starts at -1, which is none of the command's codes (0, 1 and 2), so a result that
// was never filled in cannot pass for a success.
struct CallResult {
  int m_Exit = -1;
  std::string m_Out;
  std::string m_Err;
};

CallResult RunSim(std::vector<std::string> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CallResult result;
  // The environment holds references to the two streams, so they have to outlive the call; their
  // text is copied out afterwards. The test data stands in as the default assets, which is why
  // bench works here without --assets.
  result.m_Exit = RunSimCommand(arguments, {kMatchAssets, out, err});
  result.m_Out = out.str();
  result.m_Err = err.str();
  return result;
}

// The rest of the line that follows `prefix` at the start of a line, or
// nothing.
std::optional<std::string> ValueAfter(const std::string& text, const std::string& prefix) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 can match at the start of the line and nowhere else, so a prefix in
    // the middle of a line is passed over. The first matching line wins, and getline has already
    // dropped its newline.
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  }
  return std::nullopt;
}

bool AllOf(const std::string& text, const char* characters) {
  // Empty text fails on purpose: find_first_not_of finds nothing wrong with it, so without the
  // first test a missing value would count as well formed.
  return !text.empty() && text.find_first_not_of(characters) == std::string::npos;
}

std::filesystem::path TempFile(const std::string& name) {
  // The process id keeps test processes that run side by side off each other's files. Within one
  // process the same name gives the same path, so each test picks its own name. Nothing is created
  // here; the caller writes the file and removes it.
  return std::filesystem::temp_directory_path() / ("skarnhold_sim_test_" + std::to_string(::getpid()) + "_" + name);
}

TEST(SimCommandTest, EveryCommandHasHelp) {
  struct Case {
    std::vector<std::string> arguments;
    const char* starts;
  };
  // The replay case puts --help after a file name and leaves out the second document, so help has
  // to win over the check for missing arguments.
  const Case cases[] = {
      {{"--help"}, "usage: skarnhold-sim <command>"},
      {{"run", "--help"}, "usage: skarnhold-sim run MATCH.json"},
      {{"replay", "x.json", "--help"}, "usage: skarnhold-sim replay MATCH.json REPLAY.json"},
      {{"bench", "--help"}, "usage: skarnhold-sim bench [N]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const CallResult result = RunSim(c.arguments);
    EXPECT_EQ(result.m_Exit, kExitOk);
    EXPECT_EQ(result.m_Out.rfind(c.starts, 0), 0u) << result.m_Out;
  }
  EXPECT_NE(RunSim({"run", "--help"}).m_Out.find("--database FILE"), std::string::npos);
}

TEST(SimCommandTest, BadArgumentsAndFilesGiveAMessageAndExitTwo) {
  const std::filesystem::path notJson = TempFile("broken.json");
  // The text breaks off where a value should follow, so it does not parse as JSON. The one file
  // serves below as a bad match, a bad database and a bad record.
  WriteTextFile(notJson, "{\"matchData\": ");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // The seed lists sit on both sides of the required three, with two and four numbers. 99999999999
  // is made of digits alone but is larger than 4294967295, the most 32 bits can hold, so it must
  // be refused for its range.
  const Case cases[] = {
      {{}, "usage: skarnhold-sim"},
      {{"fly"}, "unknown command \"fly\""},
      {{"run"}, "run takes one match document"},
      {{"run", kSampleMatch, "--colour"}, "unknown option --colour"},
      {{"run", kSampleMatch, "--seeds"}, "--seeds needs a value"},
      {{"run", kSampleMatch, "--seeds", "1,2"}, "--seeds takes three numbers"},
      {{"run", kSampleMatch, "--seeds", "1,2,3,4"}, "--seeds takes three numbers"},
      {{"run", kSampleMatch, "--seeds", "1,x,3"}, "32-bit integers"},
      {{"run", kSampleMatch, "--seeds", "1,2,99999999999"}, "32-bit integers"},
      {{"run", kSampleMatch, "--json", "--json"}, "--json is given twice"},
      {{"run", "/nonexistent/match.json"}, "/nonexistent/match.json: no such file"},
      {{"run", notJson.string()}, "is not a valid match document"},
      {{"run", kSampleMatch, "--database", notJson.string()}, "is not a valid game database"},
      {{"replay", kSampleMatch}, "replay takes a match document and a recorded match"},
      {{"replay", kSampleMatch, notJson.string()}, "is not a valid recorded match"},
      {{"bench", "0"}, "positive number"},
      {{"bench", "ten"}, "positive number"},
      {{"bench", "1", "--assets", "/nonexistent"}, "no such file"},
  };
  for (const Case& c : cases) {
    // Traces the message and not arguments[0], because the first case has no arguments to index.
    SCOPED_TRACE(c.message);
    const CallResult result = RunSim(c.arguments);
    EXPECT_EQ(result.m_Exit, kExitFailure);
    EXPECT_NE(result.m_Err.find(c.message), std::string::npos) << result.m_Err;
  }
  std::filesystem::remove(notJson);
}

TEST(SimCommandTest, TheSameSeedsPlayTheSameMatch) {
  const CallResult first = RunSim({"run", kSampleMatch, "--seeds", "5,-6,7"});
  const CallResult second = RunSim({"run", kSampleMatch, "--seeds", "5,-6,7"});
  ASSERT_EQ(first.m_Exit, kExitOk) << first.m_Err;
  // The whole output is compared, so run must not print anything that varies between calls, such
  // as a time taken.
  EXPECT_EQ(first.m_Out, second.m_Out);
  EXPECT_NE(first.m_Out.find("match: PVP"), std::string::npos);
  EXPECT_NE(first.m_Out.find("round 1"), std::string::npos);
  EXPECT_NE(first.m_Out.find(" plays "), std::string::npos);
  const std::optional<std::string> end = ValueAfter(first.m_Out, "end: ");
  ASSERT_TRUE(end.has_value());
  // The state name ends at the first comma. Without a comma find gives npos, and substr then takes
  // the whole value.
  EXPECT_TRUE(AllOf(end->substr(0, end->find(',')), "ABCDEFGHIJKLMNOPQRSTUVWXYZ_")) << *end;
  const std::optional<std::string> checksum = ValueAfter(first.m_Out, "checksum: ");
  ASSERT_TRUE(checksum.has_value());
  const std::size_t open = checksum->find(" (0x");
  ASSERT_NE(open, std::string::npos);
  EXPECT_TRUE(AllOf(checksum->substr(0, open), "-0123456789")) << *checksum;
  // After the decimal number come 4 characters for the opening " (0x", 8 digits and 1 closing
  // bracket. For a checksum of -12, open is 3 and the whole value is 16 characters long.
  EXPECT_EQ(checksum->size(), open + 4 + 8 + 1) << *checksum;
}

// A match whose simulator refuses a side's round ends in ERROR: the run says
// so and fails, as the same match refused by the backend would.
TEST(SimCommandTest, AMatchThatEndsInErrorFailsTheRun) {
  // The sample content's match with every card of player 1's heroes the
  // first hero's first card: a round autoplay makes of them is refused.
  const std::filesystem::path assets = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets";
  nlohmann::json document = nlohmann::json::parse(ReadTextFile(assets / "matches" / "sample_match.json"));
  // Has to be a reference: the loop edits the heroes through it, and document is what gets written
  // out. With a copy the unchanged match would be played.
  nlohmann::json& heroes = document["matchData"]["m_HeroLineUp"]["m_HeroesPlayer1"];
  const nlohmann::json card = heroes[0]["m_Skills"][0]["m_DefId"];
  for (nlohmann::json& hero : heroes) {
    for (nlohmann::json& skill : hero["m_Skills"]) skill["m_DefId"] = card;
  }
  const std::filesystem::path refused = TempFile("refused.json");
  WriteTextFile(refused, document.dump());
  const CallResult result = RunSim({"run", refused.string(), "--seeds", "1,2,3", "--database",
                                    (assets / "database" / "sample_database.json").string()});
  // Code 1 and not 2 shows that the files were read and the match was played up to the refusal; a
  // document that failed to load would give kExitFailure.
  EXPECT_EQ(result.m_Exit, kExitMatchError) << result.m_Out << result.m_Err;
  EXPECT_NE(result.m_Out.find("end: ERROR"), std::string::npos) << result.m_Out;
  EXPECT_NE(result.m_Err.find("skarnhold-sim: the match ended with ERROR: the round of player "), std::string::npos)
      << result.m_Err;
  std::filesystem::remove(refused);
}

TEST(SimCommandTest, JsonOutputIsOneObjectPerLineEndingWithTheOutcome) {
  const CallResult result =
      RunSim({"run", (kMatchAssets / "matches" / "sample_raid.json").string(), "--seeds", "1,2,3", "--json"});
  ASSERT_EQ(result.m_Exit, kExitOk) << result.m_Err;
  std::istringstream lines(result.m_Out);
  std::string line;
  std::vector<nlohmann::json> objects;
  while (std::getline(lines, line)) objects.push_back(nlohmann::json::parse(line));
  ASSERT_GT(objects.size(), 2u);
  bool sawEvent = false;
  // Stops before the last object, which is the outcome and is checked separately below.
  for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
    EXPECT_TRUE(objects[i].contains("state"));
    EXPECT_TRUE(objects[i]["characters"].is_array());
    // A single line may have no events, so one line with some is enough. A missing key counts as
    // empty too, since operator[] on a non-const object inserts null.
    sawEvent = sawEvent || !objects[i]["events"].empty();
  }
  EXPECT_TRUE(sawEvent);
  EXPECT_TRUE(objects.back().contains("endState"));
  EXPECT_TRUE(objects.back().contains("checksum"));
}

TEST(SimCommandTest, ARunsRecordingReplaysAndAgrees) {
  const std::filesystem::path record = TempFile("record.json");
  const std::string training = (kMatchAssets / "matches" / "sample_training.json").string();
  ASSERT_EQ(RunSim({"run", training, "--seeds", "9,8,7", "--replay-out", record.string()}).m_Exit, kExitOk);
  // No --seeds are passed here, so what the replay needs to play the match again has to come from
  // the two files.
  const CallResult replayed = RunSim({"replay", training, record.string()});
  EXPECT_EQ(replayed.m_Exit, kExitOk) << replayed.m_Out << replayed.m_Err;
  EXPECT_NE(replayed.m_Out.find("the replay agrees"), std::string::npos);
  std::filesystem::remove(record);
}

TEST(SimCommandTest, TheRecordedSampleReplayAgrees) {
  const CallResult result = RunSim({"replay", kSampleMatch, kSampleReplay});
  EXPECT_EQ(result.m_Exit, kExitOk)
      << result.m_Out << result.m_Err
      << "\nWhen the simulator's rules changed on purpose, record the sample again: skarnhold-sim run "
         "tools/match_runner/testdata/matches/sample_match.json --seeds 1,2,3 --replay-out "
         "tools/match_runner/testdata/matches/sample_match.replay.json";
}

TEST(SimCommandTest, AChangedByteOfTheRecordedActionsIsFound) {
  std::string text = ReadTextFile(kSampleReplay);
  // The first round's first action, in the record's parsed form (which is
  // what is read back): aim it at another enemy.
  std::size_t at = text.find("\"m_Actions1\": {");
  ASSERT_NE(at, std::string::npos);
  at = text.find("\"target\": ", at);
  ASSERT_NE(at, std::string::npos);
  // A reference into text, so the assignment below changes one character in place and the rest of
  // the record stays as it was.
  char& digit = text[at + std::string("\"target\": ").size()];
  ASSERT_TRUE(digit >= '3' && digit <= '5') << "an enemy of player 1";
  // 3 and 4 become 5, and 5 becomes 4, so the target always changes and still lies within 3 to 5.
  digit = digit == '5' ? '4' : '5';
  const std::filesystem::path changed = TempFile("changed.json");
  WriteTextFile(changed, text);

  const CallResult result = RunSim({"replay", kSampleMatch, changed.string()});
  // The newline in the text searched for below matters: without it, round 10 or 12 would match as
  // well.
  EXPECT_EQ(result.m_Exit, kExitDiffers) << result.m_Out << result.m_Err;
  // Every enemy is alive in the first round, so the other aim is a legal
  // one: the round is played, not refused, and its blow lands elsewhere.
  EXPECT_NE(result.m_Out.find("first round that differs: 1\n"), std::string::npos) << result.m_Out;
  EXPECT_EQ(result.m_Out.find("ended with ERROR"), std::string::npos) << result.m_Out;
  std::filesystem::remove(changed);
}

TEST(SimCommandTest, BenchPrintsItsSpeedAndTheSameSignatureEveryRun) {
  const CallResult first = RunSim({"bench", "8"});
  const CallResult second = RunSim({"bench", "8"});
  ASSERT_EQ(first.m_Exit, kExitOk) << first.m_Err;
  const std::optional<std::string> speed = ValueAfter(first.m_Out, "matches per second: ");
  ASSERT_TRUE(speed.has_value());
  EXPECT_TRUE(AllOf(*speed, "0123456789.")) << *speed;
  // The signature is the last line.
  const std::string marker = "signature: ";
  // Searches from the end and takes everything after the marker, so any output printed after the
  // signature would break the length check.
  const std::size_t at = first.m_Out.rfind(marker);
  ASSERT_NE(at, std::string::npos);
  const std::string signature = first.m_Out.substr(at + marker.size());
  // 16 hex digits and the closing newline make 17.
  EXPECT_EQ(signature.size(), 17u) << signature;
  EXPECT_TRUE(AllOf(signature.substr(0, 16), "0123456789abcdef")) << signature;
  EXPECT_EQ(signature.back(), '\n');
  EXPECT_NE(second.m_Out.find(marker + signature), std::string::npos);
  // A different set of matches signs differently.
  EXPECT_EQ(RunSim({"bench", "9"}).m_Out.find(marker + signature), std::string::npos);
}

// The outcomes of the default set (400 seeded matches of every mode), as
// the simulator computed them when the set was made and as g++ and clang,
// Debug and Release, all compute them. Speed work on the simulator must
// leave every one of them as it was: the backend plays the same matches.
constexpr const char* kBenchSignature = "d7ac9a00f3b9b0b8";

TEST(SimCommandTest, TheDefaultBenchSetKeepsItsOutcomes) {
  const CallResult result = RunSim({"bench", "--assets", kMatchAssets.string()});
  ASSERT_EQ(result.m_Exit, kExitOk) << result.m_Err;
  // Compared as optionals, so a missing signature line fails the test without a null value being
  // read. ValueAfter leaves out the newline, so the 16 digits match the constant directly.
  EXPECT_EQ(ValueAfter(result.m_Out, "signature: "), std::optional<std::string>(kBenchSignature))
      << result.m_Out
      << "\nA change of the simulator changed the outcome of a match; the backend plays the same matches, so "
         "unless the change of outcome is intended, it is a fault. When it is intended (a rule change agreed with "
         "the backend), print the new signature with `skarnhold-sim bench --assets tools/match_runner/testdata` "
         "(its last line) and write it into kBenchSignature in tools/match_runner/sim_command_test.cpp.";
}

}  // namespace
}  // namespace tools
