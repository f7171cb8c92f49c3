// The questions the cards ask the fight controller about the timeline:
// which element was chosen last, whether the three elements are there for
// a triforce, and whether a mana-melt card still has the mana it melts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fight/controller/game_manager.h"
#include "fight/controller/raid_ui_manager.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/condition_data.h"
#include "sim/records/skill_condition.h"

namespace {

// Sample skills by element: fire "skill_0001" (cost 2) and its instant
// "skill_0102" (cost 1), normal "skill_0002" (cost 2), nature "skill_0017"
// (cost 3), water "skill_0022" (cost 2).
class TimelineQuestions : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    BuildTimeline();
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  }
  // A fresh round whose timeline holds the skills, each played from the
  // hand's first slot onto the first enemy.
  void PlayAll(const std::vector<std::string>& ids) {
    ResetRound();
    scene.raidUi->ResetCardsChosen();
    for (const std::string& id : ids) Play(Deal(0, id), "foe1");
  }
  static void SetCondition(Raid::Skill& skill, Raid::ConditionType kind, int amount) {
    Raid::SkillCondition condition;
    condition.m_ConditionData.emplace();
    condition.m_ConditionData->m_Condition = kind;
    condition.m_ConditionData->m_ConditionAmount = amount;
    skill.m_SkillCondition = condition;
  }
  // The chosen skill of the definition, as the simulator holds it.
  Raid::Skill& ChosenSkill(const std::string& id) const {
    for (const Raid::SkillPtr& skill : game->GetOrderedChosenSkills()) {
      if (skill->m_SkillDefId == id) return *skill;
    }
    ADD_FAILURE() << id << " is not on the timeline";
    static Raid::Skill none;
    return none;
  }
};

TEST_F(TimelineQuestions, TheLastElementCountsOnlyInstantCardsWhenAsked) {
  const struct {
    const char* name;
    std::vector<std::string> played;
    Raid::Element any;
    Raid::Element instant;
  } cases[] = {
      {"an empty timeline", {}, Raid::Element::UNDEFINED, Raid::Element::UNDEFINED},
      {"fire then water", {"skill_0001", "skill_0022"}, Raid::Element::WATER, Raid::Element::UNDEFINED},
      {"an instant fire then water", {"skill_0102", "skill_0022"}, Raid::Element::WATER, Raid::Element::FIRE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayAll(c.played);
    EXPECT_EQ(game->ElementOfLastChosenSkill(false), c.any);
    EXPECT_EQ(game->ElementOfLastChosenSkill(true), c.instant);
  }
}

TEST_F(TimelineQuestions, ATriforceNeedsFireNatureAndWaterAmongTheCardAndTheTimeline) {
  const struct {
    const char* name;
    std::vector<std::string> played;
    Raid::Element asking;
    bool enabled;
  } cases[] = {
      {"fire with nature and water chosen", {"skill_0017", "skill_0022"}, Raid::Element::FIRE, true},
      {"fire with nature and normal chosen", {"skill_0017", "skill_0002"}, Raid::Element::FIRE, false},
      {"normal with all three chosen", {"skill_0001", "skill_0017", "skill_0022"}, Raid::Element::NORMAL, true},
      {"water with fire chosen", {"skill_0001"}, Raid::Element::WATER, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayAll(c.played);
    EXPECT_EQ(game->IsTriforceEnabled(c.asking), c.enabled);
  }
}

// A chosen mana-melt card counts the mana left after every chosen card and
// the melts before it; a full melt before it leaves it nothing.
TEST_F(TimelineQuestions, AChosenMeltCardCountsTheCardsBeforeItAndNothingAfterAFullMelt) {
  const struct {
    const char* name;
    Raid::ConditionType first;
    int mana;
    int amount;
    bool enabled;
  } cases[] = {
      // 12 mana less the two chosen costs (2 + 3) leaves 7.
      {"plenty left", Raid::ConditionType::NONE, 12, 7, true},
      {"one short", Raid::ConditionType::NONE, 12, 8, false},
      // A melt of 2 before it leaves 5.
      {"a melt before it", Raid::ConditionType::MANA_MELT, 12, 6, false},
      {"a full melt before it", Raid::ConditionType::FULL_MANA_MELT, 99, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayAll({"skill_0001", "skill_0017"});
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = c.mana;
    SetCondition(ChosenSkill("skill_0001"), c.first, 2);
    Raid::Skill& melt = ChosenSkill("skill_0017");
    SetCondition(melt, Raid::ConditionType::MANA_MELT, c.amount);
    EXPECT_EQ(game->IsEmpowerEnabled(melt), c.enabled);
  }
}

// A melt card still in the hand pays its shown cost first.
TEST_F(TimelineQuestions, AMeltCardInTheHandCountsItsOwnCostToo) {
  for (const auto& [amount, enabled] : {std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(amount);
    PlayAll({"skill_0001"});
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 6;
    // 6 less the chosen fire card (2) and its own cost (2) leaves 2.
    fight::SkillHandler& card = Deal(1, "skill_0022");
    SetCondition(*card.m_Skill, Raid::ConditionType::MANA_MELT, amount);
    EXPECT_EQ(game->IsEmpowerEnabled(*card.m_Skill), enabled);
  }
}

TEST_F(TimelineQuestions, OnlyAMeltCardAsksForItsMana) {
  PlayAll({"skill_0001"});
  EXPECT_FALSE(game->IsEmpowerEnabled(ChosenSkill("skill_0001")));
}

}  // namespace
