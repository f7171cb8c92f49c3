/*
 * Runs the command-line tool in process, through RunSimCommand, against the sample set in the
 * source tree and against faulty test sets. The tests tie three things together: the content set,
 * the database document exported from it, and the recorded results (a replay and a bench
 * signature). A change of the set can therefore fail several tests until the document, the replay
 * and the signature are made again. Files the tests write go into temporary folders, so the source
 * tree is only read.
 */
#include "tools/content_database/content_database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/defs/mastery_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "sim/database/game_database.h"
#include "tools/content_check/content_folder.h"
#include "tools/content_database/content_description.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/sim_command.h"

namespace tools {
namespace {

// SKARNHOLD_SOURCE_DIR must be defined when this file is compiled, as text a path can be made
// from.
const std::filesystem::path kSourceTree = SKARNHOLD_SOURCE_DIR;
const std::filesystem::path kAssets = kSourceTree / "assets";

struct Result {
  int m_Exit = -1;
  std::string m_Out;
  std::string m_Err;
};

// Runs one command line, given without the program's name, and catches both streams. kAssets is
// handed over as the default assets folder, so a command such as "bench" needs no path.
Result Call(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  Result result;
  result.m_Exit = RunSimCommand(arguments, {kAssets, out, err});
  result.m_Out = out.str();
  result.m_Err = err.str();
  return result;
}

std::optional<std::string> LineAfter(const std::string& text, const std::string& prefix) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind from position 0 matches only at the start of the line. For "rounds: 7" and the prefix
    // "rounds: " the result is "7"; the first matching line wins.
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  }
  return std::nullopt;
}

// A fresh folder of its own under the temporary directory; every folder
// made goes when the process ends, also after a test that stopped short of
// its own clean-up.
std::filesystem::path TempFolder(const std::string& name) {
  struct MadeFolders {
    std::vector<std::filesystem::path> paths;
    ~MadeFolders() {
      std::error_code ignored;
      // The overload with an error code reports failure without throwing, as an exception leaving
      // a destructor would end the process.
      for (const std::filesystem::path& path : paths) std::filesystem::remove_all(path, ignored);
    }
  };
  static MadeFolders made;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("skarnhold_content_test_" + std::to_string(::getpid()) + "_" + name);
  // Clears what an earlier call with the same name left; the process id in the path keeps parallel
  // test processes apart.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  made.paths.push_back(folder);
  return folder;
}

const char* const kSampleMatches[] = {"sample_match.json", "sample_raid.json", "sample_endless.json",
                                      "sample_training.json"};

TEST(ContentDatabaseTest, TheSampleSetHasNoFaults) {
  const Result result = Call({"content", "check", kAssets.string()});
  EXPECT_EQ(result.m_Exit, kExitOk) << result.m_Out << result.m_Err;
  // The newline ties the match to a line start. The count is pinned: adding or removing a skill in
  // the sample set means changing the 40 here.
  EXPECT_NE(result.m_Out.find("\nskill: 40 (skill_0001"), std::string::npos) << result.m_Out;
}

TEST(ContentDatabaseTest, TheSampleSetPlaysAMatchOfEveryModeToItsEnd) {
  for (const char* name : kSampleMatches) {
    SCOPED_TRACE(name);
    const Result result =
        Call({"run", (kAssets / "matches" / name).string(), "--seeds", "1,2,3", "--content", kAssets.string()});
    ASSERT_EQ(result.m_Exit, kExitOk) << result.m_Err;
    EXPECT_TRUE(LineAfter(result.m_Out, "end: ").has_value()) << result.m_Out;
    EXPECT_NE(result.m_Out.find(" plays "), std::string::npos);
    // Long enough to be a match, not a one-round sweep.
    const std::optional<std::string> rounds = LineAfter(result.m_Out, "rounds: ");
    ASSERT_TRUE(rounds.has_value());
    // std::stoi reads the leading digits and throws when there are none, which also fails the
    // test.
    EXPECT_GE(std::stoi(*rounds), 5) << *rounds;
  }
}

