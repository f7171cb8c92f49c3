// A gameplay scene for the fight layer's tests: the scene of the desktop
// fight (so GameUtils::IsGameplaySceneLoaded is true) holding the fight
// controller with its tutorial manager and the fight screen, whose default
// card trail is a small template, whose release effect is a particle system
// and whose summary tab has a canvas of its own.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/particle.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/database/game_database.h"
#include "sim/records/sim_config.h"

namespace fight_testing {

inline constexpr const char* kDefaultTrailName = "DefaultTrail";

struct GameplayScene {
  fight::GameManager* game = nullptr;
  fight::GameplayTutorialManager* tutorial = nullptr;
  fight::RaidUIManager* raidUi = nullptr;
  engine::ParticleSystem* releaseVfx = nullptr;
  fight::TabSummaryHandler* summaryTab = nullptr;
  engine::Object* defaultTrail = nullptr;
};

// Loads the scene (made the active one) and its objects; the controller's
// simulator plays a match of `type`.
GameplayScene BuildGameplayScene(engine::Engine& engine, Raid::SimulationType type = Raid::SimulationType::RAID_PVE);

// Puts `part` (a canvas of the test's, holding widgets it built from their
// layouts) under the screen and registers the widgets, so that the screen
// finds a placed widget it drives through its registration, as it finds the
// copies its own build placed.
void PutOnScreen(fight::RaidUIManager& screen, engine::Object& part);

// A match of `type` over an empty game database, for the controller.
std::shared_ptr<Raid::Simulator> MakeSimulator(Raid::SimulationType type);

}  // namespace fight_testing
