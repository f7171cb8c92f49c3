/*
 * Builds small draw lists in code, draws them through RasterizeDrawList and checks the pixels that
 * come back. Box and Text make the items, Draw renders them on the default opaque black
 * background, and PixelAt and InkOf read the picture in screen coordinates, with rows counted from
 * the bottom. InkOf takes every pixel that is not black as ink, so its measurements depend on that
 * background. Tests of the TextPicture fixture stop at once when the system's regular face did not
 * open; the DrawListRaster tests are not guarded that way.
 */
#include "platform/image/draw_list_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "platform/image/font_book.h"
#include "platform/testing/temp_dir.h"

namespace {

using platform::Rgba32;
using platform::RgbaImage;

// Sprite, mesh, clip, path and object stay at their defaults; a test that needs one sets it on the
// returned item.
engine::DrawItem Box(engine::Rect screen, engine::Color color) {
  engine::DrawItem item;
  item.kind = "Image";
  item.screen = screen;
  item.color = color;
  return item;
}

// The default colour is the same pure green that InkOf looks for, so Ink::full counts glyph
// strokes without a colour being passed.
engine::DrawItem Text(engine::Rect screen, std::string text, engine::DrawTextLook look,
                      engine::Color color = {0, 1, 0, 1}) {
  engine::DrawItem item;
  item.kind = "Label";
  item.screen = screen;
  item.color = color;
  item.text = std::move(text);
  item.look = look;
  return item;
}

// Null fonts select the system's book. The root stays null, so every item is drawn.
RgbaImage Draw(std::vector<engine::DrawItem> items, int width = 400, int height = 200,
               const platform::FontBook* fonts = nullptr) {
  engine::DrawList list;
  list.items = std::move(items);
  return platform::RasterizeDrawList(list, {.width = width, .height = height, .fonts = fonts});
}

// Screen coordinates start at the bottom left; image rows at the top.
Rgba32 PixelAt(const RgbaImage& image, int x, int screenY) { return image.At(x, image.height - 1 - screenY); }

// Compares each channel by itself, alpha included. The tolerance absorbs rounding: a half-opaque
// 255 may come out as 127 or 128.
bool Near(Rgba32 a, Rgba32 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

// Where the picture differs from its black background, in screen
// coordinates (pixel columns and rows from the bottom), and how much.
struct Ink {
  int count = 0;
  int full = 0;  // pixels wholly in the colour asked for
  // The bounds start inside out, so the first ink pixel sets all four. They mean something only
  // when count is above zero.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  // Antialiasing may tint the pixel next to a glyph's edge.
  bool Inside(const engine::Rect& r) const {
    // Allows one pixel beyond each side. For x 40 and width 300 the rectangle covers columns 40 to
    // 339, and ink from 39 to 340 passes. An empty picture is not inside anything.
    return count > 0 && x0 >= static_cast<int>(r.x) - 1 && x1 <= static_cast<int>(r.x + r.width) &&
           y0 >= static_cast<int>(r.y) - 1 && y1 <= static_cast<int>(r.y + r.height);
  }
  // Both end columns hold ink, so the right edge lies at x1 + 1: columns 10 to 19 give (10 + 19 +
  // 1) / 2 = 15.
  float CentreX() const { return (static_cast<float>(x0) + static_cast<float>(x1) + 1.0f) / 2.0f; }
  float CentreY() const { return (static_cast<float>(y0) + static_cast<float>(y1) + 1.0f) / 2.0f; }
};

// Alpha is ignored, and anything drawn in pure black over the background goes uncounted.
Ink InkOf(const RgbaImage& image, Rgba32 colour = {0, 255, 0, 255}) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba32 p = image.At(x, y);
      if (p.r == 0 && p.g == 0 && p.b == 0) continue;
      const int screenY = image.height - 1 - y;
      ++ink.count;
      if (Near(p, colour)) ++ink.full;
      ink.x0 = std::min(ink.x0, x);
      ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, screenY);
      ink.y1 = std::max(ink.y1, screenY);
    }
  }
  return ink;
}

