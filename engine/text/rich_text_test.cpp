/*
 * Feeds label strings to ParseRichText and checks the visible text, glyph styles, spans and lint
 * that come back. Source offsets count bytes while glyph indices count what is shown, so the two
 * drift apart as soon as a tag is dropped, a sprite becomes one glyph or a character takes several
 * bytes. Table tests stream the source or value into each check, so a failure names its row. The
 * journal test goes one step further and hands the parsed text and its source to ReportLint.
 */
#include "engine/text/rich_text.h"

#include "engine/core/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Lints = std::vector<std::pair<LintKind, std::string>>;

// Drops the offsets so a table row can state its lint as plain kind and tag pairs; the order of
// the issues still counts in the comparison.
Lints LintOf(const RichText& text) {
  Lints out;
  for (const LintIssue& issue : text.lint) out.emplace_back(issue.kind, issue.tag);
  return out;
}

// U+FFFC takes three bytes: its bits split into 1111, 111111 and 111100, giving EF BF BC.
const std::string kSprite = "\xEF\xBF\xBC";  // kSpriteGlyph in UTF-8

// Lint comes in the order problems become known, not by offset: in the row with "(3)" the stray
// font closer is met while reading, but the earlier bold tag is known to be unclosed only at the
// end, so it comes second. A tag rejected for its value opens nothing, so the closer after the
// "blueish" colour is stray as well; the rejected opener stays in the visible text while the
// closer vanishes.
TEST(RichTextTest, VisibleTextAndLint) {
  const struct {
    const char* source;
    std::string visible;
    Lints lint;
  } cases[] = {
      {"<sprite name=currency_soft> 1 250", kSprite + " 1 250", {}},
      {"/7<sprite name=\"raid_entry_icon\">", "/7" + kSprite, {}},
      {"<color=#AFE9FF>{0}:</color>\n<size=80%>{1}</size>", "{0}:\n{1}", {}},
      {"<size=75%><color=#FF0000>ab</size></color>", "ab", {}},  // closers need not nest
      {"<B>loud</B>", "loud", {}},
      {"<align=center><b>Notes 1.2</b></align>\n\n", "Notes 1.2\n\n", {}},
      {"<b>(3)</font>", "(3)", {{LintKind::StrayCloser, "</font>"}, {LintKind::UnclosedTag, "<b>"}}},
      {"<size=150%>ROUND 3<size=100%>/6 </size></size></size>", "ROUND 3/6 ", {{LintKind::StrayCloser, "</size>"}}},
      {"Ana <size=75%>\n<color=#FFFFFF>Rogue",
       "Ana \nRogue",
       {{LintKind::UnclosedTag, "<size=75%>"}, {LintKind::UnclosedTag, "<color=#FFFFFF>"}}},
      {"<u>x</u>", "<u>x</u>", {{LintKind::UnknownTag, "<u>"}, {LintKind::UnknownTag, "</u>"}}},
      {"<object, Response>", "<object, Response>", {{LintKind::UnknownTag, "<object, Response>"}}},
      {"<color=blueish>x</color>",
       "<color=blueish>x",
       {{LintKind::BadValue, "<color=blueish>"}, {LintKind::StrayCloser, "</color>"}}},
      {"<size=big>x", "<size=big>x", {{LintKind::BadValue, "<size=big>"}}},
      {"<sprite=3>", "<sprite=3>", {{LintKind::BadValue, "<sprite=3>"}}},
      {"<sprite tint=1>", "<sprite tint=1>", {{LintKind::BadValue, "<sprite tint=1>"}}},
      {"<sprite name=a glow=1>", "<sprite name=a glow=1>", {{LintKind::BadValue, "<sprite name=a glow=1>"}}},
      {"<b=1>x", "<b=1>x", {{LintKind::BadValue, "<b=1>"}}},
      {"</b=1>", "</b=1>", {{LintKind::BadValue, "</b=1>"}}},
      {"<link>x</link>", "<link>x", {{LintKind::BadValue, "<link>"}, {LintKind::StrayCloser, "</link>"}}},
      {"a < b and c > d", "a < b and c > d", {}},  // comparisons are not tags
      {"<3 <", "<3 <", {}},
      {"<b", "<b", {}},
      {"<b\n>x", "<b\n>x", {}},
      {"<color=\"red>x", "<color=\"red>x", {{LintKind::UnknownTag, "<color=\"red>"}}},  // unclosed quote
      {"", "", {}},
  };
  // In the "ROUND 3" row two size tags are open, so the first two closers end them and only the
  // third is reported.
  for (const auto& c : cases) {
    const RichText text = ParseRichText(c.source);
    EXPECT_EQ(text.visible, c.visible) << c.source;
    EXPECT_EQ(LintOf(text), c.lint) << c.source;
  }
}

// Two plain characters put the first tag at byte 2; that tag takes bytes 2 to 4 and "c" byte 5, so
// the closer starts at byte 6.
TEST(RichTextTest, LintOffsetsPointIntoTheSource) {
  const RichText text = ParseRichText("ab<u>c</b>");
  ASSERT_EQ(text.lint.size(), 2U);
  EXPECT_EQ(text.lint[0].offset, 2U);
  EXPECT_EQ(text.lint[1].offset, 6U);
}

