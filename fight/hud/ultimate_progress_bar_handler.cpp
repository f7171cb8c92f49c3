/*
 * Keeps the layers and the text of a radial charge bar in step with the charge. All of them
 * measure against the m_MaxValue of the base class, and layers that are not bound are skipped.
 */
#include "fight/hud/ultimate_progress_bar_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/progress/bar_numbers.h"

namespace fight {

void UltimateProgressBarHandler::SetValue(float value) {
  if (engine::Image* flash = m_FlashProgressBar.Get()) flash->SetFillAmount(ui::bars::Fraction(value, m_MaxValue));
  RadialProgressBarHandler::SetValue(value);
  ui::kit::SetText(m_TextUltimateProgress, ProgressText(value, m_MaxValue));
}

std::string UltimateProgressBarHandler::ProgressText(float value, float max) {
  // In double: a whole charge of a whole cost gives its exact share (420 of
  // 600 is 70, where float division gives 69.99…).
  const double share = static_cast<double>(value) * 100.0 / static_cast<double>(max);
  // Stays 0 when there is no usable maximum. A division by zero gives infinity or NaN, which must
  // not reach the cast to int. Otherwise 599 of 600 is floored to 99, and 700 of 600 is held to
  // 100.
  int percent = 0;
  if (max > 0.0f && std::isfinite(share)) percent = static_cast<int>(std::clamp(std::floor(share), 0.0, 100.0));
  return std::to_string(percent) + "%";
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
