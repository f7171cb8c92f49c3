/*
 * Runs the fade as one task per enabling: it writes the start alpha at once, then one interpolated
 * value a frame through SetAlpha, which skips a missing label.
 */
#include "ui/toolkit/faders/text_alpha_over_time.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

namespace ui {

void TextAlphaOverTime::OnEnabled() { GetEngine().StartTask(*this, FadeTask()); }

void TextAlphaOverTime::SetAlpha(float alpha) {
  if (engine::Label* label = m_Text.Get()) label->SetAlpha(alpha);
}

engine::Task TextAlphaOverTime::FadeTask() {
  float timer = 0.0f;
  bool reversed = false;
  SetAlpha(m_AlphaStart);
  // A looping fade of no length would never leave the inner while, since 0 >= 0 still holds after
  // the reset.
  const bool loop = m_Loop && m_Duration > 0.0f;
  for (;;) {
    while (timer >= m_Duration) {
      timer = 0.0f;
      reversed = !reversed;
      if (!loop) co_return;
    }
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
    const float from = reversed ? m_AlphaEnd : m_AlphaStart;
    const float to = reversed ? m_AlphaStart : m_AlphaEnd;
    SetAlpha(from + (to - from) * std::clamp(timer / m_Duration, 0.0f, 1.0f));
  }
}

}  // namespace ui