// The pictures need DejaVu Sans; without it every text test would only
// see blocks.
class TextPicture : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test's body from running, so a missing font gives this one
  // message instead of many misleading pixel failures.
  void SetUp() override {
    ASSERT_EQ(platform::FontBook::System().Problem(), "") << "install fonts-dejavu-core (scripts/setup.sh)";
  }
};

TEST_F(TextPicture, ALabelDrawsItsTextInItsColourWithinItsRectangle) {
  const engine::Rect rect{40, 60, 300, 80};
  const Ink ink = InkOf(Draw({Text(rect, "Play as guest", {.size = 32, .vertical = engine::VerticalAlign::Middle})}));
  EXPECT_TRUE(ink.Inside(rect)) << ink.x0 << "," << ink.y0 << " to " << ink.x1 << "," << ink.y1;
  EXPECT_GT(ink.full, 150) << "the glyphs' strokes are in the label's colour";
  // The rectangle has 300 * 80 = 24000 pixels, so ink must stay under 8000; a filled block would
  // reach all 24000.
  EXPECT_LT(ink.count, static_cast<int>(rect.width * rect.height) / 3) << "glyphs, not a filled block";
  // About the font size high (capitals and descenders) and centred on the
  // rectangle's middle.
  EXPECT_GT(ink.y1 - ink.y0, 20);
  EXPECT_LT(ink.y1 - ink.y0, 40);
  // The middle is 60 + 80 / 2 = 100. The tolerance is needed because the line is centred by the
  // font's ascent and height, not by the ink of these particular letters.
  EXPECT_NEAR(ink.CentreY(), rect.y + rect.height / 2, 6);
}

TEST_F(TextPicture, AlignmentPlacesTheLineAndTheBlock) {
  const engine::Rect rect{20, 20, 360, 160};
  struct Case {
    engine::TextAlign align;
    engine::VerticalAlign vertical;
    float wantX;  // where the ink's centre lies
    float wantY;
  };
  // Each horizontal and each vertical alignment appears once, paired so that three pictures cover
  // all six.
  const Case cases[] = {
      {engine::TextAlign::Left, engine::VerticalAlign::Top, -1, 1},
      {engine::TextAlign::Center, engine::VerticalAlign::Middle, 0, 0},
      {engine::TextAlign::Right, engine::VerticalAlign::Bottom, 1, -1},
  };
  for (const Case& c : cases) {
    const Ink ink = InkOf(Draw({Text(rect, "Tolk", {.size = 30, .align = c.align, .vertical = c.vertical})}));
    ASSERT_TRUE(ink.Inside(rect)) << static_cast<int>(c.align);
    const float width = static_cast<float>(ink.x1 - ink.x0 + 1);
    const float height = static_cast<float>(ink.y1 - ink.y0 + 1);
    // -1: against the left or bottom edge; 0: centred; 1: right or top.
    const float wantX = rect.x + rect.width / 2 + c.wantX * (rect.width - width) / 2;
    // The ink's centre stops half its own height short of the edge. Ink 24 rows high at the top of
    // this rectangle (rows 20 to 180, middle 100) is expected at 100 + (160 - 24) / 2 = 168.
    const float wantY = rect.y + rect.height / 2 + c.wantY * (rect.height - height) / 2;
    EXPECT_NEAR(ink.CentreX(), wantX, 6) << static_cast<int>(c.align);
    // Looser than the horizontal check: the line's height includes room for descenders, which
    // "Tolk" does not have, so its ink sits off the middle of its line.
    EXPECT_NEAR(ink.CentreY(), wantY, 10) << static_cast<int>(c.vertical);
  }
}

