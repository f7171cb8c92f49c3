// `ExpBarHandler`: an experience bar with "value / maximum" and the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

class ExpBarHandler : public engine::Component {
 public:
  engine::Ref<engine::Image> m_Slider;
  engine::Ref<engine::Label> m_SliderTextfield;
  engine::Ref<engine::Label> m_LevelText;
  float m_Value = 0.0f;

  void UpdateValue(float value, float maxValue, int level);
};

}  // namespace ui
