// The picture of the home screen reads: the header's section buttons, which
// the headless build has no art for, are drawn mid-dark, and their captions
// in the white their labels ask, so a person (or a text-recognition
// program) reads "Home", "Collection" and "Store" on them.
#include <gtest/gtest.h>

#include <string>

#include "core/text/translation.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "menus/header/header_layout.h"
#include "menus/testing/menus_shell_fixture.h"
#include "platform/image/draw_list_raster.h"

namespace menus {
namespace {

using C = HeaderControls;

double Luminance(platform::Rgba32 p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

// The header's item of `kind` whose path ends with `suffix`; null when none
// is drawn.
const engine::DrawItem* HeaderItem(const engine::DrawList& list, const std::string& suffix, const char* kind) {
  for (const engine::DrawItem* item : list.Find(suffix)) {
    if (item->kind == kind && item->path.find("Header") != std::string::npos) return item;
  }
  return nullptr;
}

class HomePicture : public menus_testing::MenusShellFixture {};

TEST_F(HomePicture, TheHeadersCaptionsStandWhiteOnMidDarkButtons) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  harness_.Step();
  driver_.Snapshot("menus_home_picture");
  const engine::DrawList& list = harness_->Facility<engine::UiScreen>().LastDrawList();
  const engine::ScreenInfo& screen = harness_->GetScreen();
  const platform::RgbaImage picture =
      platform::RasterizeDrawList(list, {.width = screen.width, .height = screen.height});
  ASSERT_EQ(picture.width, screen.width);
  const struct {
    const char* button;
    const char* caption;
  } cases[] = {
      {C::kHome, "MAIN_MENU/TID_BUTTON_HOME"},
      {C::kCollection, "GAMEPLAY/TID_BUTTON_COLLECTION"},
      {C::kStore, "MAIN_MENU/TID_BUTTON_STORE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const engine::DrawItem* button = HeaderItem(list, std::string("Buttons/") + c.button, "Image");
    const engine::DrawItem* caption = HeaderItem(list, std::string("Buttons/") + c.button + "/Caption", "Label");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, GameUtils::GetTranslation(c.caption));
    EXPECT_TRUE(caption->color == engine::Color::White()) << "the label asks for white";
    // Rows from the top; the item's rectangle from the bottom.
    const auto pixel = [&](float x, float y) {
      return picture.At(static_cast<int>(x), picture.height - 1 - static_cast<int>(y));
    };
    const engine::Rect& r = button->screen;
    // The button's lower right quarter holds neither caption nor icon.
    const platform::Rgba32 face = pixel(r.x + r.width * 0.6f, r.y + r.height * 0.3f);
    EXPECT_GT(Luminance(face), 40.0) << "mid, not black";
    EXPECT_LT(Luminance(face), 160.0) << "dark enough for white text";
    int white = 0;
    const engine::Rect& t = caption->screen;
    for (float y = t.y; y < t.y + t.height; y += 1.0f) {
      for (float x = t.x; x < t.x + t.width; x += 1.0f) {
        const platform::Rgba32 p = pixel(x, y);
        white += p.r > 240 && p.g > 240 && p.b > 240 ? 1 : 0;
      }
    }
    EXPECT_GT(white, 100) << "the caption's glyphs are white";
  }
}

}  // namespace
}  // namespace menus
