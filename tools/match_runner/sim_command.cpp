/*
 * Turns the command line into one of the simulator tools and its result into an exit code.
 * RunSimCommand answers help requests itself and otherwise passes the arguments to the function of
 * the command, which splits them, loads what it needs, does the work and writes to the streams of
 * the environment. Bad arguments, bad files and other failures travel as exceptions and become
 * messages in RunSimCommand alone. Running and replaying share LoadMatch, which settles where the
 * game database comes from.
 */
#include "tools/match_runner/sim_command.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

#include "platform/cli/command_line.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/values/deterministic_random.h"
#include "tools/content_check/content_check.h"
#include "tools/content_database/content_database.h"
#include "tools/content_database/content_description.h"
#include "tools/match_runner/bench_suite.h"
#include "tools/match_runner/documents.h"
#include "tools/match_runner/match_report.h"
#include "tools/match_runner/match_runner.h"

namespace tools {

namespace {

// Printed for a bare call, for help and after an unknown command. The options named here and in
// the longer texts below are repeated by hand in the SplitArguments calls, so the two have to
// change together.
constexpr const char* kUsage =
    "usage: skarnhold-sim <command> [arguments]\n"
    "\n"
    "commands:\n"
    "  run MATCH.json [--seeds A,B,C] [--database FILE | --content DIR] [--replay-out FILE] [--json]\n"
    "      play a match with the computer choosing for both sides\n"
    "  replay MATCH.json REPLAY.json [--database FILE | --content DIR]\n"
    "      play a recorded match back and check its end state and checksum\n"
    "  bench [N] [--assets DIR] [--content DIR]\n"
    "      play a fixed set of seeded matches and print their speed and signature\n"
    "  content check [ASSETS]\n"
    "      load every definition of a content folder and name each fault\n"
    "  content export-database [ASSETS] --out FILE\n"
    "      write the game database converted from a content folder\n"
    "  content describe ID... [--level N] [--content DIR]\n"
    "      print the texts of skills, perks, powers and masteries\n"

