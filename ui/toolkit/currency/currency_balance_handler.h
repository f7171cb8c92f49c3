// `CurrencyBalanceHandler`: the balance panel opened while reward icons fly.
// It records where the icons land (the centre of its bottom edge) and
// prepares its show and close animations when it starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace ui {

class CurrencyBalanceHandler : public engine::Component {
 public:
  engine::Ref<UIAnimationHandler> m_ShowAnimation;
  engine::Ref<UIAnimationHandler> m_CloseAnimation;
  engine::Vec3 m_FinalPosition{};

  // The end of the close animation; nothing to do.
  void OnCloseAnimationFinish() {}

  void OnStart() override;
};

}  // namespace ui
