// A fight scene with a spawned board for the battle scene's tests: the
// sample content loaded, the character view templates registered, the
// battle map in the desktop fight scene, and the fight controller's
// character manager, ready to spawn a board of the sample heroes (three on
// the player's side) and enemies.
#pragma once

#include <memory>
#include <string>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/match/sim_board.h"

namespace fight_testing {

Raid::CharacterPtr Hero(const std::string& id, const std::string& variant, bool player);
Raid::CharacterPtr Enemy(const std::string& id, const std::string& defId);

struct Battle {
  explicit Battle(Raid::SimulationType type);
  // Sets the board up and waits for its views; false when they never come.
  [[nodiscard]] bool Spawn();

  engine::Harness h;
  core_testing::RecordingSlots slots;
  bool loaded = false;
  GameplayScene scene;
  fight::MapSetupHandler* map = nullptr;
  fight::CharacterManager* characters = nullptr;
  fight::VisualizationManager* playback = nullptr;
  Raid::SimBoard board;
};

}  // namespace fight_testing
