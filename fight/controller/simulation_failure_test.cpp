// A simulator step that throws, whichever entry of the controller ran it:
// the fight is left once, with one error line naming the raid and the
// failure, what the step handed over is not shown, and the simulator is
// never run again.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/testing/fight_fixture.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"

namespace {

using Raid::SimulationType;

class SimulationFailure : public fight_testing::FightFixture {
 protected:
  // From now on the simulator hands its first snapshot of each step to the
  // playback and throws at the second.
  void ThrowAtTheSecondSnapshot() {
    GameManager* game = game_;
    int* handed = &handed_;
    handed_ = 0;
    game_->m_Simulator->m_VisualizationRequestCallback = [game, handed](const Raid::SimulatorStateSnapshot& snapshot) {
      if (++*handed == 2) throw std::out_of_range("a level past the end of its table");
      if (fight::VisualizationManager* playback = game->m_VisualizationManager.Get())
        playback->VisualizationRequestOnStateChangeCallback(snapshot);
    };
  }

  int handed_ = 0;
};

// The simulator runs on from a state that hands snapshots over.
void GoOn(GameManager& game) {
  game.m_Simulator->m_State = Raid::SimulatorState::NEXT_ROUND;
  game.SimulatorContinueWithSameSeed();
}

TEST_F(SimulationFailure, AStepThatThrowsLeavesTheFightOnceWithOneErrorLine) {
  const struct {
    const char* name;
    SimulationType type;
    const char* raid;
    // The start-up had ended: the fight was under way.
    bool started;
    std::function<void(GameManager&)> step;
  } cases[] = {
      {"the round answer of the local match server", SimulationType::TRAINING, "raid_0005", true,
       [](GameManager& game) {
         game.m_Autoplay = true;
         engine::StartTask(game, game.RequestPlayerInputs());
       }},
      {"the simulator going on from a wait", SimulationType::RAID_PVE, "raid_0005", true, GoOn},
      {"a surrender", SimulationType::PVP, "raid_0004", true, [](GameManager& game) { game.Surrender(); }},
      // A set-up that gives up: whatever waits for the scene's load stops.
      {"the first run, before the fight is under way", SimulationType::RAID_PVE, "raid_0005", false, GoOn},
  };
  for (const auto& c : cases) {
    StartMatch(c.raid, c.type);
    game_->m_GameplayLogicReady = c.started;
    ThrowAtTheSecondSnapshot();
    c.step(*game_);
    h.Step(2);
    EXPECT_EQ(handed_, 2) << c.name;
    const std::string line =
        std::string("[GameManager] The simulation of raid ") + c.raid + " failed: a level past the end of its table";
    EXPECT_EQ(Lines("game", line), 1u) << c.name;
    EXPECT_EQ(h.GetJournal().Find("game").size(), 1u) << c.name << ": one line, no stack trace line";
    EXPECT_EQ(Lines("tasks", ""), 0u) << c.name << ": no task failed";
    EXPECT_TRUE(game_->m_SimulationFailed) << c.name;
    EXPECT_TRUE(game_->m_LeavingMatch) << c.name;
    EXPECT_EQ(game_->m_SetUpFailed, !c.started) << c.name;
    EXPECT_TRUE(game_->IsGameplayLogicSettled()) << c.name;
    EXPECT_TRUE(playback_->m_GraphicsStateQueue.empty()) << c.name << ": the snapshot before the throw is dropped";

    // Nothing runs the failed simulator again, nor logs again.
    game_->SimulatorContinueWithSameSeed();
    game_->OnServerMatchResponseReceived(fight::LocalMatchServer::m_LastResponse);
    game_->SurrenderTookPlace(2, false);
    h.Step(2);
    EXPECT_EQ(handed_, 2) << c.name;
    EXPECT_EQ(h.GetJournal().Find("game").size(), 1u) << c.name;
  }
}

}  // namespace
