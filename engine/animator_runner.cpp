/*
 * Hooks into the animation step's Animators stage, where one time delta, read once, moves the
 * animators first and the clip players after them, each behind its own guarded call.
 */
#include "engine/animator_runner.h"

#include "engine/animation_step.h"
#include "engine/animator.h"
#include "engine/clip_player.h"
#include "engine/engine.h"

namespace engine {

AnimatorRunner::AnimatorRunner(Engine& engine) : engine_(engine) {
  engine.Facility<AnimationStep>().SetStage(AnimationStage::Animators, [this] { Advance(); });
}

void AnimatorRunner::Advance() {
  const float delta = engine_.GetTime().Delta();
  animators_.ForEach([&](Animator& a) { RunGuarded(engine_, "animator", [&] { a.Advance(delta); }); });
  players_.ForEach([&](ClipPlayer& p) { RunGuarded(engine_, "clip player", [&] { p.Advance(delta); }); });
}

}  // namespace engine
