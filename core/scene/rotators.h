// Constant spins for scene props: `AutoRotator` about the object's own Y
// axis, `AutoRotatorZ` about its own Z axis, `m_Speed` degrees per second of
// game time.
#pragma once

#include "engine/core/component.h"

class AutoRotator : public engine::Component {
 public:
  float m_Speed = 5.0f;

  void OnUpdate() override;
};

class AutoRotatorZ : public engine::Component {
 public:
  float m_Speed = 5.0f;

  void OnUpdate() override;
};
