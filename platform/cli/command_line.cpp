/*
 * Lets CLI11 split the arguments and then applies the rules of this class to the result. The
 * constructor does all the work: it registers the accepted names, parses, sorts leftovers into
 * positional arguments or unknown options, and stores each name that was given. Value and Has only
 * search that list.
 */
#include "platform/cli/command_line.h"

#include <algorithm>
#include <utility>

#include <CLI/CLI.hpp>

namespace platform {

namespace {

// The spaces belong to the place of the text: after "unknown option ", before the other two, as
// Message joins them without adding any.
const char* ProblemText(CommandLineProblem::Kind kind) {
  switch (kind) {
    case CommandLineProblem::Kind::UnknownOption:
      return "unknown option ";
    case CommandLineProblem::Kind::MissingValue:
      return " needs a value";
    case CommandLineProblem::Kind::GivenTwice:
      return " is given twice";
  }
  return "";
}

std::string Message(CommandLineProblem::Kind kind, const std::string& argument) {
  return kind == CommandLineProblem::Kind::UnknownOption ? ProblemText(kind) + argument : argument + ProblemText(kind);
}

}  // namespace

// The base class is built first, so Message still reads the argument before it is moved into the
// member.
CommandLineProblem::CommandLineProblem(Kind kind, std::string argument)
    : std::runtime_error(Message(kind, argument)), kind_(kind), argument_(std::move(argument)) {}

CommandLine::CommandLine(const std::vector<std::string>& arguments, const CommandLineOptions& accepted) {
  CLI::App app;
  // Help is each program's own text.
  app.set_help_flag();
  // Unknown arguments are kept in remaining() instead of making CLI11 throw, so they can be
  // reported below as a CommandLineProblem.
  app.allow_extras();
  std::vector<std::string> positional;
  app.add_option("positional", positional);
  std::vector<std::pair<std::string, CLI::Option*>> named;
  for (const std::string& name : accepted.options) {
    CLI::Option* option = app.add_option(name);
    // TakeAll keeps each value given, which leaves the decision about repeats to the count below.
    option->type_size(1)->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    named.emplace_back(name, option);
  }
  for (const std::string& name : accepted.flags) named.emplace_back(name, app.add_flag(name));

  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& mismatch) {
    // "--seeds: 1 required TEXT missing": the option is named first.
    const std::string text = mismatch.what();
    throw CommandLineProblem(CommandLineProblem::Kind::MissingValue, text.substr(0, text.find(':')));
  }
  for (const std::string& extra : app.remaining()) {
    // A lone "-" is not an option and stays positional.
    if (extra.rfind("-", 0) == 0 && extra.size() > 1) {
      throw CommandLineProblem(CommandLineProblem::Kind::UnknownOption, extra);
    }
    positional.push_back(extra);
  }
  positional_ = std::move(positional);
  // Follows the order of the accepted names, options before flags, not the order on the line. With
  // two names repeated, the problem names the one accepted first.
  for (const auto& [name, option] : named) {
    const std::size_t times = option->count();
    if (times == 0) continue;
    if (times > 1 && !accepted.repeats) throw CommandLineProblem(CommandLineProblem::Kind::GivenTwice, name);
    const std::vector<std::string>& results = option->results();
    // CLI11 stores a result for a flag too, so only names from the options get a value.
    const bool takesValue = std::find(accepted.options.begin(), accepted.options.end(), name) != accepted.options.end();
    given_.push_back(
        {name, takesValue && !results.empty() ? std::optional<std::string>(results.back()) : std::nullopt});
  }
}

// None means that the option was not given, or that the name is a flag; Has tells the two apart.
std::optional<std::string> CommandLine::Value(const std::string& option) const {
  for (const Given& given : given_) {
    if (given.name == option) return given.value;
  }
  return std::nullopt;
}

bool CommandLine::Has(const std::string& optionOrFlag) const {
  return std::any_of(given_.begin(), given_.end(), [&](const Given& given) { return given.name == optionOrFlag; });
}

}  // namespace platform
