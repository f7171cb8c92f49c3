// The fight screen for the fight layer's tests: the gameplay scene with the
// screen built by its own layout, a fight controller whose simulator plays
// a match of the given type on an empty board, and the playback. The
// screen is set up as the controller sets it up.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/raid_ui_manager.h"
#include "fight/playback/visualization_manager.h"
#include "sim/match/sim_board.h"
#include "sim/records/sim_config.h"

namespace fight_testing {

struct RaidScreen {
  RaidUIManager* screen = nullptr;
  GameManager* game = nullptr;
  fight::VisualizationManager* playback = nullptr;
  Raid::SimBoard* board = nullptr;
};

// `config` is the match's; `setUp` runs both set-up steps of the screen.
RaidScreen BuildRaidScreen(engine::Engine& engine, const Raid::SimConfig& config, bool setUp = true);

}  // namespace fight_testing