    "\n"
    "\"skarnhold-sim <command> --help\" describes a command.\n";

// Appended to the help of both run and replay, which choose their database the same way.
constexpr const char* kDatabaseHelp =
    "A match document is {\"database\": NAME, \"matchData\": {...}}: NAME is the file\n"
    "name of its game database in the \"database\" folder beside the document's\n"
    "folder (assets/matches/sample_match.json names a file of assets/database/).\n"
    "--database FILE uses FILE instead. --content DIR converts the database from\n"
    "the content set in DIR (its catalogue files, as the client loads them)\n"
    "instead; a set that does not load or convert is refused, naming the\n"
    "definitions at fault.\n";

constexpr const char* kRunHelp =
    "usage: skarnhold-sim run MATCH.json [--seeds A,B,C] [--database FILE | --content DIR] [--replay-out FILE]\n"
    "                         [--json]\n"
    "\n"
    "Plays the match of MATCH.json. The local side (player 1) is played by the\n"
    "simulator's autoplay and buys what it can afford in a raid's perk shop; the\n"
    "other side is chosen by the simulator as in any match against the game.\n"
    "Against a person (m_AgainstPlayer) and in SANDBOX autoplay chooses no\n"
    "skills, so such a match runs out of rounds.\n"
    "Prints the combat log round by round, then the end state, the scores and\n"
    "the checksum. Exit code 1 when the match ends in ERROR (a side's round was\n"
    "refused), naming the side and the code.\n"
    "\n"
    "  --seeds A,B,C      the match's three start seeds (32-bit integers); the\n"
    "                     rounds' seeds are drawn from a generator seeded from\n"
    "                     them, so the same seeds play the same match. Without\n"
    "                     it the seeds are drawn from the clock and printed.\n"
    "  --database FILE    the game database document to use\n"
    "  --content DIR      convert the game database from the content set in DIR\n"
    "  --replay-out FILE  write the recorded match (replay, end state, checksum\n"
    "                     and every round's fingerprint) for \"replay\"\n"
    "  --json             print each state snapshot as one JSON line instead of\n"
    "                     the log, and the end as a last JSON line\n"
    "\n";

constexpr const char* kReplayHelp =
    "usage: skarnhold-sim replay MATCH.json REPLAY.json [--database FILE | --content DIR]\n"
    "\n"
    "Plays the recorded match REPLAY.json (written by \"run --replay-out\") on the\n"
    "match of MATCH.json and compares every round's end, the end state and the\n"
    "checksum with the record. Exit code 0 when they agree, 1 when they differ\n"
    "(the first round that differs is printed), 2 for bad arguments or files.\n"
    "\n"
    "  --database FILE    the game database document to use\n"
    "  --content DIR      convert the game database from the content set in DIR\n"
    "\n";

constexpr const char* kBenchHelp =
    "usage: skarnhold-sim bench [N] [--assets DIR] [--content DIR]\n"
    "\n"
    "Plays N matches (default 400) going round a fixed set (player against\n"
    "player, raid stages with the perk shop, an endless run, a scripted\n"
    "training), each with the next start seeds of a fixed sequence, and prints\n"
    "\"matches per second: X\" and, last, \"signature: \" and 16 hex digits that\n"
    "fold every end state and checksum.\n"
    "\n"
    "  --assets DIR       the assets folder holding matches/ and database/\n"
    "  --content DIR      play every match on the game database converted from\n"
    "                     the content set in DIR instead of the documents' own\n"
    "\n";

constexpr const char* kExportHelp =
    "usage: skarnhold-sim content export-database [ASSETS] --out FILE\n"
    "\n"
    "Loads the content set of the folder ASSETS (the bundled assets when not\n"
    "given) as the client's start-up does, converts it into the simulator's game\n"
    "database and writes that database document to FILE, as match documents\n"
    "name it. A set that does not load or convert is refused (exit 2), naming\n"
    "the definitions at fault.\n";

constexpr const char* kDescribeHelp =
    "usage: skarnhold-sim content describe ID... [--level N] [--content DIR]\n"
    "\n"
    "Prints, for each skill, perk, power or mastery id, its description text as\n"
    "the cards show it (a skill at level N, its rarity's first level without\n"
    "--level; a power at level N and a mastery at quality N, the first\n"
    "without; a perk as its tooltip), then the text a label shows of it and\n"
    "every rich-text fault found in it. The definitions come from the content\n"
    "set in DIR (the bundled assets when not given). Exit 2 for an id that\n"
    "names none of these.\n";

// The bench help text quotes this number and has to change with it.
constexpr int32_t kDefaultBenchMatches = 400;

// Marks a mistake in the arguments, as against one in a file: RunSimCommand adds a pointer to the
// command's --help to its message.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool IsHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

// The whole text must be one decimal number that fits 32 bits. "-5" is taken; "", "12x", " 12",
// "+5" and "2147483648" are not, since from_chars skips no blanks, knows no plus sign and reports
// overflow.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// Cuts the text at its commas. For "11,12,13" the pieces start at 0, 3 and 6, and the last runs to
// the end of the text.
StartSeeds ParseSeeds(const std::string& text) {
  StartSeeds seeds{};
  std::size_t begin = 0;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::size_t comma = text.find(',', begin);
    const bool last = i + 1 == seeds.size();
    // The first two numbers must be followed by a comma and the third must not: "1,2" fails at the
    // second number, "1,2,3,4" at the third.
    if (last != (comma == std::string::npos)) throw UsageError("--seeds takes three numbers: A,B,C");
    const std::optional<int32_t> value = ParseInt(text.substr(begin, last ? std::string::npos : comma - begin));
    if (!value) throw UsageError("--seeds takes three 32-bit integers, not \"" + text + "\"");
    seeds[i] = *value;
    // After the last number comma is npos and this wraps to 0, but the loop ends there and begin
    // is not read again.
    begin = comma + 1;
  }
  return seeds;
}

// Splits arguments into positional ones and options with a value; flags
// are options without one.
struct Arguments {
  std::vector<std::string> m_Positional;
  // A flag is stored with an empty value.
  std::vector<std::pair<std::string, std::optional<std::string>>> m_Options;

