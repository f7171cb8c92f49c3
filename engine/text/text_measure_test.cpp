#include "engine/text/text_measure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

MeasureOptions Options(float fontSize, float width = 0.0F, TextAlign align = TextAlign::Left) {
  MeasureOptions options;
  options.fontSize = fontSize;
  options.width = width;
  options.align = align;
  return options;
}

std::vector<std::string> LineTexts(const RichText& text, const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    std::u32string cps;
    for (std::size_t i = line.begin; i < line.end; ++i) cps += text.glyphs[i].codePoint;
    std::string utf8;
    for (char32_t cp : cps) utf8 += static_cast<char>(cp);  // the cases below are ASCII
    lines.push_back(utf8);
  }
  return lines;
}

TEST(TextMeasureTest, SizesFollowTheFixedAdvance) {
  const struct {
    const char* source;
    float fontSize;
    float width;
    float height;
  } cases[] = {
      {"abcd", 20.0F, 40.0F, 20.0F},
      {"<sprite name=currency_soft>12", 20.0F, 30.0F, 20.0F},  // a sprite is one glyph
      {"\xC3\xA9t\xC3\xA9", 20.0F, 30.0F, 20.0F},              // glyphs are code points
      {"<size=50%>ab</size>cd", 20.0F, 30.0F, 20.0F},
      {"ab<size=150%>c", 20.0F, 35.0F, 30.0F},  // the line is as high as its largest glyph
      {"ab\ncde", 20.0F, 30.0F, 40.0F},
      {"ab\n", 20.0F, 20.0F, 40.0F},   // a final line break opens an empty line
      {"ab   ", 20.0F, 20.0F, 20.0F},  // trailing spaces take no width
      {"<b>x</b>", 10.0F, 5.0F, 10.0F},
      {"", 20.0F, 0.0F, 0.0F},
  };
  for (const auto& c : cases) {
    const RichText text = ParseRichText(c.source);
    const TextLayout layout = LayOutText(text, Options(c.fontSize));
    EXPECT_FLOAT_EQ(layout.width, c.width) << c.source;
    EXPECT_FLOAT_EQ(layout.height, c.height) << c.source;
  }
}

TEST(TextMeasureTest, WrapsAtTheRectangleWidth) {
  const struct {
    const char* source;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 40.0F, {"one two ", "three"}},
      {"one two three", 100.0F, {"one two three"}},
      {"one two three", 0.0F, {"one two three"}},     // no rectangle width: no wrapping
      {"abcdefghij", 20.0F, {"abcd", "efgh", "ij"}},  // a word longer than the line is broken
      {"a b c", 15.0F, {"a b ", "c"}},
      {"a <nobr>b c</nobr>", 15.0F, {"a ", "b c"}},  // no break inside a no-break stretch
      {"ab\ncd ef", 20.0F, {"ab\n", "cd ", "ef"}},
      {"cd ef", 25.0F, {"cd ef"}},  // exactly full
      {"x", 1.0F, {"x"}},           // a line always takes at least one glyph
  };
  for (const auto& c : cases) {
    const RichText text = ParseRichText(c.source);
    EXPECT_EQ(LineTexts(text, LayOutText(text, Options(10.0F, c.width))), c.lines) << c.source << " at " << c.width;
  }
}

