/*
 * Rewrites or compares one golden file, depending on an environment variable.
 */
#include "ui/testing/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui_testing {

void ExpectGoldenFile(const std::string& relativePath, const std::string& dump) {
  const std::filesystem::path file = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / relativePath;
  // Presence alone counts, so a value of "0" also rewrites the file.
  if (std::getenv("SKARNHOLD_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << dump;
    // Returns from this helper only; the calling test's body runs on.
    GTEST_SKIP() << "wrote " << file;
  }
  std::ifstream golden(file);
  ASSERT_TRUE(golden.good()) << file << " is missing";
  std::stringstream committed;
  committed << golden.rdbuf();
  EXPECT_EQ(dump, committed.str()) << "differs from " << file;
}

}  // namespace ui_testing
