// `TolkProgressBar`: an indeterminate stripe that slides from a start point
// to an end point and starts over, for waits of unknown length.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace ui {

// The handles of `TolkProgressBar` its layout binds, in one value the
// compiler copies.
struct TolkProgressBarRefs : ui::kit::Refs<TolkProgressBarRefs> {
  engine::Ref<engine::Object> m_BarTransform;
  engine::Ref<engine::Object> m_StartPoint;
  engine::Ref<engine::Object> m_EndPoint;
};

class TolkProgressBar : public engine::Component, public TolkProgressBarRefs {
 public:
  int m_SizeX = 0;
  int m_MoveSpeed = 0;

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  void Restart();
};

}  // namespace ui
