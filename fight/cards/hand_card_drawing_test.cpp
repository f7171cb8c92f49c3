// A hand card drawn again keeps what its skill and stats decided only while
// they are what they were: every second drawing shows what a first drawing
// of the same inputs shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/testing/cards_fixture.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using fight::CardTemplates;

// Reads a drawn card back as text lines, so that two drawings can be compared whole.
class HandCardDrawing : public fight_testing::CardsFixture {
 protected:
  // The arguments of one drawing. The skill is held by pointer, so a case can change its amounts
  // while the pointer stays the same.
  struct Inputs {
    Raid::SkillPtr skill;
    Raid::CharacterStats base;
    Raid::CharacterStats changes;
    int cost = 2;
  };

  SkillVisualsHandler& HandCard() { return MakeCard<SkillVisualsHandler>(CardTemplates::kHandCard); }

  std::vector<std::string> Draw(SkillVisualsHandler& face, const Inputs& in) {
    // The definition is looked up by the skill's own id, so a case that swaps the skill cannot
    // pair it with another definition.
    face.DrawHandCard(&Def(*in.skill->m_SkillDefId), in.skill, in.base, in.changes, in.cost);
    Settle();
    return Lines(face.GetObject());
  }

  // The cast lets the signed result of std::count be compared with unsigned literals.
  std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(HandCardDrawing, ASecondDrawingShowsWhatAFirstDrawingOfItsInputsShows) {
  const struct {
    const char* name;
    std::function<void(Inputs&)> prepare;
    std::function<void(Inputs&)> change;
    bool shows;  // whether the change shows on the card at all
  } cases[] = {
      {"nothing changes", [](Inputs&) {}, [](Inputs&) {}, false},
      {"only the cost", [](Inputs&) {}, [](Inputs& in) { in.cost = 0; }, true},
      {"the owner's attack is raised", [](Inputs&) {}, [](Inputs& in) { in.changes.m_Attack = 50; }, true},
      {"the owner's base attack", [](Inputs&) {}, [](Inputs& in) { in.base.m_Attack = 30; }, true},
      {"an amount changed in place", [](Inputs&) {}, [](Inputs& in) { in.skill->m_Damage1 = Raid::Decimal(3); }, true},
      {"a growing damage waits a round more",
       [](Inputs& in) {
         // Set before the first drawing, so that only the unplayed turns differ between the two
         // drawings: 1, then 2.
         in.skill->m_MultiplierDamage1 = Raid::MultiplierType::GROWING;
         in.skill->m_MultiplierValueDamage1 = Raid::Decimal(4);
         in.skill->m_TurnsUnplayed = 1;
       },
       [](Inputs& in) { in.skill->m_TurnsUnplayed = 2; }, true},
      {"another copy of the card at a higher level", [](Inputs&) {},
       [this](Inputs& in) { in.skill = Skill("skill_0004", 5); }, true},
      {"the counters of the match that no card shows", [](Inputs&) {},
       [](Inputs& in) {
         Raid::Skill& s = *in.skill;
         s.m_CooldownTurns = 3;
         // Flipped instead of set, so the value differs from the first drawing's whatever it was.
         s.m_Drawable = !s.m_Drawable;
         s.m_HasDoneDamage = true;
         s.m_HasDoneHealing = true;
         s.m_HasDoneShield = true;
         s.m_CriticalHits = 2;
         s.m_Kills = 1;
         s.m_HasCastedStatusAmount = true;
       },
       false},
  };
  for (const auto& c : cases) {
    Inputs in{Skill("skill_0004"), heroStats, noStats};
    c.prepare(in);
    // A card's picture arrives after its first drawing asked for it.
    Draw(HandCard(), in);
    // This card gets both drawings, before and after the change; `fresh` comes from another card
    // that has seen the changed inputs only.
    SkillVisualsHandler& face = HandCard();
    const std::vector<std::string> first = Draw(face, in);
    c.change(in);
    const std::vector<std::string> second = Draw(face, in);
    const std::vector<std::string> fresh = Draw(HandCard(), in);
    EXPECT_EQ(second, fresh) << c.name;
    // Keeps the equality above from passing emptily: with the cost going from 2 to 0, `first` must
    // differ from `fresh`, while with the match counters the two must be equal.
    EXPECT_EQ(first != fresh, c.shows) << c.name;
  }
}

TEST_F(HandCardDrawing, WhatAnotherSetUpWroteIsDrawnOver) {
  const struct {
    const char* name;
    std::function<void(SkillVisualsHandler&)> write;
  } cases[] = {
      {"hidden combat values", [](SkillVisualsHandler& face) { face.HideCombatValues(); }},
      {"a gameplay set-up of another skill",
       [this](SkillVisualsHandler& face) { face.SetupGameplay(Skill("skill_0005"), heroStats, noStats, 1); }},
  };
  for (const auto& c : cases) {
    Inputs in{Skill("skill_0004"), heroStats, noStats};
    SkillVisualsHandler& face = HandCard();
    Draw(face, in);
    // The inputs are the same as at the first drawing, so a card that compared nothing but its
    // inputs would leave what was written in between.
    c.write(face);
    Settle();
    EXPECT_EQ(Draw(face, in), Draw(HandCard(), in)) << c.name;
  }
}

TEST_F(HandCardDrawing, AnErrorOfTheDrawingIsReportedAtEveryDrawing) {
  // The badges show nothing, so the description alone meets the amount
  // that no stat can scale.
  const SkillDef& definition = Def("skill_0004");
  Edit(definition).m_OverrideCombatValues = true;
  Edit(definition).m_FirstCombatValue = Raid::COMBAT_VALUE::NONE;
  Edit(definition).m_HasCustomDescription = true;
  Edit(definition).m_SkillDescription = "Deal [damage1].";
  Inputs in{Skill("skill_0004"), heroStats, noStats};
  in.skill->m_Damage1 = Raid::Decimal::MaxValue;
  SkillVisualsHandler& face = HandCard();
  Draw(face, in);
  const std::vector<std::string> once = Errors();
  // Stops the test when the list is empty, since the next lines index its first entry.
  ASSERT_EQ(once.size(), 1u);
  EXPECT_NE(once[0].find("cannot be shown"), std::string::npos) << once[0];
  Draw(face, in);
  // The list still holds the first drawing's error, so the count goes from 1 to 2; a second
  // drawing that skipped the unchanged description without reporting would leave it at 1.
  EXPECT_EQ(CountOf(Errors(), once[0]), 2u);
}

}  // namespace

}  // namespace fight
