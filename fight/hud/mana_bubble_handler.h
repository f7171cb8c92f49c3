// `ManaBubbleHandler`: one mana point of the mana bar. It lies within the
// round's maximum or not (`m_Active`), is part of the cost preview or not
// (`m_Highlight`) and is still available or spent (`m_IsEnabled`); its
// image's alpha follows from those: 0 outside the maximum, 1 available,
// `m_Alpha` spent. The bar shows or hides its empowered mark.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

class ManaBubbleHandler : public engine::Component {
 public:
  static constexpr float kResetWidth = 80.0f;
  static constexpr float kResetHeight = 24.0f;

  ManaBubbleHandler() = default;
  ManaBubbleHandler(const ManaBubbleHandler&) = default;

  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Object> m_HighlightContainer;
  engine::Ref<engine::Object> m_EmpowerHighlightContainer;
  engine::Ref<ui::UIAnimationHandler> m_BlinkAnimation;
  engine::Ref<engine::ParticleSystem> m_DisolveParticleSystem;
  bool m_Active = false;
  bool m_Highlight = false;
  bool m_IsEnabled = true;
  float m_Alpha = 0.5f;
  float m_ManaDisolveTime = 0.2f;

  void Setup(bool active, bool highlight, bool enabled);
  // Alpha 1 or 0 by the value, whatever `m_IsEnabled` is.
  void SetActive(bool value);
  void SetHighlight(bool value);
  void SetEnabled(bool enabled);
  void SetEmpowered(bool value);
  bool IsEmpowered() const;
  void Disolve();
  void PlayBlink();
  void ResetSize();
  // The fade: the flag changes at once, the alpha over `disovlveTime`
  // seconds (`m_ManaDisolveTime` for 0).
  engine::Task SetEnabledCoroutine(bool enabled, float disovlveTime);
  engine::Task SetActiveCoroutine(bool value);

  // Writes the image's alpha (red, green and blue stay 1).
  void SetAlpha(float alpha);
  float Alpha() const;
  void PlayParticles();

 private:
  // The alpha the flags call for.
  void ApplyAlphaRule();
};

}  // namespace fight
