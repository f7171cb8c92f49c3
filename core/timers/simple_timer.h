// `SimpleTimer`: a bare countdown value for scene use. Every frame takes the
// frame's game time off `m_TargetTime`; it keeps falling below zero and
// tells no one.
#pragma once

#include "engine/core/component.h"

class SimpleTimer : public engine::Component {
 public:
  float m_TargetTime = 60.0f;

  void OnUpdate() override;
};