TEST_F(TextPicture, WrappingKeepsTheTextInsideItsWidth) {
  const engine::Rect rect{50, 20, 120, 170};
  const std::string text = "The quick brown fox jumps over Supercalifragilistic dogs";
  // The 20-letter word is wider than 120 pixels at this size, so this also goes through the break
  // between characters, not only the one at spaces.
  const Ink wrapped = InkOf(Draw({Text(rect, text, {.size = 16, .wrap = true})}));
  EXPECT_TRUE(wrapped.Inside(rect)) << wrapped.x0 << "," << wrapped.y0 << " to " << wrapped.x1 << "," << wrapped.y1;
  // A line is about 19 pixels high here, so three lines stay under 64 rows and passing takes at
  // least four.
  EXPECT_GT(wrapped.y1 - wrapped.y0, 4 * 16) << "several lines";
  // The same text on one line runs out of the rectangle.
  const Ink oneLine = InkOf(Draw({Text(rect, text, {.size = 16, .wrap = false})}));
  // The item has no clip, so the overflow past column 50 + 120 = 170 reaches the picture.
  EXPECT_GT(oneLine.x1, static_cast<int>(rect.x + rect.width));
  EXPECT_LT(oneLine.y1 - oneLine.y0, 2 * 16);
  // Its own line breaks are kept without wrapping.
  const Ink twoLines = InkOf(Draw({Text(rect, "one\ntwo", {.size = 16, .wrap = false})}));
  // The ink of one line at size 16 is less than 24 rows high, so a greater span proves a second
  // line.
  EXPECT_GT(twoLines.y1 - twoLines.y0, 16 + 8);
}

TEST_F(TextPicture, BoldAndItalicUseTheirFaces) {
  const engine::Rect rect{10, 10, 380, 180};
  const auto picture = [&](bool bold, bool italic) {
    return Draw({Text(rect, "Log in with Tolk", {.size = 40, .bold = bold, .italic = italic})});
  };
  const RgbaImage regular = picture(false, false);
  const RgbaImage bold = picture(true, false);
  const RgbaImage italic = picture(false, true);
  // Bold must have more than a quarter more ink: 1000 regular pixels require over 1250.
  EXPECT_GT(InkOf(bold).count, InkOf(regular).count * 5 / 4) << "bold strokes are heavier";
  // FontBook::Face falls back to the regular face, which would make the two pictures identical.
  EXPECT_NE(italic.pixels, regular.pixels);
  // Slanted: the top of a tall glyph leans right of its foot.
  EXPECT_NE(InkOf(italic).x1, InkOf(regular).x1);
}

TEST_F(TextPicture, ASpriteShowsAToneOfItsOwnAndItsNameSmallInItsCorner) {
  engine::DrawItem sprite = Box({20, 20, 200, 100}, {1, 1, 1, 1});
  sprite.sprite = "currency_soft";
  engine::DrawItem other = Box({20, 130, 200, 60}, {1, 1, 1, 1});
  other.sprite = "icon_gold";
  // Has the first item's sprite name, so what sets the two fills apart is the tint.
  engine::DrawItem tinted = Box({240, 20, 100, 100}, {1, 0, 0, 1});
  tinted.sprite = "currency_soft";
  const RgbaImage image = Draw({sprite, other, tinted});
  const Rgba32 tone = PixelAt(image, 120, 50);
  // The sum of three channels below 600 means an average below 200, where plain white would give
  // 765.
  EXPECT_LT(tone.r + tone.g + tone.b, 3 * 200) << "white sprites are not drawn white";
  EXPECT_NE(tone, PixelAt(image, 120, 150)) << "sprites of other names differ";
  const Rgba32 red = PixelAt(image, 290, 50);
  EXPECT_GT(red.r, 60);
  EXPECT_EQ(red.g + red.b, 0) << "a tint keeps its hue";
  // The box's bottom left pixel lies on its edge and far from the name, which sits at the right.
  const Rgba32 edge = PixelAt(image, 20, 20);
  EXPECT_LT(edge.r, tone.r) << "a darker edge";
  // Light name pixels on the tone, all in its bottom right corner, clear of
  // the top left one where captions start.
  int light = 0;
  int lightElsewhere = 0;
  // The box covers columns 20 to 219 and rows 20 to 119; the scan stays one pixel inside, so the
  // edge is left out.
  for (int y = 21; y < 119; ++y) {
    for (int x = 21; x < 219; ++x) {
      // Only pixels with red of 220 or more count as part of the name. The corner is the right
      // half of the box below row 40.
      if (PixelAt(image, x, y).r < 220) continue;
      (x > 120 && y < 40 ? light : lightElsewhere) += 1;
    }
  }
  EXPECT_GT(light, 30);
  EXPECT_EQ(lightElsewhere, 0);
}

