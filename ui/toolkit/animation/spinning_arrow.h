// `SpinningArrow`: turns its element about its own z axis by a fixed angle
// every frame, so its speed follows the frame rate; each enable starts from
// the unrotated pose.
#pragma once

#include "engine/core/component.h"

namespace ui {

class SpinningArrow : public engine::Component {
 public:
  // Degrees per frame.
  float m_Speed = 0.0f;

  void OnEnabled() override;
  void OnUpdate() override;
};

}  // namespace ui
