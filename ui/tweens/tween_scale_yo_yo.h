// `TweenScaleYoYo`: once started, pulses its object's uniform scale from one
// value to another and back, in step with the other pulses of its duration.
#pragma once

#include "engine/core/component.h"

namespace ui {

class TweenScaleYoYo : public engine::Component {
 public:
  // Half the period: from m_ScaleFrom to m_ScaleTo.
  float m_Duration = 0.75f;
  float m_ScaleFrom = 0.0f;
  float m_ScaleTo = 0.0f;
  // The scale written on the last frame.
  float m_Scale = 0.0f;
  bool m_Started = false;

  void Scale(float from, float to);

  void OnUpdate() override;
};

}  // namespace ui