// An image without a sprite is a placeholder when it is untinted: a control
// whose art the layout leaves out. It gets a tone and its object's name, as
// a sprite does; a colour a designer chose is drawn as it is.
TEST_F(TextPicture, AnUntintedImageWithoutASpriteIsAPlaceholderAndAColouredOneIsNot) {
  // Toned expects the fill to differ from the item's own colour; named expects light lettering in
  // the corner.
  struct Case {
    const char* name;
    engine::Color color;
    std::string fill;
    bool toned;
    bool named;
  };
  const Case cases[] = {
      {"white", {1, 1, 1, 1}, "", true, true},
      {"nearly white", {0.8f, 0.85f, 0.9f, 1}, "", true, true},
      {"a filled bar, toned without a name", {1, 1, 1, 1}, "horizontal 0.5", true, false},
      {"a designer's yellow", {1, 0.8f, 0.1f, 1}, "", false, false},
      {"a designer's dark grey", {0.2f, 0.2f, 0.2f, 1}, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::DrawItem button = Box({20, 20, 360, 160}, c.color);
    // The item has neither a sprite nor an object, so the path is what names the control.
    button.path = "Canvas/Row/PlayButton";
    button.fill = c.fill;
    const RgbaImage image = Draw({button});
    const Rgba32 inside = PixelAt(image, 100, 120);
    // Adding 0.5 before the cast rounds to the nearest step: 0.85 * 255 + 0.5 = 217.25 gives 217.
    const Rgba32 own{static_cast<std::uint8_t>(c.color.r * 255.0f + 0.5f),
                     static_cast<std::uint8_t>(c.color.g * 255.0f + 0.5f),
                     static_cast<std::uint8_t>(c.color.b * 255.0f + 0.5f), 255};
    EXPECT_EQ(!Near(inside, own), c.toned) << int{inside.r} << "," << int{inside.g} << "," << int{inside.b};
    if (c.toned) {
      // The weights are the usual ones for perceived brightness and add up to 1, so the result is
      // on the 0 to 255 scale.
      EXPECT_LT(0.299 * inside.r + 0.587 * inside.g + 0.114 * inside.b, 160.0) << "mid-dark";
    }
    int light = 0;
    // Light pixels of the item's own colour are left out of the count: the designer's yellow has
    // red 255, so its plain fill would otherwise pass for lettering.
    for (int y = 21; y < 40; ++y) {
      for (int x = 200; x < 379; ++x)
        light += PixelAt(image, x, y).r >= 220 && !Near(PixelAt(image, x, y), own) ? 1 : 0;
    }
    EXPECT_EQ(light > 30, c.named) << light << " light pixels in the bottom right corner";
  }
}

TEST_F(TextPicture, TextReadsOnABackgroundOfItsOwnColour) {
  const engine::Rect button{50, 50, 300, 100};
  const RgbaImage image =
      Draw({Box(button, {1, 1, 1, 1}),
            Text(button, "Play as guest",
                 {.size = 36, .align = engine::TextAlign::Center, .vertical = engine::VerticalAlign::Middle},
                 {1, 1, 1, 1})});
  int dark = 0;
  // The scan starts two pixels inside the button, so its darker edge adds nothing to the count.
  for (int y = 52; y < 148; ++y) {
    for (int x = 52; x < 348; ++x) dark += PixelAt(image, x, y).r < 128 ? 1 : 0;
  }
  EXPECT_GT(dark, 300) << "white text on a white button has a dark outline";
}

TEST_F(TextPicture, MalformedTextStillDrawsAndSoDoesWhatFollows) {
  // The bytes 0xff and 0xfe never occur in valid UTF-8. Handed to Cairo as they are, they would
  // put the context in an error state and the box after the label would be lost.
  const Ink ink = InkOf(Draw({Text({10, 10, 380, 80}, std::string("bad \xff\xfe bytes"), {.size = 30}),
                              Box({10, 150, 20, 20}, {0, 1, 0, 1})}));
  // The box alone gives 20 * 20 = 400 pixels, so more than that needs ink from the label too.
  EXPECT_GT(ink.count, 400);
  // The box's top row is 150 + 20 - 1 = 169.
  EXPECT_EQ(ink.y1, 169) << "the box after the label is drawn";
}

TEST(DrawListRaster, ItemsFillBlendAndClipInDrawOrder) {
  engine::DrawItem clipped = Box({25, 0, 10, 10}, {0, 1, 0, 1});
  clipped.underClip = clipped.clipped = true;
  // Keeps columns 25 to 29 of a box that reaches column 34.
  clipped.clip = {25, 0, 5, 10};
  // Text under a clip it overflows.
  engine::DrawItem text = Text({0, 20, 40, 10}, "WWWWWWWW", {.size = 10, .wrap = false}, {0, 0, 1, 1});
  text.underClip = true;
  text.clip = {0, 20, 40, 10};
  const RgbaImage image =
      Draw({Box({5, 5, 10, 10}, {1, 0, 0, 1}), Box({10, 10, 10, 10}, {0, 0, 1, 0.5f}), clipped, text}, 60, 30);
  ASSERT_EQ(image.width, 60);
  ASSERT_EQ(image.height, 30);
  struct Case {
    const char* where;
    int x, y;
    Rgba32 colour;
  };
  // Half-opaque blue over red leaves half of each, 127.5 rounded to 128. The red box spans 5 to
  // 14, so column 14 is its edge and 15 is background again; (12, 12) lies in both boxes, where
  // the later item blends over the earlier one.
  const Case cases[] = {
      {"background", 0, 0, {0, 0, 0, 255}},           {"red", 7, 7, {255, 0, 0, 255}},
      {"red's darker edge", 14, 7, {128, 0, 0, 255}}, {"past red", 15, 7, {0, 0, 0, 255}},
      {"blue over red", 12, 12, {128, 0, 128, 255}},  {"blue over black", 18, 18, {0, 0, 128, 255}},
      {"inside the clip", 27, 5, {0, 255, 0, 255}},   {"cut by the clip", 32, 5, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(PixelAt(image, c.x, c.y), c.colour)) << c.where;
  int textInside = 0;
  int textOutside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The boxes end at row 19, so from row 20 up any pixel that is not exactly the background
      // belongs to the text.
      if (y < 20 || PixelAt(image, x, y) == Rgba32{0, 0, 0, 255}) continue;
      (x < 40 && y < 30 ? textInside : textOutside) += 1;
    }
  }
  EXPECT_GT(textInside, 20);
  EXPECT_EQ(textOutside, 0) << "nothing of the text past its clip";
}

