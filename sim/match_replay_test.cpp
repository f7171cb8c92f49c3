/*
 * Loads the match database, lets the driver play both sides of a sandbox match, and checks how the
 * simulator ended.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/character.h"
#include "sim/game_database.h"
#include "sim/sim_board.h"
#include "sim/simulator.h"
#include "sim/simulator_state_snapshot.h"
#include "sim/testing/match_driver.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

TEST(MatchSmokeTest, ASandboxMatchPlaysToItsEnd) {
  GameDatabase database;
  Testing::LoadMatchDatabase(database);
  Testing::MatchDriver driver(database, Testing::MakeVersusMatch(SimulationType::SANDBOX, 12, false), true, 7);
  driver.PlayBothSides();
  EXPECT_EQ(driver.Sim().m_State, SimulatorState::SIMULATION_COMPLETE);
  // Reaching the final state is not enough, so the result is checked for an error end too; a
  // failure prints the numeric error code.
  EXPECT_NE(driver.Sim().m_SimResult.m_EndState, EndState::ERROR) << int(driver.Sim().m_SimResult.m_ErrorCode);
}

}  // namespace
}  // namespace Raid
