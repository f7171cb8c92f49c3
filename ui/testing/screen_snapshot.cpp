#include "ui/testing/screen_snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/ui_screen.h"
#include "platform/image/draw_list_raster.h"
#include "platform/image/png_encoder.h"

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
  const engine::ScreenInfo& screen = engine.GetScreen();
  const platform::RgbaImage image = platform::RasterizeDrawList(engine.Facility<engine::UiScreen>().LastDrawList(),
                                                                {.width = screen.width, .height = screen.height});
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!platform::WritePngFile(path, image).Ok()) {
    engine.GetJournal().Error("ui.snapshot", "could not write " + path.string());
    return std::nullopt;
  }
  return path;
}

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info == nullptr ? "snapshot" : std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace ui_testing