  // Empty both for an option that was not given and for a flag, so flags are asked for with Has.
  std::optional<std::string> Value(const std::string& name) const {
    for (const auto& [option, value] : m_Options) {
      if (option == name) return value;
    }
    return std::nullopt;
  }
  bool Has(const std::string& name) const {
    for (const auto& option : m_Options) {
      if (option.first == name) return true;
    }
    return false;
  }
};

// The index first skips the words that name the command: 1 for "run", 2 for "content describe".
Arguments SplitArguments(const std::vector<std::string>& arguments, std::size_t first,
                         const std::vector<std::string>& withValue, const std::vector<std::string>& flags) {
  // A problem found by the command line parser is thrown on as a UsageError, so it gets the same
  // message and --help hint as the checks made here.
  try {
    const platform::CommandLine line({arguments.begin() + static_cast<std::ptrdiff_t>(first), arguments.end()},
                                     {withValue, flags, false});
    Arguments split;
    split.m_Positional = line.Positional();
    for (const std::string& name : flags) {
      if (line.Has(name)) split.m_Options.emplace_back(name, std::nullopt);
    }
    for (const std::string& name : withValue) {
      // Only options that were given are entered, which is what lets Has and Value tell them from
      // absent ones.
      if (line.Has(name)) split.m_Options.emplace_back(name, line.Value(name));
    }
    return split;
  } catch (const platform::CommandLineProblem& problem) {
    throw UsageError(problem.what());
  }
}

// Keeps the database alive beside the match; the simulator is handed a reference to it, so this
// must last until the match is played.
struct LoadedMatch {
  std::shared_ptr<const Raid::MatchData> m_Match;
  std::unique_ptr<Raid::GameDatabase> m_Database;
};

// The database comes from the content set when one is named, else from the
// document (or the override).
LoadedMatch LoadMatch(const std::filesystem::path& documentPath, const std::optional<std::string>& databaseOverride,
                      const std::optional<std::string>& content = std::nullopt) {
  // Checked before any file is read, so the contradiction is reported even when the document is
  // missing.
  if (databaseOverride && content) throw UsageError("--database and --content name two databases; give one");
  MatchDocument document = LoadMatchDocument(documentPath);
  LoadedMatch loaded;
  // Only the match data of the document is used here; the database it names is not looked up.
  if (content) {
    loaded.m_Database = LoadContentDatabase(*content);
    loaded.m_Match = std::move(document.m_MatchData);
    return loaded;
  }
  const std::optional<std::filesystem::path> override =
      databaseOverride ? std::optional<std::filesystem::path>(*databaseOverride) : std::nullopt;
  loaded.m_Database = LoadDatabase(ResolveDatabasePath(document, documentPath, override));
  loaded.m_Match = std::move(document.m_MatchData);
  return loaded;
}

// Output goes out while the match is played: the observer writes each snapshot as it comes, and
// the summary and the recording follow at the end.
int Run(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  const Arguments split =
      SplitArguments(arguments, 1, {"--seeds", "--database", "--content", "--replay-out"}, {"--json"});
  if (split.m_Positional.size() != 1) throw UsageError("run takes one match document");
  StartSeeds seeds{};
  if (const std::optional<std::string> text = split.Value("--seeds")) {
    seeds = ParseSeeds(*text);
  } else {
    // These seeds appear in the heading below, so a run without --seeds can be played again by
    // passing them in.
    DeterministicRandom clock = DeterministicRandom::FromClock();
    // A braced list is evaluated from left to right, so the draws fall to the seeds in order.
    seeds = {clock.Next(), clock.Next(), clock.Next()};
  }
  const bool json = split.Has("--json");
  const LoadedMatch loaded = LoadMatch(split.m_Positional[0], split.Value("--database"), split.Value("--content"));

  std::ostream& out = environment.m_Out;
  const Raid::SimConfig& config = *loaded.m_Match->m_SimConfig;
  // Left out with --json, where each line of the output has to be a JSON object.
  if (!json) {
    out << "match: " << SimulationTypeName(config.m_SimulationType) << " " << config.m_RaidDefId.value_or("-")
        << ", seeds " << seeds[0] << "," << seeds[1] << "," << seeds[2] << "\n";
  }
  CombatLog log(out);
  PlayOptions options;
  // Fingerprints are needed only in a recording, and tracking them costs work in each round.
  options.m_TrackRounds = split.Has("--replay-out");
  // Captures the log, the stream and the json flag by reference; they are locals of this function
  // and outlive the PlayMatch call.
  options.m_Observer = [&](const Raid::SimulatorStateSnapshot& snapshot, const Raid::Simulator&) {
    if (json) {
      out << SnapshotJsonLine(snapshot) << "\n";
    } else {
      log.Add(snapshot);
    }
  };
  const MatchOutcome outcome = PlayMatch(*loaded.m_Database, loaded.m_Match, seeds, options);
  if (json) {
    out << OutcomeJsonLine(outcome) << "\n";
  } else {
    WriteSummary(out, outcome);
  }
  // Written before the outcome is judged, so a match that stopped early or ended in ERROR leaves
  // its recording too, ready to be replayed.
  if (const std::optional<std::string> path = split.Value("--replay-out")) {
    WriteTextFile(*path, SerializeRecordedMatch(RecordOf(outcome)) + "\n");
    if (!json) out << "recorded: " << *path << "\n";
  }
  // Comes before the ERROR check: a match that did not end gets its own reason and exit code.
  if (!outcome.m_Unfinished.empty()) {
    environment.m_Err << "skarnhold-sim: the match did not end: " << outcome.m_Unfinished << "\n";
    return kExitFailure;
  }
  if (outcome.m_EndState == Raid::EndState::ERROR) {
    // Names the side at fault from a single flag: player 1 when it is set, otherwise player 2.
    environment.m_Err << "skarnhold-sim: the match ended with ERROR: the round of player "
                      << (outcome.m_Player1Error ? 1 : 2) << " was refused (code "
                      << static_cast<int>(outcome.m_ErrorCode) << ")\n";
    return kExitMatchError;
  }
  return kExitOk;
}

// Plays the record without an observer, so only the two results and the verdict are printed.
// PlayReplay tracks rounds by itself, which gives CompareWithRecord its round list.
int Replay(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  const Arguments split = SplitArguments(arguments, 1, {"--database", "--content"}, {});
  if (split.m_Positional.size() != 2) throw UsageError("replay takes a match document and a recorded match");
  const LoadedMatch loaded = LoadMatch(split.m_Positional[0], split.Value("--database"), split.Value("--content"));
  const RecordedMatch recorded = LoadRecordedMatch(split.m_Positional[1]);
  const MatchOutcome replayed = PlayReplay(*loaded.m_Database, loaded.m_Match, *recorded.m_Replay);
  const ReplayVerdict verdict = CompareWithRecord(recorded, replayed);

  std::ostream& out = environment.m_Out;
  out << "recorded: " << EndStateName(recorded.m_EndState) << ", checksum " << recorded.m_Checksum << "\n";
  out << "replayed: " << EndStateName(replayed.m_EndState) << ", checksum " << replayed.m_Checksum << "\n";
  // An ERROR does not settle the exit code here: if the recorded match ended the same way, the
  // replay still agrees.
  if (replayed.m_EndState == Raid::EndState::ERROR) {
    out << "the replayed match ended with ERROR: the round of player " << (replayed.m_Player1Error ? 1 : 2)
        << " was refused (code " << static_cast<int>(replayed.m_ErrorCode) << ")\n";
  }
  if (verdict.m_Agrees) {
    out << "the replay agrees\n";
    return kExitOk;
  }
  // Absent when only the end of the match, the end state or the checksum differs; the explanation
  // then stands alone.
  if (verdict.m_FirstDifferingRound) out << "first round that differs: " << *verdict.m_FirstDifferingRound << "\n";
  out << "the replay differs: " << verdict.m_Explanation << "\n";
  // A replay that ran out says more about the difference than the verdict does, so its reason is
  // added.
  if (!replayed.m_Unfinished.empty()) out << "unfinished: " << replayed.m_Unfinished << "\n";
  return kExitDiffers;
}

// Loads the whole set before RunBench is called, so reading and converting files takes place
// outside it.
int Bench(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  const Arguments split = SplitArguments(arguments, 1, {"--assets", "--content"}, {});
  if (split.m_Positional.size() > 1) throw UsageError("bench takes at most one number");
  int32_t count = kDefaultBenchMatches;
  if (!split.m_Positional.empty()) {
    const std::optional<int32_t> parsed = ParseInt(split.m_Positional[0]);
    // Refuses zero and negative counts as well as text that is not a number.
    if (!parsed || *parsed < 1) throw UsageError("bench takes a positive number of matches");
    count = *parsed;
  }
  const std::filesystem::path assets =
      split.Value("--assets") ? std::filesystem::path(*split.Value("--assets")) : environment.m_DefaultAssets;

  // A content set is converted once and shared by every match.
  std::shared_ptr<const Raid::GameDatabase> content;
  if (const std::optional<std::string> folder = split.Value("--content")) content = LoadContentDatabase(*folder);
  std::vector<BenchMatch> set;
  for (const std::string& name : BenchDocumentNames()) {
    // The documents are looked for in the assets folder even when the database comes from
    // --content.
    const std::filesystem::path path = assets / "matches" / name;
    if (content) {
      // Each entry shares the one converted database; the shared pointer keeps it alive as long as
      // any of them does.
      set.push_back({name, content, LoadMatchDocument(path).m_MatchData});
      continue;
    }
    // Without a content set each document brings the database it names, loaded separately for each
    // entry.
    LoadedMatch loaded = LoadMatch(path, std::nullopt);
    // Ownership passes from the unique to a shared pointer, the form that both ways of filling the
    // set use.
    set.push_back({name, std::shared_ptr<const Raid::GameDatabase>(std::move(loaded.m_Database)), loaded.m_Match});
  }
  const BenchResult result = RunBench(set, count);
  // A run too short for the clock to measure gives 0.0 instead of a division by zero.
  const double perSecond = result.m_Seconds > 0 ? result.m_Matches / result.m_Seconds : 0.0;
  // std::fixed stays set on the stream, so the next line changes only the precision. 400 matches
  // in 1.25 seconds print as "1.250 s" and then "320.0".
  environment.m_Out << "matches: " << result.m_Matches << " in " << std::fixed << std::setprecision(3)
                    << result.m_Seconds << " s\n";
  environment.m_Out << "matches per second: " << std::setprecision(1) << perSecond << "\n";
  environment.m_Out << "signature: " << SignatureText(result.m_Signature) << "\n";
  return kExitOk;
}

// content export-database [ASSETS] --out FILE
int ExportDatabase(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  // Starts at 2 because both "content" and "export-database" come before the arguments.
  const Arguments split = SplitArguments(arguments, 2, {"--out"}, {});
  if (split.m_Positional.size() > 1) throw UsageError("export-database takes at most one content folder");
  const std::optional<std::string> out = split.Value("--out");
  // There is no default target: the folder may be left out, the file may not.
  if (!out) throw UsageError("export-database needs --out FILE");
  const std::filesystem::path folder =
      split.m_Positional.empty() ? environment.m_DefaultAssets : std::filesystem::path(split.m_Positional[0]);
  // The export is finished before WriteTextFile is entered, so a set refused with an exception
  // leaves an existing file as it was.
  WriteTextFile(*out, ExportContentDatabase(folder));
  environment.m_Out << "written: " << *out << "\n";
  return kExitOk;
}

// content describe ID... [--level N] [--content DIR]
int Describe(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  const Arguments split = SplitArguments(arguments, 2, {"--level", "--content"}, {});
  // At least one id is required; all that are given go to DescribeContent in one call.
  if (split.m_Positional.empty()) throw UsageError("describe takes one or more definition ids");
  // Stays empty without --level, which leaves the choice of level to DescribeContent.
  std::optional<int32_t> level;
  if (const std::optional<std::string> text = split.Value("--level")) {
    level = ParseInt(*text);
    // Text that is not a number and a level below 1 get the same message, which quotes what was
    // typed.
    if (!level || *level < 1) throw UsageError("--level takes a level of 1 or more, not \"" + *text + "\"");
  }
  const std::filesystem::path folder =
      split.Value("--content") ? std::filesystem::path(*split.Value("--content")) : environment.m_DefaultAssets;
  // The exit code comes from DescribeContent unchanged.
  return DescribeContent(folder, split.m_Positional, level, environment.m_Out, environment.m_Err);
}

}  // namespace

