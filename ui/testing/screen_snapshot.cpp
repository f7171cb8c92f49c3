/*
 * Writes the engine's screen as a PNG into the folder an environment variable names, and supplies
 * a file name taken from the running test. An unset or empty variable turns the writing off.
 */
#include "ui/testing/screen_snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "platform/image/screen_picture.h"

namespace ui_testing {

std::optional<std::filesystem::path> WriteScreenSnapshot(engine::Engine& engine, const std::string& name) {
  const char* folder = std::getenv(kSnapshotFolderVariable);
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  // The name comes from the test; keep it to one file inside the folder.
  std::string file = name;
  for (char& c : file) {
    if (c == '/' || c == '\\') c = '_';
  }
  const std::filesystem::path path = std::filesystem::path(folder) / (file + ".png");
  // Not checked, because a folder that could not be made shows up as a failed write just below.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!platform::WriteScreenPicture(engine, path).Ok()) {
    engine.GetJournal().Error("ui.snapshot", "could not write " + path.string());
    return std::nullopt;
  }
  return path;
}

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // GoogleTest gives null when no test is running.
  return info == nullptr ? "snapshot" : std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace ui_testing
