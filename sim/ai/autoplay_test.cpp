/*
 * Checks the round that the simulator chooses for itself and the record made from a side's
 * choices. Start gives every hero the same hand, both sides six mana and the simulator a seeded
 * source, so the seeds can be predicted. Two tests run GenerateAutoplayRoundActions; the last sets
 * the choices by hand on the simulator and the board and calls BuildServerActions directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/simulator_fixture.h"
#include "sim/values/deterministic_random.h"

namespace Raid {
namespace {

namespace Ids = Testing::FixtureIds;

class AutoplayTest : public ::testing::Test {
 protected:
  // A PvP board against the bot with every hero holding its three cards.
  Simulator& Start(bool againstPlayer = false) {
    fixture_.match.m_Type = SimulationType::PVP;
    Simulator& simulator = fixture_.Start();
    if (againstPlayer) {
      // The flag goes on a copy that then replaces the simulator's match data. This happens after
      // the fixture's start, so the board is set up in the same way for both kinds of match.
      auto match = std::make_shared<MatchData>(*simulator.m_MatchData);
      match->m_AgainstPlayer = true;
      simulator.m_MatchData = match;
    }
    for (const CharacterPtr& hero : simulator.m_StageCharacters) {
      hero->SetUpDeck(3);
      for (const char* id : {Ids::kStrike, Ids::kMend, Ids::kGuard}) hero->DrawSkillById(id);
    }
    fixture_.board().m_ManaPlayer1 = 6;
    fixture_.board().m_ManaPlayer2 = 6;
    // Without a source the generator would seed itself from the clock, and the seeds would differ
    // from run to run.
    simulator.m_AutoplaySeedSource = std::make_shared<DeterministicRandom>(77);
    return simulator;
  }

  Testing::SimulatorFixture fixture_;
};

TEST_F(AutoplayTest, TheLocalSideChoosesItsRoundWithSeedsFromTheSource) {
  Simulator& simulator = Start();
  simulator.GenerateAutoplayRoundActions();
  // A second generator with the same seed gives the same sequence, so these checks also fix the
  // order of the draws: round seed, player 1's draw seed, player 2's draw seed.
  DeterministicRandom expected(77);
  EXPECT_EQ(simulator.m_LastSeed, expected.Next());
  EXPECT_EQ(simulator.m_LastPlayer1DrawSeed, expected.Next());
  EXPECT_EQ(simulator.m_LastPlayer2DrawSeed, expected.Next());
  // The list is scratch space that is cleared once a side is encoded; the choices live on in
  // m_ServerActions.
  EXPECT_TRUE(simulator.m_AllActions.empty());

  ASSERT_NE(simulator.m_ServerActions, nullptr);
  const std::optional<ServerActions> local = simulator.m_ServerActions->GetActions1();
  ASSERT_TRUE(local.has_value());
  ASSERT_TRUE(local->actions.has_value());
  ASSERT_FALSE(local->actions->empty());
  for (const SkillAction& action : *local->actions) EXPECT_LT(action.caster, 2) << "a local caster";
  // The bot's side is chosen later, when the round is processed.
  EXPECT_TRUE(simulator.m_ServerActions->HasActions2());
  // Against the bot the generator resets the other side's record before it builds the round.
  EXPECT_FALSE(simulator.m_ServerActions->GetActions2().has_value());
}

// With m_AgainstPlayer set, the generator collects no characters for either side, so
// ChooseHandActions returns without a choice. Both records are still built, which is why each side
// must be present but hold no action.
TEST_F(AutoplayTest, AgainstAPersonNoSkillIsChosenForEitherSide) {
  Simulator& simulator = Start(true);
  simulator.GenerateAutoplayRoundActions();
  ASSERT_NE(simulator.m_ServerActions, nullptr);
  for (const std::optional<ServerActions>& side :
       {simulator.m_ServerActions->GetActions1(), simulator.m_ServerActions->GetActions2()}) {
    ASSERT_TRUE(side.has_value());
    EXPECT_TRUE(!side->actions || side->actions->empty());
  }
}

TEST_F(AutoplayTest, TheRecordOfASideCarriesItsChoices) {
  Simulator& simulator = Start();
  SimBoard& board = fixture_.board();
  const CharacterPtr knight = simulator.m_StageCharacters[0];
  const CharacterPtr enemyKnight = simulator.m_StageCharacters[3];
  const std::vector<CharacterAction> actions = {
      CharacterAction(true, knight->GetSkill(Ids::kStrike), knight, enemyKnight),
      CharacterAction(true, knight->m_Ultimate, knight, nullptr)};
  // The record takes player 1's or player 2's options by the board's m_Player1, so these count
  // because the local side is player 1 here.
  simulator.m_MulliganOptionsPlayer1 =
      std::vector<SkillPtr>{knight->GetSkill(Ids::kMend), knight->GetSkill(Ids::kGuard)};
  simulator.m_MulliganChoice = knight->GetSkill(Ids::kGuard);
  Power offered;
  offered.m_PowerDefId = Ids::kBanner;
  Power other;
  other.m_PowerDefId = Ids::kAmulet;
  // The chosen power stands second, so its expected index is 1 and cannot be mistaken for a
  // default of 0.
  board.m_RandomPowerSelection = std::vector<Power>{other, offered};
  simulator.m_PowerChosen = offered;
  simulator.m_PowerTargetChosen = simulator.m_StageCharacters[1];
  simulator.m_RaidPerksAssignation = RaidPerkAssignment();
  simulator.m_RaidPerksAssignation->Add(Ids::kAmuletPerk, "hero_0002");

  const ServerActions record = simulator.BuildServerActions(actions, false);
  ASSERT_TRUE(record.actions.has_value());
  // Each entry is caster, skill, target. The knight at place 0 plays Strike, the first card drawn,
  // on the character at place 3. His ultimate is numbered 3, after the three cards 0 to 2, and its
  // null target becomes 255.
  EXPECT_EQ(*record.actions, (std::vector<SkillAction>{{0, 0, 3}, {0, 3, 255}}));
  // Guard is the second of the two options, hence index 1.
  EXPECT_EQ(record.mulligan, 1);
  ASSERT_TRUE(record.powers.has_value());
  // The first 1 is the chosen power's place in the offer, the second its target's place among the
  // stage characters.
  EXPECT_EQ(*record.powers, (std::vector<PowerAction>{{1, 1}}));
  ASSERT_TRUE(record.perks.has_value());
  ASSERT_EQ(record.perks->size(), 1u);
  EXPECT_EQ((*record.perks)[0].perk, Ids::kAmuletPerk);
  // The perk was assigned by hero id, and the record turns "hero_0002" into that hero's place, 1.
  EXPECT_EQ((*record.perks)[0].target, 1);

  const ServerActions withoutPower = simulator.BuildServerActions(actions, true);
  ASSERT_TRUE(withoutPower.powers.has_value());
  // Leaving the choice out still writes an entry while an offer stands: 255 for the power and 255
  // for the target, although both are set on the simulator.
  EXPECT_EQ(*withoutPower.powers, (std::vector<PowerAction>{{255, 255}}));

  // No offer this round: no power entry at all.
  board.m_RandomPowerSelection.reset();
  // Without an offer or a raid assignment the power count stays 0, so the encoding step is skipped
  // and powers remains unset.
  EXPECT_FALSE(simulator.BuildServerActions(actions, false).powers.has_value());
}

}  // namespace
}  // namespace Raid
