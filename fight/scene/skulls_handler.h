// `SkullsHandler`: one skull, standing for a defeated hero, in the fight
// HUD's rows and the victory and defeat sequence: it shows its picture and
// plays one of three animations (the ordinary one, the emphasised one and
// the last of a sequence). Which skull plays which, and when, its users
// decide.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkullsRefs : ui::kit::Refs<SkullsRefs> {
  // The skull picture; `ShowSkull` activates its object.
  engine::Ref<engine::Image> m_BaseImage;
  engine::Ref<ui::UIAnimationHandler> m_BaseAnimation;
  engine::Ref<ui::UIAnimationHandler> m_EpicAnimation;
  engine::Ref<ui::UIAnimationHandler> m_LastAnimation;
};

class SkullsHandler : public engine::Component, public SkullsRefs {
 public:
  SkullsHandler() = default;
  SkullsHandler(const SkullsHandler&) = default;

  void ShowSkull();
  void PlayBaseAnimation() { Play(m_BaseAnimation); }
  void PlayEpicAnimation() { Play(m_EpicAnimation); }
  void PlayLastAnimation() { Play(m_LastAnimation); }

 private:
  static void Play(const engine::Ref<ui::UIAnimationHandler>& animation);
};

}  // namespace fight
