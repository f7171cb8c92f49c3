/*
 * Builds command lines from short argument lists and checks how they are split, and which kind,
 * argument and message a bad line reports. The same accepted options serve throughout, with a copy
 * that allows repeats for the last check.
 */
#include "platform/cli/command_line.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const CommandLineOptions kAccepted{{"--seeds", "--out"}, {"--json", "--help", "-h"}, false};

TEST(CommandLine, SplitsPositionalArgumentsOptionsAndFlags) {
  // The value "-1,2,3" starts with a dash and must not be taken for an option; "--out=x.json"
  // covers the form with an equals sign.
  const CommandLine line({"run", "match.json", "--seeds", "-1,2,3", "--json", "--out=x.json"}, kAccepted);
  EXPECT_EQ(line.Positional(), (std::vector<std::string>{"run", "match.json"}));
  EXPECT_EQ(line.Value("--seeds"), std::optional<std::string>("-1,2,3"));
  EXPECT_EQ(line.Value("--out"), std::optional<std::string>("x.json"));
  EXPECT_TRUE(line.Has("--json"));
  EXPECT_FALSE(line.Has("--help"));
  // The flag was given, but a flag has no value.
  EXPECT_EQ(line.Value("--json"), std::nullopt);
  EXPECT_TRUE(CommandLine({"-h"}, kAccepted).Has("-h"));
  // A value that looks like an option is still the value.
  EXPECT_EQ(CommandLine({"--out", "--json"}, kAccepted).Value("--out"), std::optional<std::string>("--json"));
}

TEST(CommandLine, NamesTheArgumentThatDoesNotFit) {
  struct Case {
    std::vector<std::string> arguments;
    CommandLineProblem::Kind kind;
    const char* argument;
    const char* message;
  };
  using Kind = CommandLineProblem::Kind;
  const Case cases[] = {
      {{"--verbose"}, Kind::UnknownOption, "--verbose", "unknown option --verbose"},
      {{"a", "-x"}, Kind::UnknownOption, "-x", "unknown option -x"},
      {{"a", "--seeds"}, Kind::MissingValue, "--seeds", "--seeds needs a value"},
      {{"--seeds", "1", "--seeds", "2"}, Kind::GivenTwice, "--seeds", "--seeds is given twice"},
      {{"--json", "--json"}, Kind::GivenTwice, "--json", "--json is given twice"},
  };
  for (const Case& c : cases) {
    try {
      CommandLine line(c.arguments, kAccepted);
      // Reached only when the constructor did not throw, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const CommandLineProblem& problem) {
      EXPECT_EQ(problem.kind(), c.kind) << c.message;
      EXPECT_EQ(problem.argument(), c.argument);
      // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(problem.what(), c.message);
    }
  }
  CommandLineOptions repeats = kAccepted;
  repeats.repeats = true;
  EXPECT_EQ(CommandLine({"--seeds", "1", "--seeds", "2"}, repeats).Value("--seeds"), std::optional<std::string>("2"));
}

}  // namespace
}  // namespace platform
