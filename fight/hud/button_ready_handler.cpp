#include "fight/hud/button_ready_handler.h"

#include <algorithm>

#include "ui/kit/controls.h"

void ButtonReadyHandler::SetTitle(const std::string& text) { ui::kit::SetText(m_Title, text); }

void ButtonReadyHandler::SetSubtitle(const std::string& text) { ui::kit::SetText(m_Subtitle, text); }

void ButtonReadyHandler::SetTimerValue(float value) {
  if (engine::Image* ring = m_TimerRing.Get()) ring->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

float ButtonReadyHandler::TimerValue() const {
  const engine::Image* ring = m_TimerRing.Get();
  return ring != nullptr ? ring->FillAmount() : 0.0f;
}

void ButtonReadyHandler::SetClickable(bool clickable) { ui::kit::SetInteractable(m_Button, clickable); }

void ButtonReadyHandler::SetDone(bool done) {
  m_Done = done;
  ui::kit::SetShown(m_Glow, done);
}
