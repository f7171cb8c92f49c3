// The fill of a segmented progress track (the progression road): n slots,
// one per threshold, with spacing between them and margins around them.
// The fill reaches the middle of slot i exactly at threshold i and runs
// linearly in between.
#pragma once

#include <vector>

namespace engine {
class Image;
}

namespace GameUtils {

struct ProgressTrack {
  float slotWidth = 0.0f;
  float marginA = 0.0f;
  float startOffset = 0.0f;
  float spacing = 0.0f;
  float firstOffset = 0.0f;
  float marginB = 0.0f;
  // Below the first threshold: fill towards the first slot instead of
  // showing nothing (a value of 0 still shows nothing).
  bool fillBeforeFirst = false;
};

// The fill amount, 0 to 1: 1 from the last threshold on; 0 for a track with
// no thresholds or no length.
float ProgressFillAmount(float value, const std::vector<float>& thresholds, const ProgressTrack& track);
// The same with a width per slot (`slotWidths` as long as `thresholds`; the
// track's slotWidth is not used): a slot contributes half its own width, the
// spacing and half the next one's.
float ProgressFillAmount(float value, const std::vector<float>& thresholds, const std::vector<float>& slotWidths,
                         const ProgressTrack& track);

void SetProgressFill(engine::Image& image, float value, const std::vector<float>& thresholds,
                     const ProgressTrack& track);
void SetProgressFill(engine::Image& image, float value, const std::vector<float>& thresholds,
                     const std::vector<float>& slotWidths, const ProgressTrack& track);

}  // namespace GameUtils
