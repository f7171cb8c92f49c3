// A fight in progress for the controller's tests: the shipped definitions,
// the recording stand-ins in the core slots, a gameplay scene whose
// controller holds a started simulator of a sample raid (run up to its
// first round's input) and a playback that shows nothing by itself.
#pragma once

#include <memory>
#include <string>

#include "core/testing/recording_slots.h"
#include "engine/core/task.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/sample_content.h"
#include "sim/records/sim_config.h"

namespace engine {
class Engine;
}
namespace Raid {
class Simulator;
}

namespace fight_testing {

// A simulator of `raidId` played as `type` by the first tutorial's line-up,
// seeded alike every time and run to its first wait for the enemy's inputs.
std::shared_ptr<Raid::Simulator> SeededRaidSimulator(engine::Engine& engine, const std::string& raidId,
                                                     Raid::SimulationType type);

class FightFixture : public SampleContent {
 protected:
  // The controller plays `raidId` as `type` on the local match server.
  void StartMatch(const std::string& raidId, Raid::SimulationType type);
  // Opens the round's input phase as the playback does.
  engine::TaskHandle OpenInput();
  // How many journal lines of `channel` contain `text`.
  std::size_t Lines(const std::string& channel, const std::string& text);
  // A field of the last such line; empty when there is none.
  std::string LastField(const std::string& channel, const std::string& text, const std::string& key);
  // The simulator's characters of one side, in stage order.
  std::vector<Raid::CharacterPtr> Side(bool player) const;

  core_testing::RecordingSlots slots_;
  GameplayScene scene_;
  GameManager* game_ = nullptr;
  fight::VisualizationManager* playback_ = nullptr;
};

}  // namespace fight_testing