TEST(DrawListRaster, AMeshFillsItsTrianglesWhereItsObjectPlacesThem) {
  engine::Harness h;
  engine::Object& object = h.GetEngine().CreateObject("Wedge");
  // The mesh's corners are local to the object, so they land at (10, 5), (10, 25) and (30, 5) on
  // the screen.
  object.GetTransform().SetLocalPosition({10, 5, 0});
  auto mesh = std::make_shared<engine::UiMesh>();
  for (const engine::Vec3 corner : {engine::Vec3{0, 0, 0}, engine::Vec3{0, 20, 0}, engine::Vec3{20, 0, 0}}) {
    mesh->vertices.push_back({.position = corner});
  }
  mesh->indices = {0, 1, 2};
  engine::DrawItem item = Box({10, 5, 20, 20}, {1, 1, 0, 1});
  item.kind = "Mesh";
  item.mesh = mesh;
  // The item holds a plain pointer, so the harness that owns the object has to outlive the
  // drawing.
  item.object = &object;
  const RgbaImage image = Draw({item}, 40, 30);
  // A local point is inside when x + y is below 20. Pixel (12, 7) is local (2, 2), inside; (27,
  // 22) is local (17, 17), outside. Without the object's offset the triangle would start at column
  // 0 and cover (5, 7), so the last check would fail.
  EXPECT_TRUE(Near(PixelAt(image, 12, 7), {255, 255, 0, 255})) << "inside the triangle";
  EXPECT_TRUE(Near(PixelAt(image, 27, 22), {0, 0, 0, 255})) << "its rectangle's other half";
  EXPECT_TRUE(Near(PixelAt(image, 5, 7), {0, 0, 0, 255})) << "left of the moved object";
}

