// `UltimateProgressBarHandler`: a radial ultimate charge bar with a flash
// layer that follows the charge and a prediction layer for planned charges,
// on the toolkit's radial progress bar.
#pragma once

#include "engine/core/color.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/toolkit/progress/radial_progress_bar_handler.h"

namespace fight {

class UltimateProgressBarHandler : public ui::RadialProgressBarHandler {
 public:
  UltimateProgressBarHandler() = default;
  UltimateProgressBarHandler(const UltimateProgressBarHandler&) = default;

  engine::Color m_ColorBase;
  engine::Color m_ColorPrediction;
  engine::Ref<engine::Image> m_PredictionProgressBar;
  engine::Ref<engine::Image> m_FlashProgressBar;
  engine::Ref<engine::Label> m_TextUltimateProgress;

  // The flash layer first, then the bar itself.
  void SetValue(float value) override;
  void SetPredictionValue(float value);
  void SetPredictionStatus(bool shown);
};

}  // namespace fight
