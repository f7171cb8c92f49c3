// `ProgressBarHandler`: a bar drawn by a slider control with a text of its
// value; the value keeps its decimals except in the min-and-max text, which
// rounds it to the nearest whole number.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace ui {

class ProgressBarHandler : public engine::Component {
 public:
  enum class ProgressTextType { PROGRESS = 0, PROGRESS_AND_MAX = 1, PROGRESS_MIN_AND_MAX = 2 };

  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<engine::Label> m_SliderTextfield;
  float m_Value = 0.0f;

  void UpdateValue(float value, float maxValue, ProgressTextType textType, const std::string& prefix,
                   const std::string& suffix, float minValue);
  float GetValue() const { return m_Value; }
};

}  // namespace ui
