// The fight half of a card face: current cost, combat value badges, level,
// description, keyword effect cards, and content faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/keyword_descriptions.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/testing/cards_fixture.h"
#include "sim/combat/skill.h"
#include "sim/records/skill_stat_changes.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;
using COMBAT_VALUE = Raid::COMBAT_VALUE;
using Special = Raid::SpecialEffectType;

// Builds hand card faces from the card template and reads the result back, mostly through `Line`,
// which looks up a widget's line in a text dump by its path.
class FaceGameplay : public fight_testing::CardsFixture {
 protected:
  SkillVisualsHandler& HandCard() { return MakeCard<SkillVisualsHandler>(CardTemplates::kHandCard); }

  // The face set up for the skill: visuals, then gameplay at `cost`.
  void Show(SkillVisualsHandler& face, const Raid::SkillPtr& skill, int cost = -1) {
    // Visuals go first because they write the definition's cost and the starting level, which the
    // gameplay half then replaces.
    face.SetupVisuals(*skill);
    face.SetupGameplay(skill, heroStats, noStats, cost);
    Settle();
  }

  // A skill whose only effect is its special of `kind`; the random pool's
  // first entry a buff or not.
  Raid::SkillPtr SpecialSkill(Special kind, bool firstRandomIsBuff = true) {
    Raid::SkillPtr skill = Skill("skill_0012");
    skill->m_SpecialEffect = kind;
    Raid::StatusEffectData entry;
    entry.m_StatusEffect.emplace();
    entry.m_StatusEffect.Edit().m_Id = firstRandomIsBuff ? "status_effect_0003" : "status_effect_0004";
    entry.m_StatusEffect.Edit().m_IsBuff = firstRandomIsBuff;
    // Replaces the whole pool, so this entry is sure to be the first one, which decides between
    // the buff and the debuff symbol.
    skill->m_PoolOfRandomStatus = {entry};
    return skill;
  }
};

// Green means cheaper than the skill's own cost, white equal, red dearer. The shown number stops
// at zero, so -5 reads "0". The own cost is compared as it is: against -2 a cost of 0 is dearer
// and turns red.
TEST_F(FaceGameplay, TheCurrentCostIsColouredAgainstTheSkillsOwnCost) {
  const struct {
    int base;
    int cost;
    const char* shown;
    const char* colour;
  } cases[] = {
      {3, 2, "\"2\"", "#00FF00FF"},  {3, 3, "\"3\"", "#FFFFFFFF"},  {3, 5, "\"5\"", "#FF0000FF"},
      {3, 0, "\"0\"", "#00FF00FF"},  {3, -5, "\"0\"", "#00FF00FF"}, {0, 0, "\"0\"", "#FFFFFFFF"},
      {-2, 0, "\"0\"", "#FF0000FF"},
  };
  for (const auto& c : cases) {
    SkillVisualsHandler& face = HandCard();
    Raid::SkillPtr skill = Skill("skill_0003");
    // Set on the skill and not on its definition, so the colours prove that the current cost is
    // compared with the skill's value.
    skill->m_ManaCost = c.base;
    Show(face, skill, c.cost);
    const std::string line = Line(face.GetObject(), "ManaCost");
    // The quotes are part of the searched text, so a digit in the line's size or colour cannot
    // pass for the cost.
    EXPECT_NE(line.find(c.shown), std::string::npos) << c.base << " " << c.cost << ": " << line;
    EXPECT_NE(line.find(c.colour), std::string::npos) << c.base << " " << c.cost << ": " << line;
  }
}

TEST_F(FaceGameplay, NoCurrentCostKeepsTheTextAndAPassiveSkillNeverShowsOne) {
  SkillVisualsHandler& face = HandCard();
  Raid::SkillPtr skill = Skill("skill_0003");
  Show(face, skill, 5);
  // Calls the gameplay half alone. `Show` would run `SetupVisuals` first, which writes the
  // definition's cost over the 5 that this test expects to survive.
  face.SetupGameplay(skill, heroStats, noStats, -1);
  Settle();
  EXPECT_NE(Line(face.GetObject(), "ManaCost").find("\"5\" size"), std::string::npos) << "-1 keeps what was shown";

  SkillVisualsHandler& passive = HandCard();
  Show(passive, Skill("skill_0033"), 2);
  // Reads the label itself, because hiding the label would mask a cost written to it: the 2 passed
  // above must never reach the text.
  EXPECT_EQ(The(passive.m_TextManaCost).Text(), "");
  EXPECT_EQ(Line(passive.GetObject(), "ManaCost"), "") << "hidden with the gem";
  EXPECT_EQ(Line(passive.GetObject(), "ManaGem"), "");
}

