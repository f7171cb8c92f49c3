// A fight scene for the battle views' tests: the harness with core's
// recording slots, the desktop gameplay scene with its fight controller and
// playback, and character views built from the sample view template. The
// device is a desktop unless a test says otherwise.
#pragma once

#include <string>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/render/material.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/gameplay_scene.h"

namespace fight_testing {

struct BattleViewFixture {
  BattleViewFixture();

  // A view in the gameplay scene, bound to the simulator id.
  fight::CharacterHandler& AddView(const std::string& id, bool isPlayer, bool isHero = true);
  // The material value of the view's first renderer.
  static float MaterialFloat(const fight::CharacterHandler& view, const char* property);
  // The drawn material of the view's first renderer; null without one.
  static engine::Material* FirstMaterial(const fight::CharacterHandler& view);

  engine::Harness h;
  core_testing::RecordingSlots slots;
  GameplayScene scene;
  fight::VisualizationManager* playback = nullptr;
};

}  // namespace fight_testing
