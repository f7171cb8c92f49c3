// The playback's queue: one or two requests per state, strictly one at a
// time and at most one started per frame, the raid's end reported once after
// everything queued has played, a surrender's drop of what waits, and the
// stage number shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/fight_fixture.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using Raid::SimulatorState;

// What the test routines did, frame by frame.
struct Trace {
  std::vector<std::string> started;
  std::vector<std::string> ended;
};

// A routine that ends `frames` frames after it starts (0: in its first
// step) and then frees the queue.
engine::Task Routine(VisualizationManager* playback, Trace* trace, std::string name, int frames) {
  trace->started.push_back(name);
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  trace->ended.push_back(name);
  playback->VisualizationCompleteCallback();
}

// Starts the draining task within a frame's task pass, as the fight's
// start-up does.
engine::Task StartDrainingInTheNextFrame(VisualizationManager* playback) {
  co_await engine::NextFrame();
  playback->StartProcessingVisualizationQueueCoroutine();
}

std::shared_ptr<const Raid::SimulatorStateSnapshot> SnapshotOf(SimulatorState state) {
  auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  snapshot->m_State = state;
  return snapshot;
}

class VisualizationQueue : public fight_testing::FightFixture {
 protected:
  void SetUp() override {
    StartMatch("raid_0004", Raid::SimulationType::PVP);
    playback_->Setup();
  }
  void Enqueue(const std::string& name, int frames) {
    VisualizationManager* playback = playback_;
    Trace* trace = &trace_;
    playback_->EnqueueVisualization([playback, trace, name, frames] { return Routine(playback, trace, name, frames); },
                                    name, SnapshotOf(SimulatorState::START_ROUND));
  }
  Trace trace_;
};

TEST_F(VisualizationQueue, TheEndOfATurnQueuesTwoRequestsThatShareOneSnapshot) {
  Raid::SimulatorStateSnapshot turn;
  turn.m_State = SimulatorState::END_CHARACTER_TURN;
  playback_->VisualizationRequestOnStateChangeCallback(turn);
  ASSERT_EQ(playback_->m_GraphicsStateQueue.size(), 2u);
  EXPECT_EQ(playback_->m_GraphicsStateQueue[0].m_Name, "EndCharacterTurn");
  EXPECT_EQ(playback_->m_GraphicsStateQueue[1].m_Name, "NextCharacterTurn");
  EXPECT_EQ(playback_->m_GraphicsStateQueue[0].m_Snapshot, playback_->m_GraphicsStateQueue[1].m_Snapshot);

  playback_->StartProcessingVisualizationQueueCoroutine();
  // The end of the turn runs first (and, with nobody dying, ends at once);
  // the next turn starts in the next frame's step.
  EXPECT_EQ(Lines("fight.playback", "request"), 1u);
  EXPECT_FALSE(playback_->m_VisualizationRunning);
  EXPECT_EQ(playback_->m_GraphicsStateQueue.size(), 1u);
  h.Step();
  EXPECT_EQ(Lines("fight.playback", "request"), 2u);
  EXPECT_TRUE(playback_->m_GraphicsStateQueue.empty());
  // The next turn waits a frame before it frees the queue.
  EXPECT_TRUE(playback_->m_VisualizationRunning);
  h.Step();
  EXPECT_FALSE(playback_->m_VisualizationRunning);
}

TEST_F(VisualizationQueue, StatesWithoutAHandlerQueueNothing) {
  for (const SimulatorState state : {SimulatorState::WAITING_FOR_ENEMY_INPUTS, SimulatorState::REPLAY_INPUT,
                                     SimulatorState::SIMULATION_COMPLETE, static_cast<SimulatorState>(99)}) {
    Raid::SimulatorStateSnapshot snapshot;
    snapshot.m_State = state;
    playback_->VisualizationRequestOnStateChangeCallback(snapshot);
  }
  EXPECT_TRUE(playback_->m_GraphicsStateQueue.empty());
}

TEST_F(VisualizationQueue, AtMostOneRequestStartsPerFrameEvenWhenEachEndsAtOnce) {
  for (const char* name : {"a", "b", "c", "d"}) Enqueue(name, 0);
  playback_->StartProcessingVisualizationQueueCoroutine();
  EXPECT_EQ(trace_.started, std::vector<std::string>({"a"}));
  h.Step();
  EXPECT_EQ(trace_.started, std::vector<std::string>({"a", "b"}));
  h.Step(2);
  EXPECT_EQ(trace_.started, std::vector<std::string>({"a", "b", "c", "d"}));
}

