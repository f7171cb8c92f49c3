// `ExpBarHandler`: an experience bar with "value / maximum" and the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace ui {

// The handles of `ExpBarHandler` its layout binds, in one value the
// compiler copies.
struct ExpBarRefs : ui::kit::Refs<ExpBarRefs> {
  engine::Ref<engine::Image> m_Slider;
  engine::Ref<engine::Label> m_SliderTextfield;
  engine::Ref<engine::Label> m_LevelText;
};

class ExpBarHandler : public engine::Component, public ExpBarRefs {
 public:
  float m_Value = 0.0f;

  void UpdateValue(float value, float maxValue, int level);
};

}  // namespace ui