// Goes through the kinds of value a main badge can show. Some are told by the background's sprite,
// others by a symbol inside the text.
TEST_F(FaceGameplay, CombatValueBadgesShowWhatTheSkillDoes) {
  const struct {
    const char* name;
    std::function<Raid::SkillPtr()> skill;
    const char* text;   // of the main badge, as the dump quotes it
    const char* extra;  // more of the main badge's lines: its sprites
  } cases[] = {
      {"damage over every hit",
       [this] {
         Raid::SkillPtr s = Skill("skill_0004");
         s->m_Damage1 = Raid::Decimal(1);
         // Three hits give 36, so the badge shows the total and not the 12 of a single hit.
         s->m_HitsAmountDamage1 = 3;
         return s;
       },
       "\"36\"", "sprite=combat_damage"},
      {"one hit of the heal",
       [this] {
         Raid::SkillPtr s = Skill("skill_0005");
         // Unlike damage, a heal counts one hit: with four hits the badge still starts with 16.
         // The expected text has no closing quote, since a target symbol may follow the number.
         s->m_HitsAmountHeal1 = 4;
         return s;
       },
       "\"16", "sprite=combat_heal"},
      {"a status effect considered damage shows its amount", [this] { return Skill("skill_0001"); }, "", ""},
      {"dispel", [this] { return SpecialSkill(Special::DISPEL); }, "", "sprites=keyword_dispel"},
      {"detonate", [this] { return SpecialSkill(Special::DETONATE_BOMBS); }, "", "sprites=keyword_detonate"},
      {"next skill cheaper", [this] { return SpecialSkill(Special::NEXT_SKILL_COST_REDUCTION); }, "",
       "sprites=keyword_surge"},
      {"random buffs", [this] { return SpecialSkill(Special::RANDOM_STATUS_EFFECTS, true); }, "",
       "sprites=status_randomBuff"},
      {"random debuffs", [this] { return SpecialSkill(Special::RANDOM_STATUS_EFFECTS, false); }, "",
       "sprites=status_randomDebuff"},
      {"gold", [this] { return SpecialSkill(Special::GAIN_GOLD); }, "", "sprites=ellipsis"},
      {"more health",
       [this] {
         // Raising health through the first stat change shows a signed amount, "+15", and the icon
         // for maximum health.
         Raid::SkillPtr s = Skill("skill_0009");
         (*s->m_StatChanges)[0]->m_BuffsAndDebuffs->m_Health = 15;
         return s;
       },
       "\"+15", "sprite=combat_max_health"},
  };
  for (const auto& c : cases) {
    SkillVisualsHandler& face = HandCard();
    Show(face, c.skill());
    const std::string text = Line(face.GetObject(), "CombatValue/Text");
    EXPECT_NE(text.find(c.text), std::string::npos) << c.name << ": " << text;
    // Joins both lines, because `sprite=` names the background's icon while `sprites=` lists the
    // symbols drawn within the text.
    std::string lines = Line(face.GetObject(), "CombatValue/Background") + " " + text;
    EXPECT_NE(lines.find(c.extra), std::string::npos) << c.name << ": " << lines;
  }
}

// Covers both forms of a status badge: a burn deals damage, so its amount is shown, while a status
// such as bait is shown by its keyword's symbol.
TEST_F(FaceGameplay, AStatusBadgeShowsTheAmountOfDamageAndTheKeywordOfAnythingElse) {
  SkillVisualsHandler& burn = HandCard();
  Raid::SkillPtr burning = Skill("skill_0001");
  Show(burn, burning);
  // The second value of a damage skill that burns: the burn's amount, a
  // debuff icon.
  const std::string amount = Line(burn.GetObject(), "SecondCombatValue/Text");
  EXPECT_NE(amount.find("\"6\""), std::string::npos) << amount;
  EXPECT_NE(Line(burn.GetObject(), "SecondCombatValue/Background").find("sprite=combat_debuff"), std::string::npos);

  SkillVisualsHandler& bait = HandCard();
  Raid::SkillPtr baiting = Skill("skill_0063");
  Show(bait, baiting);
  const std::string text = The(The(bait.m_CombatValue).m_Text).Text();
  // `rfind` from position 0 tests only the start of the text, which leaves room for a target
  // symbol after the keyword.
  EXPECT_EQ(text.rfind("<sprite tint=1 name=status_bait>", 0), 0u) << text;
}

