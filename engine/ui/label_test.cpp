/*
 * Tests `Label` on a fixture canvas: measuring, auto size, rich text, vertex colours, link hits,
 * style flags and font materials. The expected numbers rest on glyphs half the font size wide and
 * lines one font size high, so the size of 20 set in the constructor gives cells of 10 by 20.
 * Results that depend on layout or drawing are read after `h.Step()`, from the node's size or the
 * items of `Draw()`.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

using testing::MakeNode;

class Labels : public ::testing::Test, protected testing::UiFixture {
 protected:
  Labels() { label.SetFontSize(20.0f); }
  // The fixture base is built before this member and the constructor body runs after it, so the
  // canvas is there for the label and the label is there for its font size.
  Label& label = MakeNode(*canvasObject, "Label", {200.0f, 50.0f}).GetObject().Add<Label>();
};

TEST_F(Labels, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
  label.SetText("ab cd");
  EXPECT_EQ(label.PreferredSize(), (Vec2{50.0f, 20.0f}));
  // At 30 units "ab" and "cd" take a line each, hence 2 * 20 high; the width stays the unwrapped 5
  // * 10.
  EXPECT_EQ(label.PreferredSize(30.0f), (Vec2{50.0f, 40.0f}));

  RectNode& column = MakeNode(*canvasObject, "Column", {30.0f, 300.0f});
  auto& layout = column.GetObject().Add<VerticalLayout>();
  // With expansion on, the only child would be stretched to the column's 300 and hide the wrapped
  // height.
  layout.SetChildForceExpandHeight(false);
  label.GetObject().SetParent(&column.GetObject(), false);
  h.Step();
  EXPECT_EQ(label.Node().Size(), (Vec2{30.0f, 40.0f})) << "the column's width, then the height at that width";
}

TEST_F(Labels, AutoSizeTakesTheLargestWholeSizeThatFits) {
  label.Node().SetSizeDelta({100.0f, 20.0f});
  label.SetText("abcdefghij");
  label.SetAutoSize(true);
  label.SetFontSizeRange(4.0f, 72.0f);
  EXPECT_EQ(label.EffectiveFontSize(), 20.0f);
  label.Node().SetSizeDelta({100.0f, 10.0f});
  // At size 10 the ten glyphs need just 50 of the 100 units of width, so the height sets the
  // limit.
  EXPECT_EQ(label.EffectiveFontSize(), 10.0f);
  label.SetFontSizeRange(12.0f, 72.0f);
  EXPECT_EQ(label.EffectiveFontSize(), 12.0f) << "the minimum when nothing fits";
}

TEST_F(Labels, RichTextOffShowsTagsAsTyped) {
  label.SetText("<b>x</b> <sprite name=gold>");
  // The three bytes are U+FFFC in UTF-8: a sprite counts as one visible character.
  EXPECT_EQ(label.VisibleText(), "x \xEF\xBF\xBC");
  label.SetRichText(false);
  EXPECT_EQ(label.VisibleText(), "<b>x</b> <sprite name=gold>");
}

TEST_F(Labels, CharacterColoursComeFromTagsAndGradientAndHideWhenPushedTransparent) {
  label.SetText("<color=#FF0000>a</color>bc");
  TextInfo& info = label.GetTextInfo();
  ASSERT_EQ(info.CharacterCount(), 3u);
  EXPECT_EQ(info.characters[0].colors[0], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(info.characters[1].colors[0], kWhite32);
  // One 10-unit advance from the left edge at -100, and one 20-unit line down from the top edge at
  // 25.
  EXPECT_EQ(info.characters[1].bottomLeft, (Vec2{-90.0f, 5.0f})) << "second glyph, top line of the rectangle";

  const Color32 clear{0, 0, 0, 0};
  info.characters[1].colors = {clear, clear, clear, clear};
  h.Step();
  EXPECT_EQ(Draw().First("Label")->text, "abc") << "not pushed yet";
  label.PushVertexColours();
  h.Step();
  // A fully transparent glyph drops out of the drawn text once pushed; the rebuild below takes the
  // colours from the text again.
  EXPECT_EQ(Draw().First("Label")->text, "ac");
  label.RebuildMesh();
  h.Step();
  EXPECT_EQ(Draw().First("Label")->text, "abc");

  label.SetGradient(true, {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, Color{0, 0, 0, 1}});
  EXPECT_EQ(label.GetTextInfo().characters[2].colors[1], kWhite32) << "top left";
  EXPECT_EQ(label.GetTextInfo().characters[2].colors[0], (Color32{0, 0, 0, 255})) << "bottom left";
}

TEST_F(Labels, LinksAreFoundUnderAScreenPoint) {
  label.SetText("see <link=\"info\">more</link>");
  // The rectangle spans x 860..1060 and y 515..565 on the screen.
  EXPECT_EQ(label.LinkAt({910.0f, 555.0f}), "info");
  // "see " fills four 10-unit cells, so the link covers x 900 to 940 on a line from y 545 to 565.
  EXPECT_EQ(label.LinkAt({880.0f, 555.0f}), std::nullopt);
  EXPECT_EQ(label.LinkAt({910.0f, 530.0f}), std::nullopt) << "below the only line";
}

TEST_F(Labels, FontStylesAreOneFlagNumberNamedInTheDump) {
  label.SetText("a");
  label.SetStyles(static_cast<FontStyles>(4));
  EXPECT_EQ(label.Styles(), FontStyles::Underline);
  h.Step();
  EXPECT_NE(Draw().items[0].style.find("underline"), std::string::npos);
  label.SetStyles(FontStyles::Bold | FontStyles::UpperCase | FontStyles::SmallCaps);
  h.Step();
  const std::string style = Draw().items[0].style;
  EXPECT_NE(style.find("bold uppercase smallcaps"), std::string::npos) << style;
  EXPECT_EQ(style.find("underline"), std::string::npos);
  label.SetStyles(FontStyles::Normal);
  h.Step();
  EXPECT_EQ(Draw().items[0].style.find("bold"), std::string::npos);
}

TEST_F(Labels, FontKeywordsBelongToTheLabelsOwnMaterial) {
  label.SetText("x");
  label.FontMaterial().EnableKeyword("GLOW_ON");
  ASSERT_NE(label.FontMaterial().GetShader(), nullptr) << "a label without a material takes the built-in text shader";
  EXPECT_EQ(label.FontMaterial().GetShader()->name, kUiTextShader);
  EXPECT_EQ(label.FontMaterial().RenderQueue(), 3000);
  Object& copy = e.Instantiate(label.GetObject(), canvasObject);
  auto& copied = *copy.Get<Label>();
  // Changing the copy's keyword must leave the first label's material as it was, and each draw
  // item must show its own label's state.
  copied.FontMaterial().DisableKeyword("GLOW_ON");
  EXPECT_TRUE(label.FontMaterial().IsKeywordEnabled("GLOW_ON"));
  h.Step();
  EXPECT_NE(Draw().items[0].style.find("GLOW_ON"), std::string::npos);
  EXPECT_EQ(Draw().items[1].style.find("GLOW_ON"), std::string::npos);
}

}  // namespace
}  // namespace engine