TEST(DrawListRaster, ARootDrawsOnlyItsOwnItems) {
  engine::Harness h;
  engine::Object& shown = h.GetEngine().CreateObject("RenderTextureCanvas");
  engine::Object& child = h.GetEngine().CreateObject("Panel", &shown);
  engine::Object& other = h.GetEngine().CreateObject("Overlay");
  engine::DrawList list;
  engine::DrawItem mine = Box({0, 0, 4, 4}, {1, 0, 0, 1});
  // The item belongs to a child of the root, not to the root itself, so the match has to follow
  // the parents.
  mine.object = &child;
  engine::DrawItem theirs = Box({4, 0, 4, 4}, {0, 1, 0, 1});
  theirs.object = &other;
  list.items = {mine, theirs};
  // With a transparent background, an item left out reads as alpha 0 and cannot be confused with
  // one drawn in black.
  const RgbaImage image =
      platform::RasterizeDrawList(list, {.width = 8, .height = 4, .root = &shown, .background = {0, 0, 0, 0}});
  // Pixel (1, 1) lies inside the box's one-pixel edge, so the colour is exact.
  EXPECT_EQ(PixelAt(image, 1, 1), (Rgba32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(image, 5, 1), (Rgba32{0, 0, 0, 0}));
}

TEST(DrawListRaster, SizesThatCannotBeDrawnGiveAnEmptyImage) {
  // Covers a zero width, a negative height, a zero height, and a width above the 32767 pixels a
  // Cairo image surface can have.
  for (const auto& [width, height] : {std::pair{0, -5}, std::pair{10, 0}, std::pair{100000, 10}}) {
    EXPECT_TRUE(Draw({Box({0, 0, 10, 10}, {1, 0, 0, 1})}, width, height).pixels.empty()) << width << "x" << height;
  }
}

TEST(DrawListRaster, WithoutItsFontALabelIsDrawnAsBlocks) {
  platform::test_support::TempDir dir;
  const auto notAFont = dir.Path() / "DejaVuSans.ttf";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before FontBook opens it.
  std::ofstream(notAFont) << "not a font";
  const platform::FontBook missing({dir.Path() / "nowhere.ttf"});
  const platform::FontBook unreadable({notAFont});
  EXPECT_NE(missing.Problem().find("nowhere.ttf"), std::string::npos) << missing.Problem();
  EXPECT_NE(unreadable.Problem().find("cannot be read"), std::string::npos) << unreadable.Problem();
  // The constructor stops when the regular face fails, so there is nothing to make a bold face
  // from or to fall back to.
  EXPECT_EQ(unreadable.Face({.bold = true}), nullptr);
  const engine::Rect rect{10, 10, 100, 40};
  const Ink ink = InkOf(Draw({Text(rect, "Tolk", {.size = 20})}, 200, 100, &missing));
  // All 100 * 40 = 4000 pixels must be the label's colour, which leaves no room for glyph gaps or
  // a darker edge.
  EXPECT_EQ(ink.full, static_cast<int>(rect.width * rect.height)) << "a label without a mesh fills its rectangle";
}

}  // namespace
