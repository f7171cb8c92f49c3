// The input phases on the client's own fight scene: the raid shop skipped
// with nothing to spend or hold, the mulligan's wait for the first toss
// (and the trainings without a toss to show reaching it), and when the
// round's input refreshes the local side's powers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/testing/playback_scene.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using fight_testing::PlaybackScene;
using Raid::SimulationType;
using Raid::SimulatorState;

PriorityTokenHandler& Token(const PlaybackScene& s) { return PlaybackScene::Required(s.screen->PriorityToken()); }

TEST(InputPhasePlayback, ARaidShopWithNothingToSpendOrHoldIsSkipped) {
  const struct {
    const char* name;
    int gold;
    std::vector<std::string> perks;
    bool opens;
  } cases[] = {
      {"no gold, no perk", 0, {}, false},
      {"gold to spend", 5, {}, true},
      {"a perk held", 0, {"perk_0001"}, true},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    Token(s).m_FirstAnimationFinished = true;
    s.game->m_Simulator->m_SimBoard->m_RaidPerksInventory = c.perks;
    s.Show(SimulatorState::PLAYER_GET_RAID_SHOP_INPUT).m_Gold = c.gold;
    const CombatLogManager& log = PlaybackScene::Required(s.screen->m_CombatLogManager.Get());
    engine::Object& smallLog = PlaybackScene::Required(log.m_ContainerCombatLogSmall.Get());
    smallLog.SetActive(true);
    // The simulator as the shop leaves it: its mulligan next.
    Raid::Simulator& simulator = *s.game->m_Simulator;
    simulator.SetState(SimulatorState::PLAYER_GET_MULLIGAN_INPUT, false);
    const std::vector<std::int32_t> seeds = {simulator.m_LastSeed, simulator.m_LastPlayer1DrawSeed,
                                             simulator.m_LastPlayer2DrawSeed};
    engine::TaskHandle shop = engine::StartTask(*s.playback, s.playback->RaidShop());
    s.h.Step();
    EXPECT_EQ(s.Lines("fight.playback", "input"), c.opens ? 1u : 0u) << c.name;
    EXPECT_EQ(shop.IsRunning(), c.opens) << c.name;
    // A skipped shop lets the simulator go on past the mulligan at once,
    // on the seeds it has; an open one holds it.
    EXPECT_EQ(simulator.m_State,
              c.opens ? SimulatorState::PLAYER_GET_MULLIGAN_INPUT : SimulatorState::PLAYER_GET_INPUTS)
        << c.name;
    EXPECT_EQ(std::vector<std::int32_t>(
                  {simulator.m_LastSeed, simulator.m_LastPlayer1DrawSeed, simulator.m_LastPlayer2DrawSeed}),
              seeds)
        << c.name;
    // The small log makes room for the shop only while it is open.
    EXPECT_EQ(smallLog.ActiveSelf(), !c.opens) << c.name;
    EXPECT_EQ(s.playback->m_VisualizationRunning, false) << c.name;
  }
}

TEST(InputPhasePlayback, TheMulliganWaitsForTheFirstToss) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  Token(s).m_FirstAnimationFinished = false;
  s.Show(SimulatorState::PLAYER_GET_MULLIGAN_INPUT);
  engine::StartTask(*s.playback, s.playback->Mulligan());
  s.h.Step(30);
  EXPECT_EQ(s.Lines("fight.playback", "input"), 0u);
  Token(s).m_FirstAnimationFinished = true;
  s.h.Step(2);
  EXPECT_EQ(s.LastField("fight.playback", "input", "phase"), "MULLIGAN");
}

// A training's round opening shows the toss only when its tutorial has one
// to show; without, the mulligan after it must not wait for ever.
TEST(InputPhasePlayback, TrainingsWithoutATossToShowReachTheMulligan) {
  const struct {
    const char* raid;
    const char* why;
  } cases[] = {
      {"raid_0008", "its tutorial hides the coin"},
      {"raid_0001", "it has no tutorial"},
      {"raid_0013", "its tutorial shows the toss"},
  };
  for (const auto& c : cases) {
    PlaybackScene s(c.raid, SimulationType::TRAINING);
    ASSERT_TRUE(s.loaded) << c.raid;
    s.playback->m_DebugNoVisuals = true;
    Token(s).m_FirstAnimationFinished = false;
    s.Show(SimulatorState::NEXT_ROUND).m_CurrentRound = 2;
    s.playback->m_CurrentTurnInThisStage = 40;
    ASSERT_GE(s.SecondsToEnd(s.playback->NextRoundTutorial(), 30.0f, true), 0.0f) << c.why;
    s.Show(SimulatorState::PLAYER_GET_MULLIGAN_INPUT);
    engine::StartTask(*s.playback, s.playback->Mulligan());
    s.h.Step(2);
    EXPECT_EQ(s.LastField("fight.playback", "input", "phase"), "MULLIGAN") << c.why;
  }
}

TEST(InputPhasePlayback, TheRoundsInputRefreshesTheLocalPowersInTheFirstRoundAgainstTheEnvironment) {
  const struct {
    const char* name;
    SimulationType type;
    int round;
    bool powerChosen;
    bool refreshed;
  } cases[] = {
      {"round 1 of a raid", SimulationType::RAID_PVE, 1, false, true},
      {"round 2 of a raid", SimulationType::RAID_PVE, 2, false, false},
      {"round 2 of a raid with a power chosen", SimulationType::RAID_PVE, 2, true, true},
      {"round 1 of a training", SimulationType::TRAINING, 1, false, false},
      {"round 1 of a training with a power chosen", SimulationType::TRAINING, 1, true, true},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", c.type);
    ASSERT_TRUE(s.loaded) << c.name;
    Raid::Simulator& simulator = *s.game->m_Simulator;
    simulator.m_SimBoard->m_CurrentRound = c.round;
    simulator.m_SimBoard->m_IdsPowersPlayer1 = {"power_0001"};
    if (c.powerChosen) simulator.m_PowerChosen = Raid::Power();
    s.Show(SimulatorState::PLAYER_GET_INPUTS).m_CurrentRound = c.round;
    engine::StartTask(*s.playback, c.type == SimulationType::TRAINING ? s.playback->PlayerGetInputsTutorial()
                                                                      : s.playback->PlayerGetInputs());
    const GameplayHUDManager& hud = PlaybackScene::Required(s.screen->m_GameplayHUDManager.Get());
    EXPECT_EQ(hud.m_PlayerPowerCounter, c.refreshed ? 1 : 0) << c.name;
  }
}

}  // namespace

}  // namespace fight
