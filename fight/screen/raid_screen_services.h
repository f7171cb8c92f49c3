// What the fight screen's build and the fight's logic scene find once in
// the engine and hand the screen, its parts, its links, the starter power
// step and the prediction (`register_raid_screen_services.cpp`). The
// screen itself looks nothing up.
#pragma once

#include "fight/screen/combat_results_services.h"
#include "fight/screen/power_assignation_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_ui_manager.h"

namespace engine {
class Engine;
}

namespace fight {

// The services of the fight screen's build, one value for each thing it
// adds that uses the fight.
struct RaidScreenServices {
  // The screen and its parts; its links take the nested `m_Links`.
  RaidUIManagerServices screen;
  // The starter power step and its cards.
  PowerAssignationServices powers;
  // The combat results panel that closes an online fight.
  CombatResultsServices results;
};

// The engine's seats of the fight, found once by the screen's build.
RaidScreenServices FindRaidScreenServices(engine::Engine& engine);

// The prediction's, found once by the fight's logic scene.
PredictionModeServices FindPredictionModeServices(engine::Engine& engine);

}  // namespace fight
