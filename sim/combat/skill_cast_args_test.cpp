/*
 * Checks how bundles are derived from a cast and from a simulator, and how the resolution context
 * queues waiting passives. The checks mostly compare pointers, so default-built skills and
 * characters are enough. The last test takes one queue through enqueue, clone, dequeue and reset.
 */
#include "sim/combat/skill_cast_args.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace Raid {
namespace {

TEST(SkillCastArgsTest, PassiveTriggersAimAtTheCauseTheTargetOrNobody) {
  CharacterList board;
  SimBoard simBoard;
  SkillResolutionContext context(true, 1, 6, 6);
  const auto skill = std::make_shared<Skill>();
  const auto caster = std::make_shared<Character>();
  const auto target = std::make_shared<Character>();
  // The simulator can be null because ForPassiveTrigger passes the pointers on without following
  // them.
  const SkillCastArgs cast(skill, caster, target, &board, &simBoard, &context, nullptr);

  struct Case {
    PassiveTrigger trigger;
    CharacterPtr expected;
  };
  // Three rows for each branch of the switch: aimed at the caster, aimed at the target, and the
  // default that leaves the target null.
  const Case cases[] = {
      {PassiveTrigger::TARGETED_BY_SKILL, caster},
      {PassiveTrigger::ON_DEATH, caster},
      {PassiveTrigger::ANY_HERO_DIES, caster},
      {PassiveTrigger::PLAY_SKILL, target},
      {PassiveTrigger::ON_CRIT_DONE, target},
      {PassiveTrigger::TRIGGER_CONDITION, target},
      {PassiveTrigger::ON_KILL, nullptr},
      {PassiveTrigger::START_OF_ROUND, nullptr},
      {PassiveTrigger::NONE, nullptr},
  };
  for (const Case& c : cases) {
    const SkillCastArgs fired = cast.ForPassiveTrigger(c.trigger);
    EXPECT_EQ(fired.m_Target, c.expected) << static_cast<int>(c.trigger);
    // Holds for the first group too: the caster moves into the target field and does not stay
    // behind as caster.
    EXPECT_EQ(fired.m_Caster, nullptr);
    EXPECT_EQ(fired.m_Skill, skill);
    EXPECT_EQ(fired.m_Board, &board);
    EXPECT_EQ(fired.m_SkillResolutionContext, &context);
  }
}

TEST(SkillCastArgsTest, ArgumentsOfTheSimulatorAloneCarryItsStage) {
  GameDatabase database;
  Simulator simulator(database);
  simulator.m_SimBoard = std::make_shared<SimBoard>();
  simulator.m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(true, 1, 6, 6);
  // Built after the board and context are set, since the constructor takes their pointers at that
  // moment.
  const SkillCastArgs args(simulator);
  EXPECT_EQ(args.m_Skill, nullptr);
  EXPECT_EQ(args.m_Caster, nullptr);
  // The bundle points at the simulator's own list rather than a copy, so later changes to the
  // stage show through it.
  EXPECT_EQ(args.m_Board, &simulator.m_StageCharacters);
  EXPECT_EQ(args.m_SimBoard, simulator.m_SimBoard.get());
  EXPECT_EQ(args.m_SkillResolutionContext, simulator.m_SkillResolutionContext.get());
  EXPECT_EQ(args.m_Simulator, &simulator);
}

TEST(SkillCastArgsTest, WaitingPassivesComeOutInOrderAndACopyHasItsOwnQueue) {
  SkillResolutionContext context(true, 1, 6, 6);
  const auto first = std::make_shared<Skill>();
  const auto second = std::make_shared<Skill>();
  const auto owner = std::make_shared<Character>();
  // The two entries differ in skill and flag, so the checks below can tell which one came out.
  context.EnqueuePassive(first, owner, nullptr, true);
  context.EnqueuePassive(second, owner, owner, false);

  SkillResolutionContext copy = context.Clone();
  const PassiveSkillData taken = copy.DequeuePassive();
  EXPECT_EQ(taken.m_Passive, first);
  EXPECT_TRUE(taken.m_CanBeCastedWhileDead);
  EXPECT_EQ(copy.m_CharacterPassivesToProcess.size(), 1u);
  EXPECT_EQ(context.m_CharacterPassivesToProcess.size(), 2u);
  // The original's last entry and the copy's remaining one hold the same skill object: cloning
  // duplicates the queue but shares the skills in it.
  EXPECT_EQ(context.m_CharacterPassivesToProcess.back().m_Passive, copy.m_CharacterPassivesToProcess.front().m_Passive);

  // The first argument decides whether waiting passives survive: false keeps both entries, true
  // empties the queue.
  context.ResetRoundState(false, 1, 1);
  EXPECT_EQ(context.m_CharacterPassivesToProcess.size(), 2u);
  context.ResetRoundState(true, 1, 1);
  EXPECT_TRUE(context.m_CharacterPassivesToProcess.empty());
  // Taking from an empty queue throws instead of returning a blank entry.
  EXPECT_THROW(context.DequeuePassive(), std::out_of_range);
}

}  // namespace
}  // namespace Raid
