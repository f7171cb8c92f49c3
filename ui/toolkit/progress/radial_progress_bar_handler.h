// `RadialProgressBarHandler`: a circular fill with evenly spaced separator
// marks around the circle, the first at the top, going clockwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/kit/refs.h"

namespace ui {

// The handles of `RadialProgressBarHandler` its layout binds, in one value the
// compiler copies.
struct RadialProgressBarRefs : ui::kit::Refs<RadialProgressBarRefs> {
  engine::Ref<engine::Image> m_ProgressBar;
  engine::Ref<engine::Object> m_ContainerSeparators;
  engine::Ref<engine::Object> m_Separator;
};

class RadialProgressBarHandler : public engine::Component, public RadialProgressBarRefs {
 public:
  float m_Radius = 0.0f;
  float m_MaxValue = 0.0f;

  // One mark every `step`; a step that is not above zero places none and
  // is reported.
  void Setup(float maxValue, float step);
  virtual void SetValue(float value);
};

}  // namespace ui