// Covers two promises: the same bench run twice gives the same signature, and playing from the set
// gives the same outcomes as playing from its exported document.
TEST(ContentDatabaseTest, BenchOnTheContentSetEqualsBenchOnItsExport) {
  const Result first = Call({"bench", "24", "--content", kAssets.string()});
  const Result second = Call({"bench", "24", "--content", kAssets.string()});
  ASSERT_EQ(first.m_Exit, kExitOk) << first.m_Err;
  const std::optional<std::string> signature = LineAfter(first.m_Out, "signature: ");
  // Needed before the comparisons, since two missing signatures would compare equal as empty
  // optionals.
  ASSERT_TRUE(signature.has_value());
  EXPECT_EQ(LineAfter(second.m_Out, "signature: "), signature);

  // The same matches beside the exported document instead of the set.
  const std::filesystem::path folder = TempFolder("export");
  // Copying a directory without options creates the target and takes only the files directly in
  // it, not the contents of subfolders.
  std::filesystem::copy(kAssets / "matches", folder / "matches");
  std::filesystem::create_directories(folder / "database");
  const Result exported = Call({"content", "export-database", kAssets.string(), "--out",
                                (folder / "database" / "sample_database.json").string()});
  ASSERT_EQ(exported.m_Exit, kExitOk) << exported.m_Err;
  // The folder has the layout of the assets folder, with the export under the bundled database's
  // name, so --assets puts it in place of kAssets.
  const Result onExport = Call({"bench", "24", "--assets", folder.string()});
  ASSERT_EQ(onExport.m_Exit, kExitOk) << onExport.m_Err;
  EXPECT_EQ(LineAfter(onExport.m_Out, "signature: "), signature);
  std::filesystem::remove_all(folder);
}

TEST(ContentDatabaseTest, TheBundledDatabaseIsTheExportOfTheContentSet) {
  const std::filesystem::path out = TempFolder("bundled") / "database.json";
  const Result exported = Call({"content", "export-database", "--out", out.string()});
  ASSERT_EQ(exported.m_Exit, kExitOk) << exported.m_Err;
  // Compared as whole texts, through EXPECT_TRUE so that a difference prints the hint and not two
  // whole documents.
  EXPECT_TRUE(ReadTextFile(out) == ReadTextFile(kAssets / "database" / "sample_database.json"))
      << "assets/database/sample_database.json is not the export of the content set in assets/. After a change of "
         "the set, write it again: skarnhold-sim content export-database assets --out "
         "assets/database/sample_database.json (and record the sample replay again, see the replay test).";
  std::filesystem::remove_all(out.parent_path());
}

// The outcomes of the default bench set on the bundled sample content, as
// the simulator computes them. A change of the content set or of the
// simulator changes it: the first is remade on purpose (export the
// database, record the replay, pin the new signature), the second is a
// fault unless agreed with the backend (see the fixture set's pinned test).
constexpr const char* kSampleBenchSignature = "5397e040a3b29b72";

TEST(ContentDatabaseTest, TheSampleBenchSetKeepsItsOutcomes) {
  const Result result = Call({"bench"});
  ASSERT_EQ(result.m_Exit, kExitOk) << result.m_Err;
  // A missing signature line gives an empty optional, which differs from the pinned value and
  // fails too.
  EXPECT_EQ(LineAfter(result.m_Out, "signature: "), std::optional<std::string>(kSampleBenchSignature))
      << result.m_Out
      << "\nWhen the sample content set changed on purpose, export its database again, then print the new "
         "signature with `skarnhold-sim bench` and write it into kSampleBenchSignature in "
         "tools/content_database/content_database_test.cpp.";
}

// On the bundled database and on the set it is exported from.
TEST(ContentDatabaseTest, TheRecordedSampleReplayAgrees) {
  const std::vector<std::string> replay = {"replay", (kAssets / "matches" / "sample_match.json").string(),
                                           (kAssets / "matches" / "sample_match.replay.json").string()};
  std::vector<std::string> onContent = replay;
  // Same match and replay, but the database is converted from the set on the spot; both runs must
  // agree with the record.
  onContent.insert(onContent.end(), {"--content", kAssets.string()});
  for (const std::vector<std::string>& arguments : {replay, onContent}) {
    const Result result = Call(arguments);
    EXPECT_EQ(result.m_Exit, kExitOk)
        << result.m_Out << result.m_Err
        << "\nAfter a change of the content set, record the sample again: skarnhold-sim run "
           "assets/matches/sample_match.json --seeds 1,2,3 --replay-out assets/matches/sample_match.replay.json";
  }
}

