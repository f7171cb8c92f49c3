#include "fight/hud/ultimate_progress_bar_handler.h"

#include "engine/core/object.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace fight {

void UltimateProgressBarHandler::SetValue(float value) {
  if (engine::Image* flash = m_FlashProgressBar.Get()) flash->SetFillAmount(ui::bars::Fraction(value, m_MaxValue));
  RadialProgressBarHandler::SetValue(value);
}

void UltimateProgressBarHandler::SetPredictionValue(float value) {
  if (engine::Image* prediction = m_PredictionProgressBar.Get()) {
    prediction->SetFillAmount(ui::bars::Fraction(value, m_MaxValue));
  }
}

void UltimateProgressBarHandler::SetPredictionStatus(bool shown) {
  if (engine::Image* prediction = m_PredictionProgressBar.Get()) prediction->GetObject().SetActive(shown);
}

}  // namespace fight
