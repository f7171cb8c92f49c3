/*
 * Registers one callback for the animators stage of the animation step, which advances the
 * animators first and the clip players after them.
 */
#include "engine/anim/animator_runner.h"

#include "engine/anim/animation_step.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/engine.h"

namespace engine {

AnimatorRunner::AnimatorRunner(Engine& engine) : engine_(engine) {
  // The callback holds `this`, so the runner must stay alive and in place while the stage can run.
  engine.Facility<AnimationStep>().SetStage(AnimationStage::Animators, [this] { Advance(); });
}

void AnimatorRunner::Advance() {
  const float delta = engine_.GetTime().Delta();
  animators_.ForEach([&](Animator& a) { RunGuarded(engine_, "animator", [&] { a.Advance(delta); }); });
  players_.ForEach([&](ClipPlayer& p) { RunGuarded(engine_, "clip player", [&] { p.Advance(delta); }); });
}

}  // namespace engine