// Running a match, running the bench and exporting must each refuse a faulty set and say which
// definition is at fault.
TEST(ContentDatabaseTest, ASetThatDoesNotConvertIsRefusedNamingTheDefinition) {
  struct Case {
    const char* folder;
    const char* names;
  };
  const Case cases[] = {
      {"content/testdata/database/labels", "Hero variant hero_0009_variant_01 has no parent hero"},
      {"content/testdata/database/bad_input", "definition Lost Rune (perk_0001), field m_Skill, id skill_9999"},
  };
  const std::string match = (kAssets / "matches" / "sample_match.json").string();
  // TempFolder has made the parent folder, so the file's absence at the end comes from the refusal
  // and not from a missing directory.
  const std::string out = (TempFolder("refused") / "database.json").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = (kSourceTree / c.folder).string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"run", match, "--seeds", "1,2,3", "--content", folder},
          std::vector<std::string>{"bench", "1", "--content", folder},
          std::vector<std::string>{"content", "export-database", folder, "--out", out}}) {
      const Result result = Call(arguments);
      EXPECT_EQ(result.m_Exit, kExitFailure) << arguments[0];
      EXPECT_NE(result.m_Err.find("does not convert"), std::string::npos) << result.m_Err;
      EXPECT_NE(result.m_Err.find(c.names), std::string::npos) << result.m_Err;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST(ContentDatabaseTest, DescribePrintsTheTextWhatALabelShowsAndItsLint) {
  const Result result = Call({"content", "describe", "skill_0001", "perk_0001", "--level", "3"});
  ASSERT_EQ(result.m_Exit, kExitOk) << result.m_Err;
  // The level appears in the heading because --level was given, and the text line must follow
  // directly.
  EXPECT_NE(result.m_Out.find("skill_0001 (skill Cinder Cleave, level 3)\ntext: "), std::string::npos) << result.m_Out;
  EXPECT_NE(result.m_Out.find("perk_0001 (perk "), std::string::npos) << result.m_Out;
  for (const char* line : {"\nshown: ", "\nlint: "}) EXPECT_NE(result.m_Out.find(line), std::string::npos) << line;

  // A mixed list: the known id is still described on the output stream, while the unknown one
  // fails the command and is named on the error stream.
  const Result unknown = Call({"content", "describe", "skill_0001", "hero_0001"});
  EXPECT_EQ(unknown.m_Exit, kExitFailure);
  EXPECT_NE(unknown.m_Out.find("skill_0001 (skill "), std::string::npos);
  EXPECT_NE(unknown.m_Err.find("hero_0001 is no skill, perk, power or mastery"), std::string::npos) << unknown.m_Err;
}

TEST(ContentDatabaseTest, EveryTextOfTheSampleSetIsWhole) {
  std::vector<std::string> ids;
  {
    // Loaded in a block of its own, so this folder is gone before DescribeContent loads the set
    // again; the ids are copied strings and outlive it.
    ContentFolder content(kAssets);
    ASSERT_TRUE(content.Finished());
    const AddressableManager& definitions = content.Definitions();
    for (const SkillDef* def : definitions.GetAllSkills()) ids.push_back(def->m_Id);
    for (const PerkDef* def : definitions.GetAllPerks()) ids.push_back(def->m_Id);
    for (const PowerDef* def : definitions.GetAllPowers()) ids.push_back(def->m_Id);
    for (const MasteryDef* def : definitions.GetAllMasteries()) ids.push_back(def->m_Id);
  }
  // Keeps the loop below from passing on a near-empty set. The 40 skills alone would not be
  // enough.
  ASSERT_GT(ids.size(), 60u);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(DescribeContent(kAssets, ids, std::nullopt, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string id;
  for (std::string line; std::getline(lines, line);) {
    // Remembers the heading of the definition being read, such as one starting "perk_0001 (perk ",
    // only to name it in a failure message.
    if (line.find(" (") != std::string::npos && line.rfind("text: ", 0) != 0 && line.rfind("shown: ", 0) != 0) {
      id = line;
    }
    EXPECT_EQ(line.find("#error"), std::string::npos) << id << ": " << line;
    EXPECT_EQ(line.find("ERROR"), std::string::npos) << id << ": " << line;
    // The one odd closer the texts keep as written.
    if (line.rfind("lint: ", 0) == 0 && line != "lint: none") {
      EXPECT_NE(line.find("</font>"), std::string::npos) << id << ": " << line;
    }
  }
}

TEST(ContentDatabaseTest, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const std::string match = (kAssets / "matches" / "sample_match.json").string();
  // Each row is one faulty command line and a piece of the message it must give. A level of 0 and
  // a level that is no number get the same answer.
  const Case cases[] = {
      {{"content", "export-database", kAssets.string()}, "export-database needs --out FILE"},
      {{"content", "export-database", "a", "b", "--out", "c"}, "at most one content folder"},
      {{"content", "export-database", "--out"}, "--out needs a value"},
      {{"run", match, "--database", "x.json", "--content", kAssets.string()}, "give one"},
      {{"run", match, "--content"}, "--content needs a value"},
      {{"content", "describe"}, "describe takes one or more definition ids"},
      {{"content", "describe", "skill_0001", "--level", "0"}, "--level takes a level of 1 or more"},
      {{"content", "describe", "skill_0001", "--level", "x"}, "--level takes a level of 1 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Result result = Call(c.arguments);
    EXPECT_EQ(result.m_Exit, kExitFailure);
    EXPECT_NE(result.m_Err.find(c.message), std::string::npos) << result.m_Err;
  }
}

}  // namespace
}  // namespace tools
