// The battle characters' animation content, made in code: the one animator
// controller every character shares (its states are named after the base
// clips and driven by the parameters the animation controller sets) and a
// character's override table of its own clips with their events. Every
// clip length and event time is in the one table of battle_clips.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace fight {

// One clip of the table: the base clip it overrides, its own name, its
// length and its events.
struct ClipSpec {
  std::string base;
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<engine::ClipEvent> events;
};

// The shared controller, made once per process (the random idle variant
// behaviour sits on its idle state).
std::shared_ptr<const engine::AnimatorController> SharedBattleAnimatorController();

// A character's own override table: fresh clips (clips gain events at run
// time, so characters do not share them).
std::shared_ptr<engine::AnimatorOverrideController> MakeCharacterOverrides();

}  // namespace fight
