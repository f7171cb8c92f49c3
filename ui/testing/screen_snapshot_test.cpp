/*
 * Checks the snapshot writer by reading its PNG back and comparing pixels with the rectangles in
 * the draw list, and checks that no path comes back without the folder variable. Each test sets
 * the variable through a guard before it builds the screen, and the guard restores it at the end.
 */
#include "ui/testing/screen_snapshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/image/rgba_image.h"
#include "platform/testing/png_reader.h"
#include "platform/testing/temp_dir.h"

namespace {

// Sets the variable for one test and puts back what was there.
class SnapshotFolder {
 public:
  explicit SnapshotFolder(const char* value) {
    // Copied into a string at once, because the pointer from getenv may no longer hold the old
    // value after setenv or unsetenv.
    if (const char* old = std::getenv(ui_testing::kSnapshotFolderVariable)) old_ = old;
    if (value != nullptr) {
      setenv(ui_testing::kSnapshotFolderVariable, value, 1);
    } else {
      unsetenv(ui_testing::kSnapshotFolderVariable);
    }
  }
  ~SnapshotFolder() {
    if (old_.has_value()) {
      setenv(ui_testing::kSnapshotFolderVariable, old_->c_str(), 1);
    } else {
      unsetenv(ui_testing::kSnapshotFolderVariable);
    }
  }

 private:
  // Empty when the variable was not set before, which the destructor restores by unsetting it, not
  // by setting an empty value.
  std::optional<std::string> old_;
};

struct Screen {
  Screen() {
    engine::RectNode& button = engine::testing::MakeNode(*f.canvasObject, "Button", {300, 100});
    button.SetAnchoredPosition({-400, 200});
    button.GetObject().Add<engine::Image>().SetColor({1, 0, 0, 1});
    engine::RectNode& label = engine::testing::MakeNode(*f.canvasObject, "Title", {400, 80});
    label.SetAnchoredPosition({300, -200});
    auto& text = label.GetObject().Add<engine::Label>();
    text.SetText("HELLO");
    text.SetFontSize(60);
    text.SetColor({0, 1, 0, 1});
    // A frame has to run first, so that there is a draw list to write as a picture.
    f.h.Step();
  }
  engine::testing::UiFixture f;
};

TEST(ScreenSnapshot, WritesTheScreenWhereTheDumpPlacesIt) {
  platform::test_support::TempDir dir;
  SnapshotFolder folder(dir.Path().c_str());
  Screen s;
  const auto path = ui_testing::WriteScreenSnapshot(s.f.e, ui_testing::CurrentTestName());
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->filename(), "ScreenSnapshot.WritesTheScreenWhereTheDumpPlacesIt.png");
  const platform::RgbaImage image = platform::test_support::ReadPngFile(*path);
  ASSERT_EQ(image.width, 1920);
  ASSERT_EQ(image.height, 1080);
  const auto at = [&](engine::Vec2 screen) {
    // Screen y grows upwards and image rows grow downwards, so y is flipped: at a height of 1080,
    // screen y 0 is row 1079.
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  };
  const engine::DrawItem* button = s.f.Draw().First("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(at(button->screen.Center()), (platform::Rgba32{255, 0, 0, 255}));
  // Two pixels left of the button's edge the picture is still black, so the red does not spill
  // over.
  EXPECT_EQ(at({button->screen.x - 2, button->screen.Center().y}), (platform::Rgba32{0, 0, 0, 255}));
  // The label's glyph blocks lie inside its rectangle, in its colour.
  const engine::DrawItem* title = s.f.Draw().First("Title");
  ASSERT_NE(title, nullptr);
  int green = 0;
  int greenOutside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The button's red and the black ground have no green, so only the title's pixels at full
      // green are counted.
      if (image.At(x, y).g != 255) continue;
      // Takes the pixel's centre and flips the row back: column 0 of row 1079 is the screen point
      // (0.5, 0.5).
      const engine::Vec2 screen{static_cast<float>(x) + 0.5f, static_cast<float>(image.height - 1 - y) + 0.5f};
      (title->screen.Contains(screen) ? green : greenOutside) += 1;
    }
  }
  // Without this, a title that was never drawn would pass the check below.
  EXPECT_GT(green, 100);
  EXPECT_EQ(greenOutside, 0);
}

TEST(ScreenSnapshot, WithoutTheVariableNothingIsWritten) {
  SnapshotFolder folder(nullptr);
  Screen s;
  EXPECT_FALSE(ui_testing::WriteScreenSnapshot(s.f.e, "anything").has_value());
}

}  // namespace