TEST(RichTextTest, LintGoesToTheJournal) {
  Journal journal;
  // The bold tag takes bytes 0 to 2 and "x" byte 3, which puts the stray closer at offset 4. It is
  // journalled first, because the bold tag counts as unclosed only once the text has ended.
  const std::string source = "<b>x</i>";
  ReportLint(journal, "Menus/Header/Title", source, ParseRichText(source));
  const auto entries = journal.Find("rich-text");
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].level, Level::Warning);
  EXPECT_EQ(entries[0].text, "stray closing tag </i> in \"<b>x</i>\"");
  EXPECT_EQ(entries[0].Field("where"), "Menus/Header/Title");
  EXPECT_EQ(entries[0].Field("offset"), "4");
  EXPECT_EQ(entries[1].Field("kind"), "unclosed tag");
  EXPECT_EQ(entries[1].Field("tag"), "<b>");
}

TEST(RichTextTest, BothSpriteNameFormsAndSpriteAttributes) {
  const RichText text = ParseRichText(
      "<sprite name=currency_tolk><sprite name=\"trophy_icon\"> <sprite tint=1 name=\"stat_hp\">"
      "<sprite name=perk color=#FF000080>");
  // Names follow source order, and the third sprite shows that name need not be the first
  // attribute.
  EXPECT_EQ(text.SpriteNames(), (std::vector<std::string>{"currency_tolk", "trophy_icon", "stat_hp", "perk"}));
  ASSERT_EQ(text.glyphs.size(), 5U);  // a sprite is one glyph
  EXPECT_EQ(text.glyphs[0].sprite, 0);
  EXPECT_EQ(text.glyphs[1].sprite, 1);
  EXPECT_EQ(text.glyphs[2].sprite, -1);
  EXPECT_EQ(text.glyphs[3].codePoint, kSpriteGlyph);
  // Sprite and glyph indices differ here: the space is glyph 2, so sprite 2 sits at glyph 3.
  EXPECT_EQ(text.sprites[2].glyph, 3U);
  EXPECT_FALSE(text.sprites[0].tint);
  EXPECT_TRUE(text.sprites[2].tint);
  // Eight digits are taken as they stand, red in the top byte and alpha in the lowest, here 0x80.
  EXPECT_EQ(text.sprites[3].color, 0xFF000080U);
  EXPECT_EQ(text.sprites[0].color, std::nullopt);
}

// Short forms double each digit, so #F008 becomes FF 00 00 88, and a form without alpha gets FF.
// Quotes around the value are not part of it.
TEST(RichTextTest, ColourForms) {
  const struct {
    const char* value;
    uint32_t rgba;
  } cases[] = {
      {"#63CCF3", 0x63CCF3FFU}, {"#cd7f3280", 0xCD7F3280U}, {"#F00", 0xFF0000FFU},
      {"#F008", 0xFF000088U},   {"red", 0xFF0000FFU},       {"white", 0xFFFFFFFFU},
      {"green", 0x00FF00FFU},   {"grey", 0x808080FFU},      {"\"#636363\"", 0x636363FFU},
  };
  for (const auto& c : cases) {
    const RichText text = ParseRichText(std::string("<color=") + c.value + ">x</color>");
    // Must stop the test on a mismatch, because the next line indexes the first glyph.
    ASSERT_EQ(text.glyphs.size(), 1U) << c.value;
    EXPECT_EQ(text.glyphs[0].color, c.rgba) << c.value;
  }
  // Five digits, non-hex digits, no digits and an unlisted name are all refused. Using at(0) makes
  // a missing issue throw and fail the test instead of reading an empty vector.
  for (const char* bad : {"#12345", "#GGGGGG", "#", "pink"}) {
    EXPECT_EQ(ParseRichText(std::string("<color=") + bad + ">").lint.at(0).kind, LintKind::BadValue) << bad;
  }
}

TEST(RichTextTest, GlyphStylesFollowTheInnermostTags) {
  const RichText text = ParseRichText(
      "<b>a<color=red>b<color=#00FF00>c</color>d</color></b><size=75%>e</size>"
      "<size=24><nobr><i>f</i></nobr></size><align=right>g");
  ASSERT_EQ(text.visible, "abcdefg");
  const auto& g = text.glyphs;
  EXPECT_TRUE(g[0].bold && g[3].bold);
  EXPECT_FALSE(g[4].bold);
  EXPECT_EQ(g[0].color, std::nullopt);
  EXPECT_EQ(g[1].color, 0xFF0000FFU);
  EXPECT_EQ(g[2].color, 0x00FF00FFU);
  // Closing the green tag brings back the red one around it, so "d" is red again.
  EXPECT_EQ(g[3].color, 0xFF0000FFU);
  // A percentage scales the label's size, 40 * 75 / 100 = 30, while the plain 24 below ignores it.
  EXPECT_EQ(g[4].FontSize(40.0F), 30.0F);
  EXPECT_EQ(g[5].FontSize(40.0F), 24.0F);
  EXPECT_EQ(g[0].FontSize(40.0F), 40.0F);
  EXPECT_TRUE(g[5].italic && g[5].noBreak);
  EXPECT_FALSE(g[4].noBreak);
  EXPECT_EQ(g[6].align, TextAlign::Right);
  EXPECT_EQ(g[5].align, std::nullopt);
}

