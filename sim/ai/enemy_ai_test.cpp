/*
 * Checks how an enemy picks the moveset it plays, how instant actions move ahead of the others and
 * how the weakest character of a side is found. The moveset tests start a simulator, overwrite the
 * first enemy's movesets and install a recording random, so that a test can check the draws as
 * well as the pick. A superfluous or missing draw would shift the later numbers of a seeded match,
 * which is why "no draw" is asserted separately. Table tests build a new fixture per row so that
 * nothing carries over. The action order and weakest character tests need no started simulator,
 * because they call static functions on hand-made lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/moveset.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/recording_random.h"
#include "sim/testing/simulator_fixture.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;
using Testing::RecordingRandom;

// The list repeats one skill id, as only its length counts here: four skills pass the usability
// test when none is chosen yet and fail when one is.
Moveset MakeMoveset(int32_t index, int32_t cost, int32_t skills = 1) {
  Moveset moveset;
  moveset.m_Index = index;
  moveset.m_ManaCost = cost;
  moveset.m_SkillIds = std::vector<std::string>(static_cast<std::size_t>(skills), Ids::kBite);
  return moveset;
}

class MovesetChoiceTest : public ::testing::Test {
 protected:
  // The type has to be set before the fixture starts, since the simulator is built from the match
  // data. The recorder goes in afterwards, so draws made while starting are not in m_Draws.
  // random_ and enemy_ can be used only after this call.
  Simulator& Start(SimulationType type = SimulationType::RAID_PVE) {
    fixture_.match.m_Type = type;
    Simulator& simulator = fixture_.Start();
    random_ = &fixture_.UseRandom(std::make_unique<RecordingRandom>(5));
    enemy_ = fixture_.board().m_EnemyCharacters.at(0);
    return simulator;
  }

  // The chosen moveset's index, -1 for none.
  int32_t Choose(std::vector<Moveset> movesets, int32_t mana, int32_t chosen, bool notLast) {
    // ChooseMoveset reads the list from the enemy itself, so the test list replaces whatever the
    // fixture gave it. Test movesets must not use index -1, which stands for a null result.
    enemy_->m_Movesets = std::move(movesets);
    const Moveset* moveset = fixture_.simulator().ChooseMoveset(*enemy_, mana, chosen, notLast);
    return moveset == nullptr ? -1 : moveset->m_Index;
  }

  Testing::SimulatorFixture fixture_;
  // Borrowed: the recorder is handed over to the fixture as a unique_ptr, and this points at it
  // for as long as the fixture keeps it.
  RecordingRandom* random_ = nullptr;
  CharacterPtr enemy_;
};

// With 3 mana, costs 5 and 4 are both out of reach, so the choice ends in null before the random
// is touched.
TEST_F(MovesetChoiceTest, NothingAffordableGivesNoMovesetAndNoDraw) {
  Start();
  EXPECT_EQ(Choose({MakeMoveset(0, 5), MakeMoveset(1, 4)}, 3, 0, false), -1);
  EXPECT_TRUE(random_->m_Draws.empty());
}

TEST_F(MovesetChoiceTest, TheLastEnemyDrawsAmongTheDearestEvenWhenOneIsLeft) {
  Start();
  // All three costs fit into 6 mana and only index 1 has the highest cost, 4. The draw Next(0, 1)
  // can only give 0, yet it must be made: several usable movesets narrowed to one still take a
  // number, unlike a lone usable one in the table below.
  EXPECT_EQ(Choose({MakeMoveset(0, 2), MakeMoveset(1, 4), MakeMoveset(2, 3)}, 6, 0, false), 1);
  ASSERT_EQ(random_->m_Draws.size(), 1u);
  EXPECT_EQ(random_->m_Draws[0].m_Min, 0);
  EXPECT_EQ(random_->m_Draws[0].m_Max, 1);
}

TEST_F(MovesetChoiceTest, WhoChoosesFromWhichList) {
  // Fillers and priority movesets get indexes 5 to 7 and normal ones 0, so the returned index
  // tells which list was used.
  Moveset filler = MakeMoveset(5, 1);
  filler.m_Filler = true;
  Moveset priorityA = MakeMoveset(6, 2);
  priorityA.m_Priority = true;
  Moveset priorityB = MakeMoveset(7, 3);
  priorityB.m_Priority = true;
  struct Case {
    const char* name;
    std::vector<Moveset> movesets;
    bool notLast;
    int32_t expected;
    // -1: no draw; otherwise the upper bound of the one draw.
    int32_t drawMax;
  };
  // Priority goes before cost: priorityA at cost 2 beats a normal moveset at cost 4. Two priority
  // movesets narrowed to one by cost take no draw, unlike normal movesets. Where a list repeats
  // the same moveset, the expected index holds whatever number is drawn, and the bound shows how
  // many took part.
  const Case cases[] = {
      {"an enemy that is not the last plays a filler", {MakeMoveset(0, 2), filler}, true, 5, -1},
      {"not the last and no filler", {MakeMoveset(0, 2)}, true, -1, -1},
      {"the last one plays a normal moveset", {MakeMoveset(0, 2), filler}, false, 0, -1},
      {"the last one falls back to a filler", {filler}, false, 5, -1},
      {"not the last draws among all its fillers", {filler, filler, filler}, true, 5, 3},
      {"one priority moveset wins without a draw", {MakeMoveset(0, 4), priorityA}, false, 6, -1},
      {"the dearest priority moveset wins", {priorityA, priorityB, MakeMoveset(0, 4)}, false, 7, -1},
      {"equal priority costs are drawn", {priorityA, priorityA}, false, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = SimulationType::RAID_PVE;
    Simulator& simulator = fixture.Start();
    auto& random = fixture.UseRandom(std::make_unique<RecordingRandom>(5));
    Character& enemy = *fixture.board().m_EnemyCharacters.at(0);
    enemy.m_Movesets = c.movesets;
    // Mana 6 and no chosen skills keep every moveset of the table usable, so only the kind of
    // moveset and notLast decide.
    const Moveset* moveset = simulator.ChooseMoveset(enemy, 6, 0, c.notLast);
    EXPECT_EQ(moveset == nullptr ? -1 : moveset->m_Index, c.expected);
    if (c.drawMax < 0) {
      EXPECT_TRUE(random.m_Draws.empty());
    } else {
      ASSERT_EQ(random.m_Draws.size(), 1u);
      EXPECT_EQ(random.m_Draws[0].m_Max, c.drawMax);
    }
  }
}

TEST_F(MovesetChoiceTest, WhichMovesetsAreUsable) {
  struct Case {
    const char* name;
    SimulationType type;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(Moveset&);
    int32_t mana;
    int32_t chosen;
    bool usable;
  };
  const auto none = [](Moveset&) {};
  const Case cases[] = {
      {"a moveset of four skills, just affordable", SimulationType::RAID_PVE, none, 2, 0, true},
      {"cooldown", SimulationType::RAID_PVE, [](Moveset& m) { m.m_CurrentCooldown = 1; }, 6, 0, false},
      {"used once", SimulationType::RAID_PVE,
       [](Moveset& m) {
         m.m_DisableAfterUse = true;
         m.m_HasBeenUsed = true;
       },
       6, 0, false},
      {"too dear", SimulationType::RAID_PVE, none, 1, 0, false},
      {"a fifth skill", SimulationType::RAID_PVE, none, 6, 1, false},
      {"endless only, in a raid", SimulationType::RAID_PVE, [](Moveset& m) { m.m_EndlessPVEExclusive = true; }, 6, 0,
       false},
      {"a higher league", SimulationType::RAID_PVE, [](Moveset& m) { m.m_RequiredLeague = League::SILVER; }, 6, 0,
       false},
      {"the same league, a lower division number", SimulationType::RAID_PVE,
       [](Moveset& m) { m.m_RequiredDivision = Division::I; }, 6, 0, false},
      {"the same league, a higher division number", SimulationType::RAID_PVE,
       [](Moveset& m) { m.m_RequiredDivision = Division::III; }, 6, 0, true},
      {"raid only, in a raid", SimulationType::RAID_PVE, [](Moveset& m) { m.m_RaidExclusive = true; }, 6, 0, true},
      {"leagues count only in raids", SimulationType::ENDLESS_PVE,
       [](Moveset& m) { m.m_RequiredLeague = League::GOLD; }, 6, 0, true},
      {"raid only, in an endless run", SimulationType::ENDLESS_PVE, [](Moveset& m) { m.m_RaidExclusive = true; }, 6, 0,
       false},
      {"floor 1 is the first floor", SimulationType::ENDLESS_PVE, [](Moveset& m) { m.m_MinimumFloor = 1; }, 6, 0, true},
      {"a floor not reached", SimulationType::ENDLESS_PVE, [](Moveset& m) { m.m_MinimumFloor = 2; }, 6, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SimulatorFixture fixture;
    fixture.match.m_Type = c.type;
    // Player 1 is in BRONZE II; the endless run is on floor 0.
    fixture.match.m_Player1.m_Division = Division::II;
    Simulator& simulator = fixture.Start();
    Character& enemy = *fixture.board().m_EnemyCharacters.at(0);
    enemy.m_Movesets = {MakeMoveset(0, 2, 4)};
    // The change goes to the enemy's own copy, so it has to follow the assignment above.
    c.change(enemy.m_Movesets[0]);
    // notLast stays false because the moveset is no filler: an enemy that is not the last would
    // get null whatever the row says.
    EXPECT_EQ(simulator.ChooseMoveset(enemy, c.mana, c.chosen, false) != nullptr, c.usable);
  }
}

// The stage is set before Start, which takes it over. Floors count from 0, and a raid answers -1
// instead of a floor.
TEST_F(MovesetChoiceTest, TheEndlessFloorIsThatOfTheCurrentStage) {
  fixture_.match.m_InitialStage = 5;
  EXPECT_EQ(Start(SimulationType::ENDLESS_PVE).GetEndlessFloor(), 2);
  Testing::SimulatorFixture raid;
  raid.match.m_Type = SimulationType::RAID_PVE;
  EXPECT_EQ(raid.Start().GetEndlessFloor(), -1);
}

TEST_F(MovesetChoiceTest, TheDearestMovesetsKeepTheirOrder) {
  std::vector<Moveset> movesets = {MakeMoveset(0, 3), MakeMoveset(1, 1), MakeMoveset(2, 3), MakeMoveset(3, 0)};
  std::vector<Moveset*> pointers;
  // The pointers are taken once the vector is complete, because growing it later could move the
  // movesets and leave the pointers dangling.
  for (Moveset& moveset : movesets) pointers.push_back(&moveset);
  const Simulator::MovesetChoices dearest = Simulator::GetHighestCostMovesets(pointers);
  // Of the costs 3, 1, 3 and 0, the two of cost 3 remain as indexes 0 and 2. Their order matters
  // because a drawn number is used as a position in such a list.
  ASSERT_EQ(dearest.size(), 2u);
  EXPECT_EQ(dearest[0]->m_Index, 0);
  EXPECT_EQ(dearest[1]->m_Index, 2);
  EXPECT_TRUE(Simulator::GetHighestCostMovesets({}).empty());
}

TEST_F(MovesetChoiceTest, AMovesetEventIsMadeOnlyForAWatchedMatch) {
  Simulator& simulator = Start();
  const Moveset moveset = MakeMoveset(3, 2);
  simulator.AddMovesetSnapshot(*enemy_, moveset);
  EXPECT_TRUE(simulator.m_MovesetSnapshots.empty());
  // The callback does nothing; that it is set is what makes the match a watched one. The same call
  // before it left the list empty.
  simulator.m_VisualizationRequestCallback = [](const SimulatorStateSnapshot&) {};
  simulator.AddMovesetSnapshot(*enemy_, moveset);
  ASSERT_EQ(simulator.m_MovesetSnapshots.size(), 1u);
  EXPECT_EQ(simulator.m_MovesetSnapshots[0].m_EnemyDefId, Ids::kWolf);
  EXPECT_EQ(simulator.m_MovesetSnapshots[0].m_MovesetIndex, 3);
}

TEST(EnemyActionOrderTest, InstantsMoveToTheFrontInOrder) {
  const auto skill = [](const char* id, bool instant) {
    auto made = std::make_shared<Skill>();
    made->m_SkillDefId = id;
    made->m_Instant = instant;
    return made;
  };
  // Instants and others alternate, so the result b, d, a, c shows that both groups keep their own
  // order. A plain sort on the flag would not guarantee that.
  std::vector<CharacterAction> actions = {{false, skill("a", false), nullptr, nullptr},
                                          {false, skill("b", true), nullptr, nullptr},
                                          {false, skill("c", false), nullptr, nullptr},
                                          {false, skill("d", true), nullptr, nullptr}};
  std::vector<std::string> order;
  for (const CharacterAction& action : Simulator::MoveInstantsFirst(actions))
    order.push_back(*action.m_Skill->m_SkillDefId);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));
}

// Builds a character list by hand, in the order of the Add calls. A test must assign caster_
// before Lowest or SecondLowest, which dereference it. "none" stands for a null result, so no
// character may have that id.
class WeakestCharacterTest : public ::testing::Test {
 protected:
  CharacterPtr Add(const char* id, bool isPlayer, int32_t hp, bool alive = true) {
    auto character = std::make_shared<Character>();
    character->m_Id = id;
    character->m_IsPlayer = isPlayer;
    character->m_CurHP = hp;
    character->m_IsAlive = alive;
    characters_.push_back(character);
    return character;
  }

  std::string Lowest(bool enemies, bool includeCaster, bool includeDead) {
    const CharacterPtr found =
        Simulator::FindLowestHealthCharacter(enemies, includeCaster, includeDead, *caster_, characters_);
    return found ? found->m_Id : "none";
  }
  std::string SecondLowest(bool enemies, bool includeCaster, bool includeDead) {
    const CharacterPtr found =
        Simulator::FindSecondLowestHealthCharacter(enemies, includeCaster, includeDead, *caster_, characters_);
    return found ? found->m_Id : "none";
  }

  CharacterList characters_;
  CharacterPtr caster_;
};

TEST_F(WeakestCharacterTest, TheWeakestIsTheFirstWithTheStrictlyLowestHealth) {
  caster_ = Add("caster", false, 5);
  Add("ally", false, 20);
  Add("dead enemy", true, 0, false);
  Add("enemy 1", true, 30);
  Add("enemy 2", true, 30);
  Add("enemy 3", true, 50);
  // Sides are seen from the caster, who is not a player character, so its enemies are those added
  // with isPlayer true. Enemies 1 and 2 tie at 30 and the first one stays, because an equal value
  // does not replace it. The dead enemy's 0 counts only when the dead are included.
  EXPECT_EQ(Lowest(true, false, false), "enemy 1");
  EXPECT_EQ(Lowest(true, false, true), "dead enemy");
  EXPECT_EQ(Lowest(false, true, false), "caster");
  EXPECT_EQ(Lowest(false, false, false), "ally");
  // Sorted by health: enemy 1, enemy 2 (tied; the sort's order of ties) and
  // enemy 3; the second entry.
  EXPECT_EQ(SecondLowest(true, false, false), "enemy 2");
  // Without the caster the ally is the only candidate, and a list of one gives its single entry as
  // the second lowest too. Including the dead changes nothing, as the dead enemy is on the other
  // side.
  EXPECT_EQ(SecondLowest(false, false, false), "ally");
  EXPECT_EQ(SecondLowest(false, false, true), "ally");
}

TEST_F(WeakestCharacterTest, NobodyToChooseGivesNull) {
  caster_ = Add("caster", false, 5);
  Add("dead enemy", true, 0, false);
  EXPECT_EQ(Lowest(true, false, false), "none");
  EXPECT_EQ(SecondLowest(true, false, false), "none");
  EXPECT_EQ(SecondLowest(true, false, true), "dead enemy");
  EXPECT_EQ(Simulator::FindCharacterById(nullptr, characters_), nullptr);
  Character copy;
  copy.m_Id = "dead enemy";
  // The lookup goes by id and not by address: a separate object with the same id finds the list's
  // own character, here the second one added, even though it is dead.
  EXPECT_EQ(Simulator::FindCharacterById(&copy, characters_), characters_[1]);
  copy.m_Id = "stranger";
  EXPECT_EQ(Simulator::FindCharacterById(&copy, characters_), nullptr);
}

}  // namespace
}  // namespace Raid
