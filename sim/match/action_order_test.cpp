/*
 * Checks the order in which a round's actions are played. Short names are turned into actions, the
 * simulator sorts them, and the result is written back as one string with the non-zero order
 * numbers, so a test reads as input and expected order. Plain turns and side priority come first,
 * then frozen casters and the reordering of a queue in mid-round. Casters are kept by name, so
 * freezing one also affects actions that were built before.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace Raid {
namespace {

// Actions named by their skill: upper case for instants ("A1"), lower case
// for the others ("a1"); the first letter says the side (a: local, e: the
// other side).
class ActionOrderTest : public ::testing::Test {
 protected:
  // Player 1's board in round 1 gives the local side priority, which expected strings such as
  // "a1:1 e1:2" rely on.
  ActionOrderTest() : simulator_(database_) {
    simulator_.m_SimBoard = std::make_shared<SimBoard>();
    simulator_.m_SimBoard->m_Player1 = true;
    simulator_.m_SimBoard->m_CurrentRound = 1;
  }

  // Returns the one caster kept under this name, making it on first use. A name that does not
  // start with 'a' or 'A' gives a caster of the other side, "lost" and "x" included.
  CharacterPtr Caster(const std::string& id) {
    CharacterPtr& caster = casters_[id];
    if (!caster) {
      caster = std::make_shared<Character>();
      caster->m_Id = id;
      caster->m_IsPlayer = id[0] == 'a' || id[0] == 'A';
    }
    return caster;
  }

  // Each action has its own caster (named like the action), so freezing
  // one caster freezes one action.
  CharacterAction Action(const std::string& name) {
    auto skill = std::make_shared<Skill>();
    skill->m_SkillDefId = name;
    skill->m_Instant = std::isupper(static_cast<unsigned char>(name[0])) != 0;
    return CharacterAction(true, skill, Caster(name), nullptr);
  }

  std::vector<CharacterAction> Actions(const std::vector<std::string>& names) {
    std::vector<CharacterAction> actions;
    for (const std::string& name : names) actions.push_back(Action(name));
    return actions;
  }

  // The effects are cleared first, so freezing twice leaves one effect, and thawing is just the
  // clearing.
  void Freeze(const std::string& name, bool frozen = true) {
    CharacterPtr caster = Caster(name);
    caster->m_AttachedStatusEffects.clear();
    if (!frozen) return;
    StatusEffectData freeze;
    freeze.m_StatusEffect = StatusEffectRecord();
    freeze.m_StatusEffect.Edit().m_Effect = StatusEffectType::FREEZE;
    caster->m_AttachedStatusEffects.push_back(freeze);
  }

  // An order of 0 is left out, which is why instants appear as a bare "A1" beside "a1:1".
  static std::string Names(const std::vector<CharacterAction>& actions) {
    std::string names;
    for (const CharacterAction& action : actions) {
      if (!names.empty()) names += ' ';
      names += *action.m_Skill->m_SkillDefId;
      if (action.m_Order != 0) {
        names += ':';
        names.append(std::to_string(action.m_Order));
      }
    }
    return names;
  }

  // OrderRoundActions must also empty the list it was given, so that is checked here on each use.
  std::string Order(const std::vector<std::string>& names) {
    std::vector<CharacterAction> actions = Actions(names);
    std::vector<CharacterAction> ordered;
    simulator_.OrderRoundActions(actions, ordered);
    EXPECT_TRUE(actions.empty());
    return Names(ordered);
  }

  // Declared before simulator_, whose constructor takes it, so it is built first and destroyed
  // later.
  GameDatabase database_;
  Simulator simulator_;
  std::map<std::string, CharacterPtr> casters_;
};

// e1 is listed first, but a1 gets number 1 because the local side has priority. The turns go a1,
// e1, a2, e2; with no local skill left, e3 follows at 5. The instants keep their listed order and
// take no number.
TEST_F(ActionOrderTest, InstantsThenTheOtherSkillsTakingTurnsFromTheSideWithPriority) {
  EXPECT_EQ(Order({"e1", "A1", "a1", "E1", "e2", "A2", "a2", "e3"}), "A1 E1 A2 a1:1 e1:2 a2:3 e2:4 e3:5");
}

TEST_F(ActionOrderTest, TheSideWithPriorityAlternatesByRoundAndFlipsWhenPlayer1GoesSecond) {
  struct Case {
    bool player1Board;
    int32_t round;
    bool player1GoesSecond;
    bool localFirst;
  };
  // Without the flag the local side goes first on player 1's board in odd rounds and on player 2's
  // board in even ones; m_Player1GoesSecond reverses that.
  const std::vector<Case> cases = {
      {true, 1, false, true}, {true, 2, false, false},  {true, 3, false, true},  {true, 1, true, false},
      {true, 2, true, true},  {false, 1, false, false}, {false, 2, false, true}, {false, 1, true, true},
  };
  for (const Case& c : cases) {
    SimBoard& board = *simulator_.m_SimBoard;
    board.m_Player1 = c.player1Board;
    board.m_CurrentRound = c.round;
    board.m_Player1GoesSecond = c.player1GoesSecond;
    SCOPED_TRACE("round " + std::to_string(c.round) + (c.player1Board ? " player 1's board" : " player 2's board"));
    EXPECT_EQ(simulator_.PlayerHasPriority(), c.localFirst);
    EXPECT_EQ(Order({"a1", "e1"}), c.localFirst ? "a1:1 e1:2" : "e1:1 a1:2");
  }
}

TEST_F(ActionOrderTest, OneSidedRoundsKeepTheirOrderAndAreNumberedFromOne) {
  EXPECT_EQ(Order({"e1", "e2", "e3"}), "e1:1 e2:2 e3:3");
  EXPECT_EQ(Order({"E1", "E2", "e1"}), "E1 E2 e1:1");
  EXPECT_EQ(Order({}), "");
}

TEST_F(ActionOrderTest, AnActionWithoutACasterIsDroppedAndLongRoundsStillTakeTurns) {
  std::vector<CharacterAction> actions = Actions({"a1", "A1", "e1"});
  // Inserted at index 1, so actions[1] is the one that loses its caster. It must not use up a
  // number: e1 still gets 2.
  actions.insert(actions.begin() + 1, Action("lost"));
  actions[1].m_Caster = nullptr;
  std::vector<CharacterAction> ordered;
  simulator_.OrderRoundActions(actions, ordered);
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(Names(ordered), "A1 a1:1 e1:2");

  // More actions than a round ever holds inline.
  std::vector<std::string> names;
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) {
    const std::string number = std::to_string(i);
    names.push_back("e" + number);
    names.push_back("a" + number);
    expected.push_back("a" + number + ":" + std::to_string(2 * i - 1));
    expected.push_back("e" + number + ":" + std::to_string(2 * i));
  }
  std::string joined;
  for (const std::string& entry : expected) joined.append(joined.empty() ? "" : " ").append(entry);
  EXPECT_EQ(Order(names), joined);
}

TEST_F(ActionOrderTest, FrozenCastersActLater) {
  struct Case {
    const char* name;
    std::vector<std::string> frozen;
    std::vector<std::string> actions;
    std::string expected;
  };
  // Numbers are given as if nobody were frozen and only the places change: e1 keeps 2 though it is
  // played last. Among deferred skills the number decides, not the order of freezing. A frozen
  // instant moves behind following instants that are not frozen, but not past a non-instant.
  const std::vector<Case> cases = {
      {"a non-instant goes to the end", {"e1"}, {"a1", "e1", "a2", "e2", "e3"}, "a1:1 a2:3 e2:4 e3:5 e1:2"},
      {"deferred ones keep their numbers' order",
       {"e2", "e1"},
       {"a1", "e1", "a2", "e2", "e3"},
       "a1:1 a2:3 e3:5 e1:2 e2:4"},
      {"an instant moves behind a following instant", {"A1"}, {"A1", "E1"}, "E1 A1"},
      {"and on past the next one", {"A1"}, {"A1", "E1", "A2", "a1"}, "E1 A2 A1 a1:1"},
      {"two frozen instants keep their places", {"A1", "E1"}, {"A1", "E1", "a1"}, "A1 E1 a1:1"},
      {"a frozen instant before a non-instant stays", {"A1"}, {"A1", "a1"}, "A1 a1:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the casters frozen by the previous case. Freezing then comes before Order, which finds
    // the same casters by name.
    casters_.clear();
    for (const std::string& name : c.frozen) Freeze(name);
    EXPECT_EQ(Order(c.actions), c.expected);
  }
}

TEST_F(ActionOrderTest, ReorderingRestoresTheNumberedPlaceOfAThawedCaster) {
  Freeze("e1");
  std::vector<CharacterAction> actions = Actions({"a1", "e1", "a2", "e2", "e3"});
  std::vector<CharacterAction> ordered;
  simulator_.OrderRoundActions(actions, ordered);
  ordered.erase(ordered.begin());  // a1 has been played
  // With e1 frozen the queue now reads a2:3 e2:4 e3:5 e1:2.
  simulator_.m_CharacterActions.emplace(ordered.begin(), ordered.end());

  Freeze("e1", false);
  // The number kept in m_Order is what lets the thawed e1 return to its place ahead of a2.
  simulator_.ReorderQueuedActions();
  const std::vector<CharacterAction> queued(simulator_.m_CharacterActions->begin(),
                                            simulator_.m_CharacterActions->end());
  EXPECT_EQ(Names(queued), "e1:2 a2:3 e2:4 e3:5");

  Freeze("a2");
  simulator_.ReorderQueuedActions();
  EXPECT_EQ(Names({simulator_.m_CharacterActions->begin(), simulator_.m_CharacterActions->end()}),
            "e1:2 e2:4 e3:5 a2:3");
}

TEST_F(ActionOrderTest, InsertionByOrderPutsAnActionBehindItsEquals) {
  std::vector<CharacterAction> list = Actions({"x", "y", "z"});
  list[0].m_Order = 1;
  list[1].m_Order = 3;
  list[2].m_Order = 3;
  CharacterAction action = Action("w");
  action.m_Order = 3;
  // The list is ascending by m_Order on entry. w with 3 goes behind both y and z, and v with 2
  // then lands between x and y.
  Simulator::InsertActionByOrder(list, action);
  CharacterAction early = Action("v");
  early.m_Order = 2;
  Simulator::InsertActionByOrder(list, early);
  EXPECT_EQ(Names(list), "x:1 v:2 y:3 z:3 w:3");
}

}  // namespace
}  // namespace Raid