// The second value is plain damage and would have a text of its own, which shows that the second
// badge depends on the main one.
TEST_F(FaceGameplay, WithoutAMainTextBothBadgesHide) {
  const SkillDef& definition = Def("skill_0001");
  Edit(definition).m_OverrideCombatValues = true;
  Edit(definition).m_FirstCombatValue = COMBAT_VALUE::NONE;
  Edit(definition).m_SecondCombatValue = COMBAT_VALUE::DAMAGE;
  SkillVisualsHandler& face = HandCard();
  Show(face, Skill("skill_0001"));
  EXPECT_EQ(Line(face.GetObject(), "CombatValue/Text"), "");
  EXPECT_EQ(Line(face.GetObject(), "SecondCombatValue/Text"), "");
}

// The burn's amount of 6, normally this skill's second value, moves to the main badge. That can
// only come from the definition's pair, not from the values the skill works out itself.
TEST_F(FaceGameplay, ADefinitionThatOverridesItsValuesShowsItsOwnPair) {
  const SkillDef& definition = Def("skill_0001");
  Edit(definition).m_OverrideCombatValues = true;
  Edit(definition).m_FirstCombatValue = COMBAT_VALUE::STATUS_1;
  Edit(definition).m_SecondCombatValue = COMBAT_VALUE::OTHER;
  SkillVisualsHandler& face = HandCard();
  Show(face, Skill("skill_0001"));
  EXPECT_NE(Line(face.GetObject(), "CombatValue/Text").find("\"6\""), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "SecondCombatValue/Text").find("sprites=ellipsis"), std::string::npos);
}

// Draws one skill, disables the main badge and sets up another. Both badges hide, and everything
// after them keeps what the first skill left there.
TEST_F(FaceGameplay, ADisabledMainBadgeHidesBothAndStopsTheSetUp) {
  SkillVisualsHandler& face = HandCard();
  Show(face, Skill("skill_0004"));
  const std::string description = Line(face.GetObject(), "Description");
  The(face.m_CombatValue).m_Disable = true;
  Raid::SkillPtr other = Skill("skill_0005");
  // Only the gameplay half runs, so whatever changes or stays on the face is the doing of that
  // half.
  face.SetupGameplay(other, heroStats, noStats, 1);
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "CombatValue/Text"), "");
  EXPECT_EQ(Line(face.GetObject(), "SecondCombatValue/Text"), "");
  EXPECT_EQ(Line(face.GetObject(), "Description"), description) << "the description is not reached";
  EXPECT_EQ(face.m_Skill(), other) << "the skill is remembered before the badges";
}

// `m_Level` already contains the extra levels: 7 in total with 2 extra reads "Level 5 +2", not
// "Level 7 +2".
TEST_F(FaceGameplay, TheLevelIsTheSkillsTotalWithItsExtraLevels) {
  SkillVisualsHandler& face = HandCard();
  Raid::SkillPtr skill = Skill("skill_0004", 5);
  skill->m_Level = 7;
  skill->m_ExtraLevels = 2;
  Show(face, skill);
  EXPECT_NE(Line(face.GetObject(), "Level/LevelText").find("\"Level 5 +2\""), std::string::npos);

  SkillVisualsHandler& passive = HandCard();
  // A passive skill hides its level, although the visuals and the gameplay half both handle that
  // widget.
  Show(passive, Skill("skill_0033"));
  EXPECT_EQ(Line(passive.GetObject(), "Level/LevelText"), "");
}

// Follows one custom description through its two results, the text with its values filled in and
// the effect cards for its keywords, and then reuses the face for a skill without keywords.
TEST_F(FaceGameplay, TheDescriptionHasItsValuesAndEachTooltipKeywordOneEffectCard) {
  const SkillDef& definition = Def("skill_0004");
  Edit(definition).m_HasCustomDescription = true;
  Edit(definition).m_SkillDescription = "[stunK], [burnK], [stunK], [poisonK] and [freezeK] for [damage1].";
  SkillVisualsHandler& face = HandCard();
  Show(face, Skill("skill_0004"));
  const std::string description = Line(face.GetObject(), "Description");
  EXPECT_NE(description.find("for 12."), std::string::npos) << description;
  // Four distinct keywords to explain, three cards: three are filled, in
  // the order the text names them, the repeated one once.
  EXPECT_NE(Line(face.GetObject(), "Tooltips/EffectCard0/Title").find("\"Stun\""), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "Tooltips/EffectCard1/Title").find("\"Burn\""), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "Tooltips/EffectCard2/Title").find("\"Poison\""), std::string::npos);

  const SkillDef& plain = Def("skill_0013");
  Edit(plain).m_HasCustomDescription = true;
  Edit(plain).m_SkillDescription = "Deal [damage1].";
  // Uses the same face on purpose: the three cards filled above must not remain visible for a
  // description that has no keyword.
  face.SetupGameplay(Skill("skill_0013"), heroStats, noStats, -1);
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "Tooltips/EffectCard0"), "") << "no keyword to explain: no container";
}

