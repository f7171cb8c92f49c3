/*
 * Builds a snapshot with its pointers, lists and optionals filled, clones it, then writes through
 * the clone and reads the source back to show which parts are separate objects. A second test pins
 * the defaults of a new combat event, where an empty string and an absent value are different
 * results.
 */
#include "sim/match/simulator_state_snapshot.h"

#include <gtest/gtest.h>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace Raid {
namespace {

CharacterPtr MakeCharacter(const char* id) {
  auto character = std::make_shared<Character>();
  character->m_Id = id;
  character->m_CurHP = 50;
  return character;
}

TEST(SimulatorStateSnapshotTest, ACopyIsIndependentExceptForTheQueuedActions) {
  SimulatorStateSnapshot source;
  source.m_State = SimulatorState::PLAY_SKILL;
  source.m_StageCharacters = {MakeCharacter("a"), MakeCharacter("b")};
  // The active character and the target alias stage entries 0 and 1, so a write through any shared
  // pointer would show in the source's stage list.
  source.SetActiveCharacter(source.m_StageCharacters[0]);
  source.m_SelectedTarget = source.m_StageCharacters[1];
  source.m_SkillToPlay = std::make_shared<Skill>();
  source.m_SkillToPlay->m_ManaCost = 3;
  Power power;
  power.m_PowerDefId = "power_0001";
  power.m_MinimumEloRequired = 100;
  source.m_RandomPowerSelection = std::vector<Power>{power};
  source.m_TargetsDamage1 = std::vector<std::string>{"b"};
  source.m_CombatStateSnapshots = std::vector<CombatStateSnapshot>{CombatStateSnapshot()};
  source.m_LootChests = std::vector<LootChestDrop>{{std::string("chest"), std::string("b")}};
  source.m_OrderedCharacterActions =
      std::make_shared<const std::vector<CharacterAction>>(std::vector<CharacterAction>{CharacterAction()});
  source.m_ManaPaid = 4;

  SimulatorStateSnapshot copy = source.Clone();
  EXPECT_EQ(copy.m_State, SimulatorState::PLAY_SKILL);
  EXPECT_EQ(copy.m_ManaPaid, 4);
  // This compares pointers, not contents: both snapshots must hold the very same action vector.
  EXPECT_EQ(copy.m_OrderedCharacterActions, source.m_OrderedCharacterActions);
  EXPECT_EQ(copy.m_TargetsDamage1, source.m_TargetsDamage1);
  EXPECT_FALSE(copy.m_TargetsHeal1.has_value());
  // A wrong size ends the test here, before the indexing below.
  ASSERT_EQ(copy.m_StageCharacters.size(), 2u);

  // Clone copies each pointer separately, so the clone's active character is no longer its stage
  // entry 0: 1 and 2 land in different objects, and the source keeps 50.
  copy.m_StageCharacters[0]->m_CurHP = 1;
  copy.GetActiveCharacter()->m_CurHP = 2;
  copy.m_SelectedTarget->m_CurHP = 3;
  copy.m_SkillToPlay->m_ManaCost = 9;
  (*copy.m_RandomPowerSelection)[0].m_MinimumEloRequired = 0;
  (*copy.m_CombatStateSnapshots)[0].m_Value = 7;
  EXPECT_EQ(source.m_StageCharacters[0]->m_CurHP, 50);
  EXPECT_EQ(source.m_StageCharacters[1]->m_CurHP, 50);
  EXPECT_EQ(source.m_SkillToPlay->m_ManaCost, 3);
  EXPECT_EQ((*source.m_RandomPowerSelection)[0].m_MinimumEloRequired, 100);
  EXPECT_EQ((*source.m_CombatStateSnapshots)[0].m_Value, 0);
}

// An optional holding an empty string does not equal nullopt, so neither default can replace the
// other unnoticed.
TEST(SimulatorStateSnapshotTest, ANewCombatEventTellsEmptyFromNull) {
  const CombatStateSnapshot event;
  EXPECT_EQ(event.m_TargetId, "");
  EXPECT_EQ(event.m_BlockerStatusId, "");
  EXPECT_EQ(event.m_StatusEffectOwnerId, "");
  EXPECT_EQ(event.m_CardId, std::nullopt);
  EXPECT_EQ(event.m_SourceStatusEffectId, std::nullopt);
  EXPECT_EQ(event.m_CustomText, std::nullopt);
  EXPECT_EQ(event.m_StatChanges, std::nullopt);
}

}  // namespace
}  // namespace Raid
