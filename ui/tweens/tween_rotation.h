// `TweenRotation`: spins its object about its own z axis at a steady speed
// of game time.
#pragma once

#include "engine/core/component.h"

namespace ui {

class TweenRotation : public engine::Component {
 public:
  int m_DegreesPerSecond = 50;

  void OnUpdate() override;
};

}  // namespace ui
