#include "core/scene/screen_fader.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_graphic.h"

ScreenFader::ScreenFader() {
  // UI events bound in the scene reach the fades by name.
  RegisterCall("FadeOn", &ScreenFader::FadeOn);
  RegisterCall("FadeOff", &ScreenFader::FadeOff);
}

void ScreenFader::OnStart() { m_Graphic = GetObject().Get<engine::Graphic>(); }

void ScreenFader::FadeOn() { StartFade(m_SolidAlpha); }

void ScreenFader::FadeOff() { StartFade(m_ClearAlpha); }

void ScreenFader::StartFade(float alpha) {
  // A screen may fade before the first update has started the component.
  if (!m_Graphic.IsSet()) m_Graphic = GetObject().Get<engine::Graphic>();
  engine::StartTask(*this, FadeTo(alpha));
}

engine::Task ScreenFader::FadeTo(float alpha) {
  if (m_Delay > 0.0f) co_await engine::Seconds(m_Delay);
  if (engine::Graphic* graphic = m_Graphic.Get()) graphic->FadeAlpha(alpha, m_TimeToFade, true);
}
