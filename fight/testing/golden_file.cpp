/*
 * Compares a text with a stored file and reports the first line that differs, or writes the file
 * from the text when the environment asks for it.
 */
#include "fight/testing/golden_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fight_testing {

::testing::AssertionResult MatchesGolden(const std::filesystem::path& path, const std::string& text) {
  // Being set is enough; the variable's value is not looked at.
  if (std::getenv("SKARNHOLD_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  std::ifstream file(path);
  if (!file.good()) return ::testing::AssertionFailure() << path << " is missing";
  std::stringstream committed;
  committed << file.rdbuf();
  if (committed.str() == text) return ::testing::AssertionSuccess();
  std::istringstream want(committed.str());
  std::istringstream got(text);
  std::string wanted;
  std::string had;
  // Both texts are read side by side; when one runs out first, its half of the message reads
  // "(end)".
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(want, wanted));
    const bool moreGot = static_cast<bool>(std::getline(got, had));
    if (!more && !moreGot) break;
    if (more && moreGot && wanted == had) continue;
    return ::testing::AssertionFailure() << path << " differs at line " << line
                                         << ":\n  committed: " << (more ? wanted : "(end)")
                                         << "\n  now:       " << (moreGot ? had : "(end)");
  }
  // Each line matched though the texts differ: getline drops the newline, so "a" against "a" with
  // a final newline ends up here.
  return ::testing::AssertionFailure() << path << " differs in its line ends";
}

}  // namespace fight_testing
