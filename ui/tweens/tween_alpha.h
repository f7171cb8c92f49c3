// `TweenAlpha`: pulses the opacity of the canvas group on its object between
// transparent and opaque, in step with every other pulse of its duration.
#pragma once

#include "engine/core/component.h"

namespace ui {

class TweenAlpha : public engine::Component {
 public:
  // Half the period: transparent to opaque.
  float m_Duration = 0.75f;
  // The opacity written on the last frame.
  float m_Alpha = 0.0f;

  void OnUpdate() override;

 private:
  bool reportedMissingGroup_ = false;
};

}  // namespace ui
