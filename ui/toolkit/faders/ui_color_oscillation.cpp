/*
 * OnEnabled resets the leg state and paints the initial colour; each OnUpdate then adds a
 * time-sized slice of difference_ to the image's colour and swaps direction when the leg's time is
 * up.
 */
#include "ui/toolkit/faders/ui_color_oscillation.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace ui {

namespace {

engine::Color Minus(const engine::Color& a, const engine::Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

}  // namespace

void UIColorOscillation::OnEnabled() {
  elapsed_ = 0.0f;
  backwards_ = false;
  difference_ = Minus(m_SecondaryColor, m_InitialColor);
  if (engine::Image* image = m_Image.Get()) image->SetColor(m_InitialColor);
}

void UIColorOscillation::OnUpdate() {
  if (!(m_OscillationTime > 0.0f)) return;
  engine::Image* image = m_Image.Get();
  if (image == nullptr) return;
  const float dt = GetEngine().GetTime().Delta();
  elapsed_ += dt;
  const float k = dt / m_OscillationTime;
  const engine::Color c = image->GetColor();
  image->SetColor({c.r + difference_.r * k, c.g + difference_.g * k, c.b + difference_.b * k, c.a + difference_.a * k});
  if (elapsed_ >= m_OscillationTime) {
    elapsed_ = 0.0f;
    // backwards_ still describes the leg just finished, so a finished backward leg selects initial
    // to secondary. Flipping the flag first would repeat the same direction.
    difference_ = backwards_ ? Minus(m_SecondaryColor, m_InitialColor) : Minus(m_InitialColor, m_SecondaryColor);
    backwards_ = !backwards_;
  }
}

}  // namespace ui
