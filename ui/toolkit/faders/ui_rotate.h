// `UIRotate`: spins its object about its own z axis at a rate of degrees per
// second of game time (the field's name says per minute; the rate is per
// second).
#pragma once

#include "engine/core/component.h"

namespace ui {

enum class RotationDirection { CLOCKWISE = 0, COUNTERCLOCKWISE = 1 };

class UIRotate : public engine::Component {
 public:
  RotationDirection m_Direction = RotationDirection::CLOCKWISE;
  float m_RotationsPerMinute = 10.0f;

  void OnUpdate() override;
};

}  // namespace ui
