// The command line of skarnhold-sim: run, replay and bench, each with
// --help. Every failure (bad arguments, a file that cannot be read or
// understood, a match the simulator refuses) is a message on the error
// stream and a non-zero exit code, never an escaping exception.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Exit codes.
inline constexpr int kExitOk = 0;
// replay: the replay and its record disagree.
inline constexpr int kExitDiffers = 1;
// run: the match ended in ERROR (a side's round was refused).
inline constexpr int kExitMatchError = 1;
// Bad arguments, unreadable or invalid files, a failed match.
inline constexpr int kExitFailure = 2;

struct SimCommandEnvironment {
  // Where bench finds its matches and databases when --assets is not given.
  std::filesystem::path m_DefaultAssets;
  std::ostream& m_Out;
  std::ostream& m_Err;
};

// `arguments` without the program name.
int RunSimCommand(const std::vector<std::string>& arguments, const SimCommandEnvironment& environment);

}  // namespace tools
