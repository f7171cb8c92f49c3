/*
 * Tests the keyword panel on a card built from its layout template, with keywords and status
 * effects taken from the game data. Three tests call SetUp and read the widgets back; the last
 * checks the styling function alone, without a panel.
 */
#include "fight/cards/effect_card_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "content/defs/status_effect_def.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_layouts.h"
#include "fight/testing/cards_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;

// The accessors read the live widgets at each call, so they show the result of the latest SetUp.
class EffectCards : public fight_testing::CardsFixture {
 protected:
  EffectCardHandler& card = MakeCard<EffectCardHandler>(CardTemplates::kEffectCard);

  std::string Title() const { return The(card.m_EffectTitle).Text(); }
  std::string Explanation() const { return The(card.m_EffectDescription).Text(); }
  // A hidden icon is recognised by its alpha, since SetUp neither deactivates the object nor
  // removes the sprite.
  float IconAlpha() const { return The(card.m_EffectIcon).GetColor().a; }
};

TEST_F(EffectCards, AStatusKeywordShowsItsStatusEffectsIconAndName) {
  card.SetUp("[stunK]", Keyword("stun"), nullptr);
  Settle();
  EXPECT_NE(Line(card.GetObject(), "Icon").find("sprite=sprite_status_stun_hud"), std::string::npos);
  // This keyword is bold and coloured but not italic, hence two tags with the colour outside.
  EXPECT_EQ(Title(), "<color=#EE76B0><b>Stun</b></color>");
  EXPECT_EQ(Explanation(), Keyword("stun").m_Description);
  EXPECT_EQ(IconAlpha(), 1.0f);
}

TEST_F(EffectCards, OfTwoStatusEffectsWithTheKeywordTheLaterOneWins) {
  const StatusEffectDef& later = GameUtils::GameData().GetStatusEffectById("status_effect_0030");
  // Gives a second status effect the identifier of the stun keyword. The poison icon and name are
  // then expected because that effect comes later in the list and overwrites what the first match
  // wrote.
  Edit(later).m_KeywordIdentifier = "stun";
  card.SetUp("[stunK]", Keyword("stun"), nullptr);
  Settle();
  EXPECT_NE(Line(card.GetObject(), "Icon").find("sprite=sprite_status_poison_hud"), std::string::npos);
  EXPECT_NE(Title().find("Poison"), std::string::npos) << Title();
}

TEST_F(EffectCards, AKeywordWithoutStatusEffectShowsItsOwnNameAndNoIcon) {
  // Starting with a keyword that has a status effect gives the panel a visible icon and a sprite,
  // so the second SetUp has something to hide.
  card.SetUp("[stunK]", Keyword("stun"), nullptr);
  Settle();
  card.SetUp("[dispelK]", Keyword("dispel"), nullptr);
  EXPECT_EQ(Title(), "<b>" + Keyword("dispel").m_ParsedKeyword + "</b>");
  EXPECT_EQ(Explanation(), Keyword("dispel").m_Description);
  EXPECT_EQ(IconAlpha(), 0.0f);
  EXPECT_NE(The(card.m_EffectIcon).GetSprite(), nullptr) << "the old sprite stays, unseen";
}

TEST_F(EffectCards, TheNameTakesBoldInsideItalicsInsideTheColour) {
  const struct {
    bool bold;
    bool italics;
    TolkColorId color;
    const char* title;
  } cases[] = {
      {true, true, TolkColorId::CYAN, "<color=#40D6DE><i><b>Name</b></i></color>"},
      {false, true, TolkColorId::NO_COLOR, "<i>Name</i>"},
      {false, false, TolkColorId::NO_COLOR, "Name"},
      {true, false, static_cast<TolkColorId>(77), "<color=#FFFFFF><b>Name</b></color>"},
  };
  for (const auto& c : cases) {
    KeywordConfigurationClass keyword;
    keyword.m_ParsedKeyword = "Name";
    keyword.m_Bold = c.bold;
    keyword.m_Italics = c.italics;
    keyword.m_Color = c.color;
    EXPECT_EQ(EffectCardHandler::ApplyKeywordStyle(keyword, std::nullopt), c.title);
  }
  KeywordConfigurationClass bold;
  bold.m_Bold = true;
  EXPECT_EQ(EffectCardHandler::ApplyKeywordStyle(bold, std::string()), "<b></b>") << "an empty name stays empty";
}

}  // namespace

}  // namespace fight
