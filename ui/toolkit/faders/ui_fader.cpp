/*
 * A fade runs as two tasks in turn: Fade waits for the group and sets its hit blocking, then
 * LerpAlpha drives the alpha to the target by elapsed time.
 */
#include "ui/toolkit/faders/ui_fader.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/ui_group.h"

namespace ui {

void UIFader::OnStart() { m_CanvasGroup = GetObject().Get<engine::UiGroup>(); }

void UIFader::FadeToAlpha(float alpha, float animTime, float delay) {
  GetEngine().StartTask(*this, Fade(alpha, animTime, delay));
}

engine::Task UIFader::Fade(float alpha, float animTime, float delay) {
  co_await engine::Until([this] { return m_CanvasGroup.Get() != nullptr; });
  engine::UiGroup* group = m_CanvasGroup.Get();
  if (group == nullptr) co_return;
  group->SetBlocksHits(alpha > 0.0f);
  // The start alpha is read here, before the delay, so a change made to the group during the delay
  // is overwritten when the lerp begins.
  GetEngine().StartTask(*this, LerpAlpha(delay, group, group->GetAlpha(), alpha, animTime));
}

engine::Task UIFader::LerpAlpha(float delay, engine::Ref<engine::UiGroup> group, float start, float end,
                                float lerpTime) {
  if (delay > 0.0f) co_await engine::Seconds(delay);
  const float startedAt = GetEngine().GetTime().SinceStart();
  for (;;) {
    engine::UiGroup* g = group.Get();
    if (g == nullptr) co_return;
    // With lerpTime 2, half a second in gives t 0.25; fading from 1 to 0, that sets 0.75.
    const float t = lerpTime > 0.0f ? (GetEngine().GetTime().SinceStart() - startedAt) / lerpTime : 1.0f;
    g->SetAlpha(t >= 1.0f ? end : start + std::clamp(t, 0.0f, 1.0f) * (end - start));
    if (t >= 1.0f) co_return;
    co_await engine::FixedStep();
  }
}

}  // namespace ui
