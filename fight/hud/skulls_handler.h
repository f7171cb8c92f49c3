// `SkullsHandler`: one skull of the end-of-round skull summary. What stands
// here is the least the raid HUD drives: its image shown and its base, last
// and epic animations played. The raid HUD's work completes this class.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

class SkullsHandler : public engine::Component {
 public:
  SkullsHandler() = default;
  SkullsHandler(const SkullsHandler&) = default;

  engine::Ref<engine::Image> m_Image;
  engine::Ref<ui::UIAnimationHandler> m_BaseAnimation;
  engine::Ref<ui::UIAnimationHandler> m_LastAnimation;
  engine::Ref<ui::UIAnimationHandler> m_EpicAnimation;

  void ShowSkull();
  void PlayBaseAnimation() { Play(m_BaseAnimation); }
  void PlayLastAnimation() { Play(m_LastAnimation); }
  void PlayEpicAnimation() { Play(m_EpicAnimation); }

 private:
  static void Play(const engine::Ref<ui::UIAnimationHandler>& animation);
};