// Spans count glyphs of the visible text: "Read " fills 0 to 4, so the nine glyphs of "the terms"
// span 5 up to but not including 14, and "this" starts at 19. Links have their own list, so only
// the bold and size tags appear among the styles.
TEST(RichTextTest, StyleAndLinkSpans) {
  const RichText text = ParseRichText(
      "Read <link=\"https://example.org/terms?a=1\"><b>the terms</b></link> and <link=privacy>this</link>."
      " <size=87.5%>x");
  ASSERT_EQ(text.visible, "Read the terms and this. x");
  ASSERT_EQ(text.links.size(), 2U);
  EXPECT_EQ(text.links[0].id, "https://example.org/terms?a=1");
  EXPECT_EQ(text.links[0].begin, 5U);
  EXPECT_EQ(text.links[0].end, 14U);
  EXPECT_EQ(text.links[1].id, "privacy");
  EXPECT_EQ(text.glyphs[5].link, 0);
  EXPECT_EQ(text.glyphs[19].link, 1);
  EXPECT_EQ(text.glyphs[4].link, -1);

  ASSERT_EQ(text.styles.size(), 2U);
  EXPECT_EQ(text.styles[0].kind, StyleKind::Bold);
  EXPECT_EQ(text.styles[0].begin, 5U);
  EXPECT_EQ(text.styles[0].end, 14U);
  EXPECT_EQ(text.styles[1].kind, StyleKind::Size);
  EXPECT_EQ(text.styles[1].value, "87.5%");
  EXPECT_EQ(text.styles[1].end, text.glyphs.size());  // unclosed: to the end
  EXPECT_EQ(text.glyphs.back().FontSize(40.0F), 35.0F);
}

// Eleven bytes of text become six glyphs: two accented letters of two bytes, "t", the space, a
// four-byte emoji and the lone FF byte.
TEST(RichTextTest, GlyphsAreCodePoints) {
  const RichText text = ParseRichText("<b>\xC3\xA9t\xC3\xA9</b> \xF0\x9F\x98\x80\xFF");
  EXPECT_EQ(text.glyphs.size(), 6U);
  EXPECT_EQ(text.glyphs[0].codePoint, U'\u00E9');
  EXPECT_EQ(text.glyphs[4].codePoint, U'\U0001F600');
  EXPECT_EQ(text.glyphs[5].codePoint, char32_t{0xFFFD});  // a stray byte shows as one replacement glyph
}

TEST(RichTextTest, PlayerTypedTextIsShownAsWritten) {
  const RichText text = ParseRichText("<b>me</b> <sprite name=x>", false);
  EXPECT_EQ(text.visible, "<b>me</b> <sprite name=x>");
  EXPECT_TRUE(text.lint.empty());
  EXPECT_TRUE(text.sprites.empty());
  // Glyph 3 is the "m" between the bold tags, which would be bold if the tags were parsed.
  EXPECT_FALSE(text.glyphs[3].bold);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Content text is outside input: a label with a hundred thousand open tags
// parses in time linear in its length (each glyph reads only the innermost
// tag of each kind), with every tag still open reported in the order it
// opened.
TEST(RichTextTest, ThousandsOfOpenTagsStayLinear) {
  constexpr std::size_t kTags = 100000;
  std::string source;
  // Even positions open bold and odd ones colour, so the last tag opened is a colour and the one
  // before it bold.
  for (std::size_t i = 0; i < kTags; ++i) source += i % 2 == 0 ? "<b>" : "<color=red>";
  source += std::string(kTags, 'x');
  // The closer stands after the last "x", so the colour it ends covers the glyphs to the end, just
  // like the tags left open.
  source += "</color>";
  const RichText text = ParseRichText(source);
  ASSERT_EQ(text.glyphs.size(), kTags);
  EXPECT_TRUE(text.glyphs.front().bold && text.glyphs.back().bold);
  EXPECT_EQ(text.glyphs.back().color, 0xFF0000FFU);
  ASSERT_EQ(text.lint.size(), kTags - 1) << "the closer ends one colour";
  EXPECT_EQ(text.lint.front().offset, 0u);
  EXPECT_EQ(text.lint.back().tag, "<b>");
  EXPECT_EQ(text.lint.back().offset, source.rfind("<b>"));
  // Strictly rising offsets show that no tag is reported twice and that opening order is kept
  // across both kinds.
  for (std::size_t i = 1; i < text.lint.size(); ++i) ASSERT_LT(text.lint[i - 1].offset, text.lint[i].offset);
  EXPECT_EQ(text.styles.back().end, kTags) << "the innermost colour, closed at the end";
  EXPECT_EQ(text.styles[text.styles.size() - 2].end, kTags);
}

}  // namespace
}  // namespace engine
