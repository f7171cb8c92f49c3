#include "platform/image/draw_list_raster.h"

#include <gtest/gtest.h>

namespace {

using platform::Rgba32;

engine::DrawItem Box(engine::Rect screen, engine::Color color) {
  engine::DrawItem item;
  item.kind = "Image";
  item.screen = screen;
  item.color = color;
  return item;
}

// Screen coordinates start at the bottom left; image rows at the top.
Rgba32 PixelAt(const platform::RgbaImage& image, int x, int screenY) { return image.At(x, image.height - 1 - screenY); }

TEST(DrawListRaster, FillsBlendsAndClipsInDrawOrder) {
  engine::DrawList list;
  list.items.push_back(Box({5, 5, 10, 10}, {1, 0, 0, 1}));
  list.items.push_back(Box({10, 10, 10, 10}, {0, 0, 1, 0.5f}));
  engine::DrawItem clipped = Box({25, 0, 10, 10}, {0, 1, 0, 1});
  clipped.clipped = true;
  clipped.clip = {25, 0, 5, 10};
  list.items.push_back(clipped);

  const platform::RgbaImage image = platform::RasterizeDrawList(list, {.width = 40, .height = 30});
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 30);
  struct Case {
    const char* where;
    int x, y;
    Rgba32 colour;
  };
  const Case cases[] = {
      {"background", 0, 0, {0, 0, 0, 255}},           {"red", 6, 6, {255, 0, 0, 255}},
      {"red's last column", 14, 6, {255, 0, 0, 255}}, {"past red", 15, 6, {0, 0, 0, 255}},
      {"blue over red", 12, 12, {128, 0, 128, 255}},  {"blue over black", 18, 18, {0, 0, 128, 255}},
      {"inside the clip", 27, 5, {0, 255, 0, 255}},   {"cut by the clip", 32, 5, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelAt(image, c.x, c.y), c.colour) << c.where;
}

TEST(DrawListRaster, SpritesGetAOnePixelOutline) {
  engine::DrawList list;
  engine::DrawItem sprite = Box({2, 2, 6, 6}, {1, 1, 1, 1});
  sprite.sprite = "currency_soft";
  list.items.push_back(sprite);
  const platform::RgbaImage image = platform::RasterizeDrawList(list, {.width = 10, .height = 10});
  EXPECT_EQ(PixelAt(image, 2, 2), (Rgba32{128, 128, 128, 255}));
  EXPECT_EQ(PixelAt(image, 7, 4), (Rgba32{128, 128, 128, 255}));
  EXPECT_EQ(PixelAt(image, 4, 4), (Rgba32{255, 255, 255, 255}));
}

TEST(DrawListRaster, AnEmptySizeGivesAnEmptyImage) {
  engine::DrawList list;
  list.items.push_back(Box({0, 0, 10, 10}, {1, 0, 0, 1}));
  const platform::RgbaImage image = platform::RasterizeDrawList(list, {.width = 0, .height = -5});
  EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
