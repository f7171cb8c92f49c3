/*
 * Drives one large card through its public calls and checks what it ends up showing. Skills and
 * keywords come from the fixture's content, and most tests go through the `Prompt` helper, which
 * settles the card before anything is read. Results are read in two ways: from the card's own
 * handles, or from the text line of a named node, which is empty when that node is not shown.
 * Several tests prompt the same card repeatedly, because what one skill leaves behind for the next
 * is part of what they check.
 */
#include "fight/cards/card_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/describe/keyword_descriptions.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/testing/cards_fixture.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;

class LargeCard : public fight_testing::CardsFixture {
 protected:
  CardHandler& card = MakeCard<CardHandler>(CardTemplates::kLargeCard);

  // A description naming these keywords, as the tooltip hands it over.
  ui::SkillDescription Described(const std::vector<std::string>& identifiers) {
    // For "stun" the text gains "[stunK] " and the list gains the tag "[stunK]" with its
    // configuration. Repeated identifiers are kept, so a test can check that the card drops them.
    ui::SkillDescription description;
    for (const std::string& id : identifiers) {
      description.first += "[" + id + "K] ";
      description.second.emplace_back("[" + id + "K]", Keyword(id));
    }
    return description;
  }
  // The flags after the mana are tooltip, blockCard, playable and skipTrail, so the card is
  // prompted as not playable.
  void Prompt(const Raid::SkillPtr& skill, const ui::SkillDescription& description, int mana = 3) {
    card.SetAndPrompt(*skill, description, heroStats, noStats, mana, true, false, false, false);
    Settle();
  }
  // The titles of the shown effect cards, in column order.
  std::vector<std::string> ShownCards() {
    // Looks at each card's own active flag and not its parents', so cards set up inside a hidden
    // column are counted too.
    std::vector<std::string> titles;
    for (const auto& entry : card.m_EffectCards) {
      const EffectCardHandler* effect = entry.Get();
      if (effect != nullptr && effect->GetObject().ActiveSelf()) titles.push_back(The(effect->m_EffectTitle).Text());
    }
    return titles;
  }
  bool ColumnShown() const { return The(card.m_ControlPivot).GetObject().ActiveSelf(); }
};

// The skill's own cost is 4, the white row: 3 and 0 are below it and green, 5 is above it and red.
// The 0 row also shows that a free card still displays its cost.
TEST_F(LargeCard, TheManaRuleColoursTheCostAgainstTheSkillsOwn) {
  const struct {
    int mana;
    const char* line;
  } cases[] = {{3, "#00FF00FF \"3\""}, {4, "#FFFFFFFF \"4\""}, {5, "#FF0000FF \"5\""}, {0, "#00FF00FF \"0\""}};
  for (const auto& c : cases) {
    Prompt(Skill("skill_0010"), {}, c.mana);
    EXPECT_NE(Line(card.GetObject(), "ManaCost").find(c.line), std::string::npos)
        << c.mana << ": " << Line(card.GetObject(), "ManaCost");
  }
}

// Three prompts on one card: the first makes three effect cards, the second needs five and the
// third only two. Comparing pointers shows that the first three are the same objects and not
// equal-looking new ones.
TEST_F(LargeCard, ThePoolIsReusedInOrderAndGrowsOnlyWhenItMust) {
  card.m_HideTooltips = false;
  Prompt(Skill("skill_0001"), Described({"stun", "burn", "poison"}));
  ASSERT_EQ(card.m_EffectCards.size(), 3u);
  const std::vector<const EffectCardHandler*> pooled = {card.m_EffectCards[0].Get(), card.m_EffectCards[1].Get(),
                                                        card.m_EffectCards[2].Get()};
  // Six entries but five distinct keywords, as stun is named twice.
  Prompt(Skill("skill_0001"), Described({"freeze", "stun", "curse", "stun", "taunt", "silence"}));
  ASSERT_EQ(card.m_EffectCards.size(), 5u) << "five keywords, three pooled: two made";
  for (std::size_t i = 0; i < pooled.size(); ++i) EXPECT_EQ(card.m_EffectCards[i].Get(), pooled[i]);
  EXPECT_EQ(ShownCards().size(), 5u);
  EXPECT_TRUE(ColumnShown());

  Prompt(Skill("skill_0001"), Described({"burn", "poison"}));
  EXPECT_EQ(card.m_EffectCards.size(), 5u);
  const std::vector<std::string> shown = ShownCards();
  ASSERT_EQ(shown.size(), 2u);
  // Slot 0 held stun and then freeze, so finding Burn there shows that a reused card is filled
  // afresh.
  EXPECT_NE(shown[0].find("Burn"), std::string::npos);
  EXPECT_TRUE(The(card.m_EffectCards[0]).GetObject().ActiveSelf());
  EXPECT_FALSE(The(card.m_EffectCards[2]).GetObject().ActiveSelf());
}

