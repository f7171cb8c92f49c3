// The mana ball's layout at the 1920 x 1080 reference: the ball with its
// amount and the blink that brings a new amount to the text. The desktop
// ball sits left of the hands, the phone ball larger above them.
#pragma once

#include "engine/core/object.h"

namespace fight {

class ManaBallHandler;

struct ManaBallControls {
  static constexpr const char* kBall = "ManaBall";
  static constexpr const char* kText = "ManaText";
};

// Builds the ball under `parent` (a node named `ManaBallControls::kBall`
// holding the handler) and returns its handler.
ManaBallHandler& BuildManaBallLayout(engine::Object& parent, bool mobile);

}  // namespace fight
