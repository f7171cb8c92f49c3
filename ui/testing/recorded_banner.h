// `RecordedBanner`: an invalid-action banner for tests that records each
// text with its duration, and each early hide.
#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup_slots.h"

namespace ui {

class RecordedBanner : public InvalidActionBannerSlot {
 public:
  struct Shown {
    std::string text;
    float seconds = 0.0f;
  };
  std::vector<Shown> shown;
  int stopped = 0;
  void ShowMessage(const std::string& text, float seconds) override { shown.push_back({text, seconds}); }
  void StopShowing() override { ++stopped; }
};

}  // namespace ui
