// skarnhold-sim: plays, replays and benchmarks simulator matches from the
// command line (see tools/match_runner/sim_command.h).

#include <iostream>
#include <string>
#include <vector>

#include "tools/match_runner/sim_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::filesystem::path bundledAssets(SKARNHOLD_ASSETS_DIR);
  // The assets of the working folder first, then those of the source tree.
  const std::filesystem::path assets = std::filesystem::is_directory("assets") ? "assets" : bundledAssets;
  return tools::RunSimCommand(arguments, {assets, std::cout, std::cerr});
}