TEST(TextMeasureTest, CharacterPositions) {
  const RichText text = ParseRichText("ab c<sprite name=s>\nd");
  const TextLayout layout = LayOutText(text, Options(10.0F));
  const struct {
    std::size_t glyph;
    float x;
    float y;
    std::size_t line;
    bool visible;
  } expected[] = {
      {0, 0.0F, 0.0F, 0, true},  {1, 5.0F, 0.0F, 0, true},   {2, 10.0F, 0.0F, 0, false}, {3, 15.0F, 0.0F, 0, true},
      {4, 20.0F, 0.0F, 0, true}, {5, 25.0F, 0.0F, 0, false}, {6, 0.0F, 10.0F, 1, true},
  };
  ASSERT_EQ(layout.glyphs.size(), std::size(expected));
  for (const auto& e : expected) {
    const GlyphBox& box = layout.glyphs[e.glyph];
    EXPECT_FLOAT_EQ(box.x, e.x) << e.glyph;
    EXPECT_FLOAT_EQ(box.y, e.y) << e.glyph;
    EXPECT_FLOAT_EQ(box.height, 10.0F) << e.glyph;
    EXPECT_EQ(box.line, e.line) << e.glyph;
    EXPECT_EQ(box.visible, e.visible) << e.glyph;
  }
  EXPECT_FLOAT_EQ(layout.glyphs[5].width, 0.0F);  // the line break takes no room
}

TEST(TextMeasureTest, AlignmentOffsetsLines) {
  const struct {
    const char* source;
    TextAlign align;
    float width;
    std::vector<float> lineX;
  } cases[] = {
      {"ab", TextAlign::Left, 100.0F, {0.0F}},
      {"ab", TextAlign::Center, 100.0F, {40.0F}},
      {"ab", TextAlign::Right, 100.0F, {80.0F}},
      {"ab", TextAlign::Justified, 100.0F, {0.0F}},
      {"<align=center>ab</align>\ncd", TextAlign::Left, 100.0F, {40.0F, 0.0F}},
      {"abcd\nab", TextAlign::Right, 0.0F, {0.0F, 20.0F}},  // without a width: within the widest line
  };
  for (const auto& c : cases) {
    const TextLayout layout = LayOutText(ParseRichText(c.source), Options(20.0F, c.width, c.align));
    ASSERT_EQ(layout.lines.size(), c.lineX.size()) << c.source;
    for (std::size_t i = 0; i < c.lineX.size(); ++i) EXPECT_FLOAT_EQ(layout.lines[i].x, c.lineX[i]) << c.source;
  }
  const TextLayout centred = LayOutText(ParseRichText("ab"), Options(20.0F, 100.0F, TextAlign::Center));
  EXPECT_FLOAT_EQ(centred.glyphs[1].x, 50.0F);
}

TEST(TextMeasureTest, PreferredSizeIsUnwrappedWidthAndWrappedHeight) {
  const RichText text = ParseRichText("one two three");
  const TextSize size = PreferredSize(text, Options(10.0F, 40.0F));
  EXPECT_FLOAT_EQ(size.width, 65.0F);
  EXPECT_FLOAT_EQ(size.height, 20.0F);
  const TextSize free = PreferredSize(text, Options(10.0F));
  EXPECT_FLOAT_EQ(free.width, 65.0F);
  EXPECT_FLOAT_EQ(free.height, 10.0F);
}

TEST(TextMeasureTest, LinkUnderAPoint) {
  const RichText text = ParseRichText("go <link=shop>here</link> now <link=\"https://x.org\">site</link>");
  const TextLayout layout = LayOutText(text, Options(10.0F, 50.0F));  // "go here " / "now site"
  ASSERT_EQ(layout.lines.size(), 2U);
  const struct {
    float x;
    float y;
    std::optional<std::string> link;
  } cases[] = {
      {15.0F, 5.0F, "shop"},            // first glyph of "here"
      {34.9F, 0.0F, "shop"},            // last glyph's right edge is outside
      {35.0F, 5.0F, std::nullopt},      // the space after the link
      {12.0F, 5.0F, std::nullopt},      // the space before it
      {22.0F, 15.0F, "https://x.org"},  // on the wrapped line
      {45.0F, 15.0F, std::nullopt},     // right of the last line's text
      {15.0F, 20.0F, std::nullopt},     // below the text
      {15.0F, -0.1F, std::nullopt},     // above it
  };
  for (const auto& c : cases) EXPECT_EQ(LinkAt(text, layout, c.x, c.y), c.link) << c.x << "," << c.y;
}

}  // namespace
}  // namespace engine
