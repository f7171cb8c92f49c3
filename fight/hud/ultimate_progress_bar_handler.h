// `UltimateProgressBarHandler`: a radial ultimate charge bar with a flash
// layer that follows the charge, a prediction layer for planned charges and
// the charge written in its middle as a share of the ultimate's cost
// ("0%" to "100%"), on the toolkit's radial progress bar.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/progress/radial_progress_bar_handler.h"

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct UltimateProgressBarRefs : ui::kit::Refs<UltimateProgressBarRefs> {
  engine::Ref<engine::Image> m_PredictionProgressBar;
  engine::Ref<engine::Image> m_FlashProgressBar;
  engine::Ref<engine::Label> m_TextUltimateProgress;
};

class UltimateProgressBarHandler : public ui::RadialProgressBarHandler, public UltimateProgressBarRefs {
 public:
  UltimateProgressBarHandler() = default;
  UltimateProgressBarHandler(const UltimateProgressBarHandler&) = default;

  engine::Color m_ColorBase;
  engine::Color m_ColorPrediction;

  // The flash layer first, then the bar itself and its text.
  void SetValue(float value) override;
  void SetPredictionValue(float value);
  void SetPredictionStatus(bool shown);

  // The charge `value` of `max` in whole per cent, rounded down so that
  // "100%" means ready, and held to 0..100 ("0%" without a cost).
  static std::string ProgressText(float value, float max);
};

}  // namespace fight
