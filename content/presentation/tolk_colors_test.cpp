// The colour table: interface colours with their white fallback, the
// mastered-skill colour, material colours, and how the table is read.
#include "content/presentation/tolk_colors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/testing/catalogue_fixture.h"

namespace {

using ColorId = TolkColors::ColorId;
using engine::Color32;

// Load, `assets` and `h`, which the tests use, come from the base fixture.
class TolkColorsTest : public content_testing::CatalogueFixture {
 protected:
  TolkColorsTest() : CatalogueFixture("tables") {}
};

// Turns a colour into text such as "234,49,50,255", so that a failed comparison prints its
// channels as numbers.
std::string Text(Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

TEST_F(TolkColorsTest, GetColorAnswersTheEntryOrOpaqueWhite) {
  const auto colors = Load<TolkColors>("Colors");
  const auto plain = Load<TolkColors>("Plain");
  const auto none = Load<TolkColors>("NoDictionary");
  const auto null = Load<TolkColors>("NullDictionary");
  ASSERT_TRUE(colors && plain && none && null);
  struct Case {
    const TolkColors* table;
    ColorId id;
    Color32 expected;
  };
  const Color32 white{255, 255, 255, 255};
  // GOLD carries alpha 128 to show that a stored alpha is kept. NO_COLOR has an entry in the first
  // table and gets that colour, so the id has no special treatment; CYAN has none there and falls
  // back to white.
  const Case cases[] = {
      {colors.get(), ColorId::RED, {234, 49, 50, 255}},
      {colors.get(), ColorId::GOLD, {255, 215, 0, 128}},
      {colors.get(), ColorId::NO_COLOR, {10, 20, 30, 40}},
      {colors.get(), ColorId::CYAN, white},
      {plain.get(), ColorId::NO_COLOR, white},
      {plain.get(), ColorId::MASTERED_SPELL, white},
      {none.get(), ColorId::RED, white},
      {null.get(), ColorId::NO_COLOR, white},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.table->GetColor(c.id)), Text(c.expected)) << static_cast<int>(c.id);
  }
  // Both tables leave the optional empty, so their white answers above come from the dictionary
  // check and not from a failed search.
  EXPECT_FALSE(none->m_ColorsDictionary.has_value());
  EXPECT_FALSE(null->m_ColorsDictionary.has_value());
}

TEST_F(TolkColorsTest, TheMasteredSkillColourNeedsTheFlag) {
  const auto colors = Load<TolkColors>("Colors");
  const auto plain = Load<TolkColors>("Plain");
  ASSERT_TRUE(colors && plain);
  EXPECT_EQ(Text(colors->GetMasteredSpellColor(false)), "255,255,255,255");
  EXPECT_EQ(Text(colors->GetMasteredSpellColor(true)), "255,200,0,255");
  // Counted before the failing look-up below: neither a false flag nor a found entry may log
  // anything.
  EXPECT_EQ(h.GetJournal().Count("game"), 0u);
  // The asset is expected to hold the entry: without it, an error and white.
  EXPECT_EQ(Text(plain->GetMasteredSpellColor(true)), "255,255,255,255");
  EXPECT_EQ(h.GetJournal().Count("game", "The colour table has no colour for MASTERED_SPELL"), 1u);
}

TEST_F(TolkColorsTest, MaterialColoursKeepHighDynamicRangeAndAMissingOneIsAnError) {
  const auto colors = Load<TolkColors>("Colors");
  ASSERT_TRUE(colors);
  const engine::Color red = colors->GetMaterialColor(ColorId::RED);
  // Red is 2.5, above 1, so a clamp anywhere between the JSON and the answer would fail here.
  EXPECT_EQ(red, (engine::Color{2.5f, 0.5f, 0.0f, 1.0f}));
  // BLUE has no material entry; its number, 5, is what the error line ends in.
  EXPECT_EQ(colors->GetMaterialColor(ColorId::BLUE), engine::Color::White());
  EXPECT_EQ(h.GetJournal().Count("game", "The colour table has no material colour for the colour id 5"), 1u);
}

// One bad channel fails the whole load instead of being clamped or skipped, and the error text
// must name the dictionary field so the entry can be found.
TEST_F(TolkColorsTest, AChannelBeyondAByteRefusesTheTable) {
  auto handle = assets.Load<TolkColors>("ByteOutOfRange");
  h.Step();
  EXPECT_FALSE(handle.Succeeded());
  EXPECT_NE(handle.Error().find("m_ColorsDictionary"), std::string::npos) << handle.Error();
}

}  // namespace