// `m_HideTooltips` starts out true, which hides the column in the first half although its card is
// set up. In the second half tooltips are allowed, but "fire" is not marked to be explained, so
// the column has nothing to show.
TEST_F(LargeCard, TheColumnStaysHiddenWhileTooltipsAreHiddenOrNothingIsExplained) {
  Prompt(Skill("skill_0001"), Described({"stun"}));
  EXPECT_EQ(ShownCards().size(), 1u) << "set up inside the column all the same";
  EXPECT_FALSE(ColumnShown());
  card.SetHideTooltips(false);
  Prompt(Skill("skill_0001"), Described({"fire"}));
  EXPECT_FALSE(ColumnShown()) << "a keyword not marked to be explained";
}

// The definition has a custom description, so "[damage1]" must come through with its brackets and
// not as a number. The card for "burn" comes from the `Described` argument, not from the text
// shown.
TEST_F(LargeCard, ACustomDescriptionIsShownAsItIsWritten) {
  Edit(Def("skill_0033")).m_SkillDescriptionWithIds = "Burns [damage1] when hit.";
  Prompt(Skill("skill_0033"), Described({"burn"}));
  EXPECT_EQ(The(card.m_Description).Text(), "Burns [damage1] when hit.");
  EXPECT_EQ(ShownCards().size(), 1u) << "the prompts still come from the description given";
}

TEST_F(LargeCard, TheLevelBannerAndCostBelongToAHerosPlayableCard) {
  const struct {
    const char* skill;
    bool banner;
    const char* level;
    bool gem;
  } cases[] = {
      {"skill_0010", true, "1", true},   // a hero's card
      {"skill_0029", false, "", true},   // an enemy's card, not a hero's
      {"skill_0033", false, "", false},  // passive
      {"skill_0025", false, "", false},  // ultimate
  };
  // The rows run on one card, so the passive and ultimate rows also check that the banner, level
  // and gem of earlier rows are taken away.
  for (const auto& c : cases) {
    Prompt(Skill(c.skill), {});
    EXPECT_EQ(The(card.m_LevelBanner).Enabled(), c.banner) << c.skill;
    EXPECT_EQ(The(card.m_Level).Text(), c.level) << c.skill;
    // An empty line means that the gem is not shown.
    EXPECT_EQ(!Line(card.GetObject(), "ManaGem").empty(), c.gem) << c.skill;
    if (!c.gem) {
      EXPECT_FALSE(The(card.m_InstantImage).Enabled()) << c.skill;
    }
  }
}

// Covers the two ways to fill or clear the card without a skill. Mana -1 hides the gem while the
// label still reads "-1", and cosmetic level 1 of FIRE selects the frame sprite_frame_fire_1.
TEST_F(LargeCard, CustomSetAndResetEmptyTheCard) {
  card.CustomSet("Bomb", "It goes off.", nullptr, Raid::Element::FIRE, 1, -1, true);
  Settle();
  EXPECT_EQ(Line(card.GetObject(), "ManaGem"), "");
  EXPECT_EQ(The(card.m_TextManaCost).Text(), "-1");
  EXPECT_NE(Line(card.GetObject(), "Name").find("\"Bomb\""), std::string::npos);
  EXPECT_NE(Line(card.GetObject(), "Description").find("\"It goes off.\""), std::string::npos);
  EXPECT_NE(Line(card.GetObject(), "Frame").find("sprite=sprite_frame_fire_1"), std::string::npos);
  EXPECT_EQ(card.m_Skill(), nullptr);
  // A cost of 0 is a real cost and has to be visible; -1 is the value that hides the gem.
  card.CustomSet("Rest", "", nullptr, Raid::Element::NORMAL, 0, 0, false);
  Settle();
  EXPECT_NE(Line(card.GetObject(), "ManaCost").find("\"0\""), std::string::npos);

  // A real skill is shown first so that the reset has a name, description, cost and banner to
  // remove.
  Prompt(Skill("skill_0010"), {});
  card.ResetTool();
  Settle();
  EXPECT_EQ(The(card.m_SkillName).Text(), "");
  EXPECT_EQ(The(card.m_Description).Text(), "");
  EXPECT_EQ(The(card.m_TextManaCost).Text(), "");
  EXPECT_EQ(The(card.m_LevelBanner).GetSprite(), nullptr);
  EXPECT_EQ(The(card.m_ManaImage).GetColor().a, 0.0f);
}

// Comparing the whole list of errors proves that there is exactly one line, and the test going on
// past `SetAndPrompt` proves that the exception did not leave it.
TEST_F(LargeCard, AnUnknownSkillIsOneErrorLine) {
  Raid::SkillPtr skill = Skill("skill_0010");
  skill->m_SkillDefId = "skill_0000";
  card.SetAndPrompt(*skill, {}, heroStats, noStats, 3, true, false, false, false);
  EXPECT_EQ(Errors(), std::vector<std::string>{"CardHandler: skill 'skill_0000': no skill definition 'skill_0000'"});
}

}  // namespace

}  // namespace fight
