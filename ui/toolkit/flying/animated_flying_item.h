// `AnimatedFlyingItem`: marks the template of one flying reward icon and
// holds its animation for the scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace ui {

class AnimatedFlyingItem : public engine::Component {
 public:
  engine::Ref<UIAnimationHandler> m_FlyingItemAnimationHandler;
};

}  // namespace ui
