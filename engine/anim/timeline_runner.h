// Advances the enabled timeline players of one engine in the timeline stage
// of the animation step, on scaled time.
#pragma once

#include "engine/core/registered_components.h"

namespace engine {

class Engine;
class TimelinePlayer;

class TimelineRunner {
 public:
  explicit TimelineRunner(Engine& engine);

  void Add(TimelinePlayer& p) { players_.Add(&p); }
  void Remove(TimelinePlayer& p) { players_.Remove(&p); }

 private:
  Engine& engine_;
  RegisteredComponents<TimelinePlayer> players_;
};

}  // namespace engine
