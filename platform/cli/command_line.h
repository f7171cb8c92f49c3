// The command lines of the programs, read with CLI11: positional arguments,
// options that take one value ("--seeds 1,2,3" or "--seeds=1,2,3") and
// flags. Each program names its options and words its own messages; a
// line that does not fit is one `CommandLineProblem` naming the argument.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct CommandLineOptions {
  std::vector<std::string> options;  // each takes one value
  std::vector<std::string> flags;    // such as "--help" or "-h"
  // Whether an option or flag may be given more than once (the last value
  // counts); else that is a problem.
  bool repeats = false;
};

class CommandLineProblem : public std::runtime_error {
 public:
  enum class Kind { UnknownOption, MissingValue, GivenTwice };
  CommandLineProblem(Kind kind, std::string argument);
  Kind kind() const { return kind_; }
  // The argument as written ("--verbose", "--seeds").
  const std::string& argument() const { return argument_; }

 private:
  Kind kind_;
  std::string argument_;
};

class CommandLine {
 public:
  // Throws CommandLineProblem.
  CommandLine(const std::vector<std::string>& arguments, const CommandLineOptions& accepted);

  const std::vector<std::string>& Positional() const { return positional_; }
  // The option's value (the last one given), or none.
  std::optional<std::string> Value(const std::string& option) const;
  bool Has(const std::string& optionOrFlag) const;

 private:
  struct Given {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<std::string> positional_;
  std::vector<Given> given_;
};

}  // namespace platform
