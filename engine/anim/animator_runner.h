// Advances the enabled animators and clip players of one engine in the
// animator stage of the animation step, on scaled time.
#pragma once

#include "engine/core/registered_components.h"

namespace engine {

class Animator;
class ClipPlayer;
class Engine;

class AnimatorRunner {
 public:
  explicit AnimatorRunner(Engine& engine);

  void Add(Animator& animator) { animators_.Add(&animator); }
  void Remove(Animator& animator) { animators_.Remove(&animator); }
  void Add(ClipPlayer& player) { players_.Add(&player); }
  void Remove(ClipPlayer& player) { players_.Remove(&player); }

 private:
  void Advance();

  Engine& engine_;
  RegisteredComponents<Animator> animators_;
  RegisteredComponents<ClipPlayer> players_;
};

}  // namespace engine