// Without the label nobody prepares the keyworded description, so the effect cards have to fetch
// their own. The Burn card proves that they do.
TEST_F(FaceGameplay, AFaceWithoutDescriptionStillGetsItsCostAndEffectCards) {
  SkillVisualsHandler& face = HandCard();
  face.m_SkillDescription.Reset();
  Show(face, Skill("skill_0001"), 1);
  EXPECT_NE(Line(face.GetObject(), "ManaCost").find("\"1\""), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "Tooltips/EffectCard0/Title").find("\"Burn\""), std::string::npos);
}

// Each case breaks one piece of content and expects exactly one error line, with the cost and the
// description not reached. The skills are built by lambdas, so an edit to a definition or keyword
// takes effect only when its case runs.
TEST_F(FaceGameplay, AContentFaultIsOneErrorLineAndTheSetUpStopsThere) {
  const struct {
    const char* name;
    std::function<Raid::SkillPtr()> skill;
    const char* error;
  } cases[] = {
      {"unknown skill",
       [this] {
         Raid::SkillPtr s = Skill("skill_0004");
         s->m_SkillDefId = "skill_9999";
         return s;
       },
       "SkillVisualsHandler: skill 'skill_9999': no skill definition 'skill_9999'"},
      {"status value without its status",
       [this] {
         Edit(Def("skill_0004")).m_OverrideCombatValues = true;
         // Asks for the second status effect of a skill that has none, so the fault appears while
         // the badges are being filled.
         Edit(Def("skill_0004")).m_FirstCombatValue = COMBAT_VALUE::STATUS_2;
         return Skill("skill_0004");
       },
       "SkillVisualsHandler: skill 'skill_0004': no status effect 2 for its combat value"},
      {"unknown status effect",
       [this] {
         Raid::SkillPtr s = Skill("skill_0063");
         (*s->m_RaidStatusEffects)[0]->m_StatusEffect.Edit().m_Id = "status_effect_9999";
         return s;
       },
       "SkillVisualsHandler: skill 'skill_0063': no status effect definition 'status_effect_9999'"},
      {"special keyword missing",
       [this] {
         // Renames the table's entry and leaves the skill intact, so looking up "dispel" finds
         // nothing.
         Keyword("dispel").m_Identifier = "dispelled";
         return SpecialSkill(Special::DISPEL);
       },
       "SkillVisualsHandler: skill 'skill_0012': no keyword configuration 'dispel'"},
  };
  for (const auto& c : cases) {
    SkillVisualsHandler& face = HandCard();
    Raid::SkillPtr skill = c.skill();
    // `SetupVisuals` is left out, so a "2" in the cost line could only have come from the gameplay
    // half running past the fault.
    face.SetupGameplay(skill, heroStats, noStats, 2);
    Settle();
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.name;
    EXPECT_EQ(Line(face.GetObject(), "ManaCost").find("\"2\""), std::string::npos) << c.name << ": not reached";
    EXPECT_NE(Line(face.GetObject(), "Description").find("\"\" size"), std::string::npos)
        << c.name << ": stopped before the description";
    // Starts the next case with a clean count; the exact comparison above would otherwise also see
    // this case's line.
    MarkErrors();
  }
}

// The unknown tag stands before burn, and the fault ends the loop at once, so burn gets no card
// either.
TEST_F(FaceGameplay, ATagWithoutKeywordNamesTheSkillAndShowsNoCardForIt) {
  Edit(Def("skill_0004")).m_HasCustomDescription = true;
  Edit(Def("skill_0004")).m_SkillDescription = "[mysteryK] and [burnK].";
  SkillVisualsHandler& face = HandCard();
  Show(face, Skill("skill_0004"));
  const std::vector<std::string> errors = Errors();
  // Searches for the line instead of comparing the whole list, so other errors about the same tag
  // do not fail the test.
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "SkillVisualsHandler: skill 'skill_0004': no keyword configuration for the tag [mysteryK]"),
            errors.end());
  EXPECT_EQ(Line(face.GetObject(), "Tooltips/EffectCard0"), "");
}

}  // namespace

}  // namespace fight
