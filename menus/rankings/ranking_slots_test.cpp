// The ranking screens' small parts: the raid progress squares and the
// rows' colours.
#include "menus/rankings/ranking_slots.h"

#include <gtest/gtest.h>

#include "menus/rankings/ranking_slot.h"

#include <string>

#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/testing/popups_fixture.h"

namespace menus {
namespace {

// Spells the tags out again instead of sharing the constants of the code under test, so a changed
// tag makes the cases fail. The order is fixed: done squares first, black ones last.
std::string Squares(int white, int grey, int black) {
  std::string text;
  for (int i = 0; i < white; ++i) text += "<sprite name=\"square_icon\" color=#FFFFFF>";
  for (int i = 0; i < grey; ++i) text += "<sprite name=\"square_icon\" color=#B0B0B0>";
  for (int i = 0; i < black; ++i) text += "<sprite name=\"square_icon\" color=#000000>";
  return text;
}

TEST(RankingPlayerSlot, RaidProgressIsOneSquarePerRaid) {
  struct Case {
    bool own;
    int done;
    int total;
    std::string expected;
  };
  // Covers the edges of the two loops: 6 of 5 keeps six done squares and adds no black one, 0 of 0
  // gives no square, and -1 of 3 counts as none done. The last case is the own row, where 2 of 3
  // gives two grey squares and a black one.
  const Case cases[] = {
      {false, 2, 5, Squares(2, 0, 3)},  {false, 6, 5, Squares(6, 0, 0)}, {false, 0, 0, ""},
      {false, -1, 3, Squares(0, 0, 3)}, {true, 2, 3, Squares(0, 2, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankingPlayerSlot::GetRaidProgress(c.own, c.done, c.total), c.expected)
        << c.own << " " << c.done << "/" << c.total;
  }
}

class RankingRows : public ::testing::Test {
 protected:
  // Gives each label a child object of its own under the row, so the cells can be bound and
  // checked one by one.
  engine::Label& AddLabel(const char* name) { return f.e.CreateObject(name, &row).Add<engine::Label>(); }
  // Must stay declared before `row`: members are initialised in declaration order, and `row` is
  // created through this fixture.
  popups_testing::PopupsFixture f;
  engine::Object& row = f.e.CreateObject("Row");
};

TEST_F(RankingRows, TheOwnRowIsHighlightedInBlackOthersInWhite) {
  auto& slot = row.Add<RankingPlayerSlot>();
  // The order matters, as the bindings and the text checks below pick the labels by index.
  engine::Label* labels[] = {&AddLabel("Position"), &AddLabel("Name"), &AddLabel("Matches"), &AddLabel("Points")};
  slot.m_TextPosition = *labels[0];
  slot.m_TextPlayerName = *labels[1];
  slot.m_TextMatches = *labels[2];
  slot.m_TextPoints = *labels[3];
  auto& selected = f.e.CreateObject("Selected", &row).Add<engine::Image>();
  slot.m_ImageSelected = selected;
  // The same slot is set up twice, own row first, so the second pass also proves that the
  // highlight and the black text of the first are undone.
  for (const bool own : {true, false}) {
    slot.Setup(own, 3, "Brannoc", 1, 2, 450);
    EXPECT_EQ(selected.Enabled(), own);
    for (engine::Label* label : labels) {
      EXPECT_EQ(label->GetColor(), own ? engine::Color::Black() : engine::Color::White());
    }
    EXPECT_EQ(labels[0]->Text(), "3");
    EXPECT_EQ(labels[1]->Text(), "Brannoc");
    // One raid done of two: a grey and a black square on the own row, a white and a black one
    // otherwise.
    EXPECT_EQ(labels[2]->Text(), own ? Squares(0, 1, 1) : Squares(1, 0, 1));
    EXPECT_EQ(labels[3]->Text(), "450");
  }
}

TEST_F(RankingRows, EachLeaderboardWritesItsOwnSpriteAfterThePoints) {
  auto& slot = row.Add<RankingSlot>();
  slot.m_TextPosition = AddLabel("Position");
  slot.m_TextPlayerName = AddLabel("Name");
  slot.m_TextPoints = AddLabel("Points");
  auto& background = f.e.CreateObject("Background", &row).Add<engine::Image>();
  slot.m_ImageBackground = background;
  struct Case {
    // The three set-ups share one signature, so a pointer to member lets a single loop drive them
    // all.
    void (RankingSlot::*setup)(bool, std::int32_t, const std::string&, std::int32_t, bool);
    std::int32_t points;
    bool own;
    bool alternate;
    std::string text;
    engine::Color colour;
  };
  // Zero and negative points are written as they are, sign included. The 1500 case sets both own
  // and alternate to show which colour wins, and 12345 shows that no digit grouping is added.
  const Case cases[] = {
      {&RankingSlot::SetupPVPSlot, 0, false, false, "0 <sprite name=trophy_icon>", RankingSlot::kPlainColour},
      {&RankingSlot::SetupTournamentSlot, -12, false, true, "-12 <sprite name=trophy_event_icon>",
       RankingSlot::kStripeColour},
      {&RankingSlot::SetupBattleToMasterSlot, 1500, true, true, "1500", RankingSlot::kOwnColour},
      {&RankingSlot::SetupBattleToMasterSlot, 12345, false, false, "12345", RankingSlot::kPlainColour},
  };
  for (const Case& c : cases) {
    // Names the failing case by its expected text, since the checks below are the same for each
    // one.
    SCOPED_TRACE(c.text);
    (slot.*c.setup)(c.own, 1, "Brannoc", c.points, c.alternate);
    EXPECT_EQ(engine::testing::The(slot.m_TextPoints).Text(), c.text);
    EXPECT_EQ(engine::testing::The(slot.m_TextPosition).Text(), "1");
    EXPECT_EQ(engine::testing::The(slot.m_TextPlayerName).Text(), "Brannoc");
    EXPECT_EQ(background.GetColor(), c.colour);
  }
}

TEST_F(RankingRows, TheSeparatorTakesItsTextAndColour) {
  auto& separator = row.Add<RankingSeparatorSlot>();
  separator.m_Text = AddLabel("Text");
  auto& background = f.e.CreateObject("Background", &row).Add<engine::Image>();
  separator.m_BackgroundImage = background;
  separator.Setup("Top 100", {0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_EQ(engine::testing::The(separator.m_Text).Text(), "Top 100");
  // The extra parentheses keep the commas inside the braces from being read as further macro
  // arguments.
  EXPECT_EQ(background.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

}  // namespace
}  // namespace menus
