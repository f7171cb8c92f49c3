// The fight scene as the client builds it (the fight screen, the controller
// with its playback, tutorial manager and skill visualiser, the character
// manager and the battle map) around a started simulator of a sample raid,
// run up to its first round's input, with the views of its first stage
// spawned: what the playback's handlers are tested on. One scene per
// harness: a case of a table builds its own.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/task.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/raid_ui_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/sim_config.h"

namespace fight_testing {

struct PlaybackScene {
  // `raidId` played as `type`; `loaded` is false when the content or the
  // views never loaded.
  PlaybackScene(const std::string& raidId, Raid::SimulationType type);

  // The simulator's stage in `state`, made the shown snapshot; the test may
  // change it before the handler runs.
  Raid::SimulatorStateSnapshot& Show(Raid::SimulatorState state);
  // Runs `task` on the playback until it ends: the seconds it took, or -1
  // when it still runs after `limit`. With `press`, a press comes whenever
  // the fight waits for one, as autoplay gives it.
  float SecondsToEnd(engine::Task task, float limit, bool press = false);
  float SecondsToEnd(engine::TaskHandle task, float limit, bool press = false);
  std::size_t Lines(const std::string& channel, const std::string& text);
  std::string LastField(const std::string& channel, const std::string& text, const std::string& key);
  // The local side's views, or the other side's, in list order.
  std::vector<fight::CharacterHandler*> Views(bool local) const;
  // The object of a scene component the test relies on; throws without one.
  static engine::Object& ObjectOf(const engine::Component* component);
  // What a pointer of the scene points at; throws when it is null.
  template <class T>
  static T& Required(T* pointer) {
    if (pointer == nullptr) throw std::logic_error("the fight scene lacks what the test relies on");
    return *pointer;
  }

  // The player's settings (`QUICK_COMBAT` and the rest), as a test sets
  // them; they outlive the engine, whose components stop listening to them
  // as they go.
  core_testing::RecordingSettings settings;
  engine::Harness h;
  core_testing::RecordingSlots slots;
  bool loaded = false;
  GameManager* game = nullptr;
  fight::VisualizationManager* playback = nullptr;
  RaidUIManager* screen = nullptr;
  fight::MapSetupHandler* map = nullptr;
  fight::CharacterManager* characters = nullptr;
  std::shared_ptr<Raid::SimulatorStateSnapshot> shown;
};

// The first character of the shown stage on the local side (`player`) or
// the other; throws when that side is empty.
const Raid::Character& FirstOf(const Raid::SimulatorStateSnapshot& shown, bool player);

// A 5-point effect of `type` on `target`, set off by the status `status`
// (none when null), its final health as the effect leaves it.
Raid::CombatStateSnapshot TriggeredEffect(Raid::CombatEffectType type, const char* status,
                                          const Raid::Character& target);

}  // namespace fight_testing
