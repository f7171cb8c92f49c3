/*
 * Keeps a bubble's flags and turns them into the image's alpha and into marks that are shown or
 * hidden. The plain setters apply a change at once, while SetEnabledCoroutine changes its flag
 * first, fades the alpha frame by frame and then settles it by the flags.
 */
#include "fight/hud/mana_bubble_handler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/controls.h"

namespace fight {

void ManaBubbleHandler::Setup(bool active, bool highlight, bool enabled) {
  SetActive(active);
  SetHighlight(highlight);
  // Comes last because SetActive writes 1 or 0 without regard to availability: Setup(true, false,
  // false) sets the alpha to 1 and then to `m_Alpha`, 0.5 by default.
  SetEnabled(enabled);
}

void ManaBubbleHandler::SetActive(bool value) {
  m_Active = value;
  SetAlpha(value ? 1.0f : 0.0f);
}

void ManaBubbleHandler::SetHighlight(bool value) {
  m_Highlight = value;
  ui::kit::SetShown(m_HighlightContainer, value);
}

void ManaBubbleHandler::SetEnabled(bool enabled) {
  m_IsEnabled = enabled;
  ApplyAlphaRule();
}

void ManaBubbleHandler::SetEmpowered(bool value) { ui::kit::SetShown(m_EmpowerHighlightContainer, value); }

bool ManaBubbleHandler::IsEmpowered() const {
  const engine::Object* mark = m_EmpowerHighlightContainer.Get();
  return mark != nullptr && mark->ActiveSelf();
}

void ManaBubbleHandler::Disolve() { PlayParticles(); }

void ManaBubbleHandler::PlayParticles() {
  if (engine::ParticleSystem* particles = m_DisolveParticleSystem.Get()) particles->Play();
}

void ManaBubbleHandler::PlayBlink() {
  ui::UIAnimationHandler* blink = m_BlinkAnimation.Get();
  // A request during a running blink is dropped, so the punch is not restarted halfway.
  if (blink != nullptr && !blink->IsPlayingSequence()) blink->PlaySequence();
}

void ManaBubbleHandler::ResetSize() {
  if (engine::RectNode* node = GetObject().Get<engine::RectNode>()) node->SetSizeDelta({kResetWidth, kResetHeight});
}

void ManaBubbleHandler::SetAlpha(float alpha) {
  if (engine::Image* image = m_Image.Get()) image->SetColor(engine::Color::White().WithAlpha(alpha));
}

float ManaBubbleHandler::Alpha() const {
  const engine::Image* image = m_Image.Get();
  return image != nullptr ? image->GetColor().a : 0.0f;
}

void ManaBubbleHandler::ApplyAlphaRule() { SetAlpha(!m_Active ? 0.0f : m_IsEnabled ? 1.0f : m_Alpha); }

engine::Task ManaBubbleHandler::SetEnabledCoroutine(bool enabled, float disovlveTime) {
  const float time = disovlveTime == 0.0f ? m_ManaDisolveTime : disovlveTime;
  m_IsEnabled = enabled;
  const float from = enabled ? m_Alpha : 1.0f;
  const float to = enabled ? 1.0f : m_Alpha;
  float elapsed = 0.0f;
  while (elapsed < time) {
    // Time is added before the alpha is written, so the first pass already moves: enabling over
    // 0.4 seconds with frames of 0.1 gives about 0.625, 0.75, 0.875 and 1.
    elapsed += GetEngine().GetTime().Delta();
    const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
    SetAlpha(from + (to - from) * t);
    co_await engine::NextFrame();
  }
  // `m_Active` is read after the fade, so a bubble that left the maximum meanwhile ends at 0.
  SetAlpha(m_Active && enabled ? 1.0f : m_Active ? m_Alpha : 0.0f);
}

engine::Task ManaBubbleHandler::SetActiveCoroutine(bool value) {
  m_Active = value;
  if (value) co_await SetEnabledCoroutine(true, 0.4f);
}

}  // namespace fight