TEST_F(VisualizationQueue, AtMostOneRequestStartsInTheFrameTheDrainingStartsIn) {
  for (const char* name : {"a", "b", "c"}) Enqueue(name, 0);
  engine::StartTask(*playback_, StartDrainingInTheNextFrame(playback_));
  h.Step();
  EXPECT_EQ(trace_.started, std::vector<std::string>({"a"}));
  h.Step();
  EXPECT_EQ(trace_.started, std::vector<std::string>({"a", "b"}));
}

TEST_F(VisualizationQueue, ARequestThatWaitsAFrameFreesTheQueueForThatFramesStart) {
  Enqueue("waits a frame", 1);
  Enqueue("next", 1);
  Enqueue("last", 0);
  playback_->StartProcessingVisualizationQueueCoroutine();
  for (const std::vector<std::string>& started :
       {std::vector<std::string>{"waits a frame", "next"}, std::vector<std::string>{"waits a frame", "next", "last"}}) {
    h.Step();
    EXPECT_EQ(trace_.started, started);
  }
}

TEST_F(VisualizationQueue, ARequestStartsOnlyOnceTheOneBeforeHasEnded) {
  Enqueue("long", 5);
  Enqueue("next", 0);
  playback_->StartProcessingVisualizationQueueCoroutine();
  h.Step(4);
  EXPECT_EQ(trace_.started, std::vector<std::string>({"long"}));
  h.Step(3);
  EXPECT_EQ(trace_.ended, std::vector<std::string>({"long", "next"}));
}

TEST_F(VisualizationQueue, TheRaidEndsOnceAFrameAfterTheQueueRunsDry) {
  Enqueue("before", 2);
  Raid::SimulatorStateSnapshot end;
  end.m_State = SimulatorState::END_OF_GAME;
  playback_->VisualizationRequestOnStateChangeCallback(end);
  Enqueue("after", 0);
  EXPECT_TRUE(playback_->m_EndOfGameQueued);
  playback_->StartProcessingVisualizationQueueCoroutine();
  // Every request plays, the end of the game's among them, before the end.
  ASSERT_TRUE(h.StepUntil([&] { return trace_.ended.size() == 2u; }, 60));
  EXPECT_EQ(Lines("fight.playback", "raid ended"), 0u);
  // The step that finds the queue dry and free only notes it.
  h.Step();
  EXPECT_EQ(Lines("fight.playback", "raid ended"), 0u);
  h.Step();
  EXPECT_EQ(Lines("fight.playback", "raid ended"), 1u);
  EXPECT_TRUE(game_->m_RaidEnded);
  h.Step(10);
  EXPECT_EQ(Lines("fight.playback", "raid ended"), 1u);
  EXPECT_FALSE(playback_->IsProcessing());
}

TEST_F(VisualizationQueue, ASurrenderDropsWhatWaitsWhileTheRunningRequestEnds) {
  Enqueue("running", 3);
  Enqueue("dropped 1", 0);
  Enqueue("dropped 2", 0);
  playback_->StartProcessingVisualizationQueueCoroutine();
  // As the surrender does before it reaches the simulator.
  playback_->ClearVisualizationQueue();
  EXPECT_TRUE(playback_->m_GraphicsStateQueue.empty());
  h.Step(6);
  EXPECT_EQ(trace_.started, std::vector<std::string>({"running"}));
  EXPECT_EQ(trace_.ended, std::vector<std::string>({"running"}));
  EXPECT_FALSE(playback_->m_VisualizationRunning);
}

TEST(VisualizationStage, TheShownStageCountsWithinTheFloorOfAnEndlessRaid) {
  const struct {
    const char* name;
    Raid::SimulationType type;
    int stagesPerFloor;
    int stage;
    int shown;
  } cases[] = {
      {"a raid", Raid::SimulationType::RAID_PVE, 5, 7, 8},
      {"an endless raid of 5 a floor", Raid::SimulationType::ENDLESS_PVE, 5, 7, 3},
      {"an endless raid without a floor size", Raid::SimulationType::ENDLESS_PVE, 0, 7, 8},
      {"the first stage of a floor", Raid::SimulationType::ENDLESS_PVE, 5, 10, 1},
  };
  for (const auto& c : cases) {
    Raid::SimConfig config;
    config.m_SimulationType = c.type;
    Raid::SimConfig::EndlessPVEConfig endless;
    endless.m_StagesPerFloor = c.stagesPerFloor;
    config.m_EndlessPVEConfig = endless;
    EXPECT_EQ(VisualizationManager::GetVisualizationStage(c.stage, &config), c.shown) << c.name;
  }
  EXPECT_EQ(VisualizationManager::GetVisualizationStage(7, nullptr), 8);
}

}  // namespace

}  // namespace fight