// Expects the arguments without the program's name, so the first is the command. Returns the exit
// code; exceptions derived from std::exception are turned into a message and a failure code here.
int RunSimCommand(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment) {
  // The test for emptiness comes first, since the others read arguments[0]. A bare call is a
  // mistake and prints to the error stream; asking for help is not, and prints to the normal one.
  if (arguments.empty() || IsHelp(arguments[0]) || arguments[0] == "help") {
    (arguments.empty() ? environment.m_Err : environment.m_Out) << kUsage;
    return arguments.empty() ? kExitFailure : kExitOk;
  }
  const std::string& command = arguments[0];
  // Help may stand anywhere after the command and wins over the other arguments, so "run --help"
  // works without naming a match.
  const bool wantsHelp = std::any_of(arguments.begin() + 1, arguments.end(), IsHelp);
  try {
    if (command == "run") {
      if (wantsHelp) {
        environment.m_Out << kRunHelp << kDatabaseHelp;
        return kExitOk;
      }
      return Run(arguments, environment);
    }
    if (command == "replay") {
      if (wantsHelp) {
        environment.m_Out << kReplayHelp << kDatabaseHelp;
        return kExitOk;
      }
      return Replay(arguments, environment);
    }
    if (command == "content") {
      // A bare "content" gives an empty subcommand, which matches neither name below and falls
      // through to RunContentCommand.
      const std::string subcommand = arguments.size() > 1 ? arguments[1] : std::string();
      if (subcommand == "export-database") {
        if (wantsHelp) {
          environment.m_Out << kExportHelp;
          return kExitOk;
        }
        return ExportDatabase(arguments, environment);
      }
      if (subcommand == "describe") {
        if (wantsHelp) {
          environment.m_Out << kDescribeHelp;
          return kExitOk;
        }
        return Describe(arguments, environment);
      }
      // Takes the remaining subcommands and is passed the arguments without the word "content". A
      // request for help goes along with them, since it is not answered here.
      return RunContentCommand({arguments.begin() + 1, arguments.end()}, environment.m_DefaultAssets, environment.m_Out,
                               environment.m_Err);
    }
    if (command == "bench") {
      if (wantsHelp) {
        environment.m_Out << kBenchHelp;
        return kExitOk;
      }
      return Bench(arguments, environment);
    }
    // The whole usage text follows, so the valid commands are in view.
    environment.m_Err << "skarnhold-sim: unknown command \"" << command << "\"\n\n" << kUsage;
    return kExitFailure;
  } catch (const UsageError& error) {
    // The handlers run from the special to the general. UsageError derives from
    // std::runtime_error, so behind the std::exception handler it would lose its hint.
    environment.m_Err << "skarnhold-sim " << command << ": " << error.what() << "\n(see \"skarnhold-sim " << command
                      << " --help\")\n";
    return kExitFailure;
  } catch (const ToolError& error) {
    // No --help hint here: the message of a ToolError stands by itself after the command's name.
    environment.m_Err << "skarnhold-sim " << command << ": " << error.what() << "\n";
    return kExitFailure;
  } catch (const std::exception& error) {
    // The last resort for what the simulator or the standard library throws, so that a failure
    // ends in a message and an exit code.
    environment.m_Err << "skarnhold-sim " << command << ": the match could not be played: " << error.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace tools
